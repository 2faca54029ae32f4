#include "BoundedTextEdit.h"

#include <QKeyEvent>
#include <QMimeData>

namespace rori {

namespace {

// The character at i, and how many UTF-16 units it takes.
std::pair<char32_t, qsizetype> characterAt(QStringView text, qsizetype i)
{
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(text[i], text[i + 1]), 2};
    return {text[i].unicode(), 1};
}

} // namespace

BoundedTextEdit::BoundedTextEdit(QWidget *parent)
    : QPlainTextEdit(parent)
{
    // Breaking a word that does not fit the line costs quadratic time in its length.
    setWordWrapMode(QTextOption::WordWrap);
}

void BoundedTextEdit::setCapacity(qsizetype capacity, Cost cost)
{
    m_capacity = capacity;
    m_cost = cost;
}

qsizetype BoundedTextEdit::priceOf(char32_t c) const
{
    // Every form of line break becomes the document's one: a selection separates its
    // paragraphs with U+2029, a pasted text may break its lines with CR.
    return m_cost(c == QChar::ParagraphSeparator || c == U'\r' ? U'\n' : c);
}

qsizetype BoundedTextEdit::costOf(QStringView text) const
{
    qsizetype total = 0;
    for (qsizetype i = 0; i < text.size();) {
        const auto [c, units] = characterAt(text, i);
        total += priceOf(c);
        i += units;
    }
    return total;
}

qsizetype BoundedTextEdit::room() const
{
    return m_capacity - costOf(toPlainText()) + costOf(textCursor().selectedText());
}

void BoundedTextEdit::insertFromMimeData(const QMimeData *source)
{
    if (!source->hasText())
        return;
    const QString text = source->text();
    // The longest beginning that fits, never half a surrogate pair.
    qsizetype left = room();
    qsizetype end = 0;
    while (end < text.size()) {
        const auto [c, units] = characterAt(text, end);
        const qsizetype price = priceOf(c);
        if (price > left)
            break;
        left -= price;
        end += units;
    }
    insertPlainText(text.first(end));
}

void BoundedTextEdit::keyPressEvent(QKeyEvent *event)
{
    const bool breaksLine = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool adds = !event->text().isEmpty() && event->text().front().isPrint();
    if ((adds || breaksLine) && room() < (breaksLine ? m_cost(U'\n') : costOf(event->text()))) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

} // namespace rori
