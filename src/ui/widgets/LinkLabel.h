#pragma once

#include "HeldKey.h"

#include <QLabel>

namespace rori {

// A label that opens something when clicked. It also takes the keyboard focus by Tab and acts
// on Enter or Space, so the links work without a mouse; assistive technology sees a link named
// by its text, with an action that opens it.
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    explicit LinkLabel(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // One page a press, however the desktop reports a key held down.
    HeldKey m_heldKey;
};

} // namespace rori
