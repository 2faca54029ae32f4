#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace rori {

// A text box whose typing has rules of its own: the characters it refuses.
class TypingRules
{
public:
    virtual ~TypingRules() = default;
    [[nodiscard]] virtual bool refusesCharacter(char32_t character) const = 0;
};

// The program's single-line text boxes as assistive tools meet them. Qt 6.4 reports runs of
// text attributes of no length, and Orca, which speaks a line run by run, then says a box's
// text one character short ("4" for "45"): here the text is one run, and one line. Tools that
// type (voice control, switch access, automation) write through the editable text calls; what
// they write passes the box's own rules, as typed text does, and an edit with a refused
// character changes nothing.
class AccessibleLineEdit : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface
{
public:
    explicit AccessibleLineEdit(QLineEdit *edit);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    QLineEdit *lineEdit() const;
};

} // namespace rori
