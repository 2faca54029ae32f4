#pragma once

#include <QPlainTextEdit>

namespace rori {

// A plain text box that holds at most a given number of characters: typing stops there, and a
// paste or a drop is cut to the room that is left. Long words are never broken across lines,
// so a paste of one endless word is laid out in linear time instead of freezing the window.
class BoundedTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    BoundedTextEdit(qsizetype maximumLength, QWidget *parent = nullptr);

protected:
    void insertFromMimeData(const QMimeData *source) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Characters that can still be added in place of the selection.
    qsizetype room() const;

    qsizetype m_maximumLength;
};

} // namespace rori
