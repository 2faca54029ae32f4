#include "BoundedTextEdit.h"

#include <QKeyEvent>
#include <QMimeData>

namespace rori {

BoundedTextEdit::BoundedTextEdit(qsizetype maximumLength, QWidget *parent)
    : QPlainTextEdit(parent)
    , m_maximumLength(maximumLength)
{
    // Breaking a word that does not fit the line costs quadratic time in its length.
    setWordWrapMode(QTextOption::WordWrap);
}

qsizetype BoundedTextEdit::room() const
{
    // The document counts one more character than it holds: the end of its last paragraph.
    const qsizetype length = document()->characterCount() - 1;
    const QTextCursor cursor = textCursor();
    return m_maximumLength - (length - (cursor.selectionEnd() - cursor.selectionStart()));
}

void BoundedTextEdit::insertFromMimeData(const QMimeData *source)
{
    if (!source->hasText())
        return;
    QString text = source->text();
    text.truncate(qMax<qsizetype>(0, room()));
    // A surrogate pair cut in half would leave a character that is no character.
    if (!text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1);
    insertPlainText(text);
}

void BoundedTextEdit::keyPressEvent(QKeyEvent *event)
{
    const bool adds = !event->text().isEmpty() && event->text().front().isPrint();
    const bool breaksLine = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if ((adds || breaksLine) && room() < event->text().size()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

} // namespace rori
