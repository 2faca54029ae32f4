/*
 * Presents a QLineEdit to assistive tools as a single line of editable text. Reading calls answer
 * from the box's own text, selection and cursor. The selection calls treat index 0 as the box's
 * one selection and ignore any other index. Deleting and inserting both go through replaceText,
 * which checks every character against control characters and the box's TypingRules before it
 * changes anything.
 */
#include "AccessibleLineEdit.h"

#include <QLineEdit>

namespace rori {

AccessibleLineEdit::AccessibleLineEdit(QLineEdit *edit)
    : QAccessibleWidget(edit, QAccessible::EditableText)
{ }

QLineEdit *AccessibleLineEdit::lineEdit() const
{
    // The constructor hands a QLineEdit to QAccessibleWidget, so widget() is always one and this
    // cast holds.
    return static_cast<QLineEdit *>(widget());
}

void *AccessibleLineEdit::interface_cast(QAccessible::InterfaceType type)
{
    // Without these casts, tools would see only the plain widget interface and could neither read
    // nor edit the text.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State AccessibleLineEdit::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !lineEdit()->isReadOnly();
    state.readOnly = lineEdit()->isReadOnly();
    state.selectableText = true;
    return state;
}

QString AccessibleLineEdit::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return lineEdit()->text();
    return QAccessibleWidget::text(t);
}

void AccessibleLineEdit::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // The offsets were zeroed first, so an index other than 0, or no selection at all, reports an
    // empty range at 0.
    if (selectionIndex != 0 || !lineEdit()->hasSelectedText())
        return;
    *startOffset = lineEdit()->selectionStart();
    *endOffset = lineEdit()->selectionEnd();
}

int AccessibleLineEdit::selectionCount() const
{
    return lineEdit()->hasSelectedText() ? 1 : 0;
}

void AccessibleLineEdit::addSelection(int startOffset, int endOffset)
{
    // A line edit holds one selection, so adding one replaces whatever was selected.
    setSelection(0, startOffset, endOffset);
}

void AccessibleLineEdit::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        lineEdit()->deselect();
}

void AccessibleLineEdit::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // The length comes from the offsets: start 2 and end 5 select 3 characters.
    if (selectionIndex == 0)
        lineEdit()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleLineEdit::cursorPosition() const
{
    return lineEdit()->cursorPosition();
}

void AccessibleLineEdit::setCursorPosition(int position)
{
    lineEdit()->setCursorPosition(position);
}

QString AccessibleLineEdit::text(int startOffset, int endOffset) const
{
    const QString all = lineEdit()->text();
    // A negative start, a reversed range or a start past the end gives empty text; an end past the
    // text is cut short by mid, so 1 to 9 in "45" gives "5".
    if (startOffset < 0 || endOffset < startOffset || startOffset > all.size())
        return QString();
    return all.mid(startOffset, endOffset - startOffset);
}

QString AccessibleLineEdit::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int *startOffset, int *endOffset) const
{
    // Line, paragraph and whole-text boundaries all give the whole text from 0, since the box has
    // one line; characters, words and sentences go to the base class.
    if (boundaryType != QAccessible::LineBoundary && boundaryType != QAccessible::ParagraphBoundary
        && boundaryType != QAccessible::NoBoundary)
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    *startOffset = 0;
    *endOffset = characterCount();
    return lineEdit()->text();
}

int AccessibleLineEdit::characterCount() const
{
    return int(lineEdit()->text().size());
}

QRect AccessibleLineEdit::characterRect(int offset) const
{
    const QLineEdit *edit = lineEdit();
    const QString all = edit->text();
    if (offset < 0 || offset >= all.size())
        return QRect();
    const QFontMetrics metrics = edit->fontMetrics();
    const QRect contents = edit->contentsRect();
    // The left edge is the advance of the text before the offset; offset 1 in "45" starts one "4"
    // wide in from the contents' left.
    const int left = contents.x() + metrics.horizontalAdvance(all.left(offset));
    const QRect character(left, contents.y(), metrics.horizontalAdvance(all.at(offset)),
                          contents.height());
    // The rectangle is returned in screen coordinates, the same ones offsetAtPoint maps from.
    return QRect(edit->mapToGlobal(character.topLeft()), character.size());
}

int AccessibleLineEdit::offsetAtPoint(const QPoint &point) const
{
    return lineEdit()->cursorPositionAt(lineEdit()->mapFromGlobal(point));
}

void AccessibleLineEdit::scrollToSubstring(int startIndex, int)
{
    // Only the start is used; placing the cursor there makes the box scroll it into view.
    lineEdit()->setCursorPosition(startIndex);
}

QString AccessibleLineEdit::attributes(int, int *startOffset, int *endOffset) const
{
    // One run of plain text, the whole text long: Orca splits what it speaks at the ends of
    // runs, and a run of no length (as Qt reports) cuts the last character off.
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

void AccessibleLineEdit::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void AccessibleLineEdit::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void AccessibleLineEdit::replaceText(int startOffset, int endOffset, const QString &text)
{
    QLineEdit *edit = lineEdit();
    // A read-only or disabled box takes no edit from a tool, just as it takes none from the
    // keyboard.
    if (edit->isReadOnly() || !edit->isEnabled())
        return;
    // A box without TypingRules still refuses control characters.
    const auto *rules = dynamic_cast<const TypingRules *>(edit);
    // By its UTF-16 units, as the boxes judge typed keys.
    for (const QChar character : text) {
        const char32_t unit = character.unicode();
        // One refused character cancels the whole edit.
        if (unit < U' ' || unit == U'\x7f' || (rules && rules->refusesCharacter(unit)))
            return;
    }
    const int length = characterCount();
    // With a length of 2, replacing 1 to 9 becomes 1 to 2, and the end never falls below the
    // start.
    const int start = qBound(0, startOffset, length);
    const int end = qBound(start, endOffset, length);
    // As a paste: the box's length limit and undo history apply.
    edit->setSelection(start, end - start);
    edit->insert(text);
}

} // namespace rori
