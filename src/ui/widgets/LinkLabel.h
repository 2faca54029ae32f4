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

    // QLabel lays a label that takes the focus out as a document, for keyboard access to links
    // in rich text, at several times the cost of plain text. This label's text is plain and its
    // keys are its own: wherever QLabel lays the text out, it is shown a label that takes no
    // focus, and keeps the plain-text layout.
    void setText(const QString &text);
    void setAlignment(Qt::Alignment alignment);
    void setWordWrap(bool on);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    template <typename Layout> void asPlainText(Layout layout);

    // One page a press, however the desktop reports a key held down.
    HeldKey m_heldKey;
};

} // namespace rori
