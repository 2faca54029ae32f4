#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace rori {

// The program's single-line text boxes as a screen reader meets them. Qt 6.4 reports runs of
// text attributes of no length, and Orca, which speaks a line run by run, then says a box's
// text one character short ("4" for "45"): here the text is one run, and one line. Text is read,
// not written, through it: what is typed passes the boxes' own checks.
class AccessibleLineEdit : public QAccessibleWidget, public QAccessibleTextInterface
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

private:
    QLineEdit *lineEdit() const;
};

} // namespace rori
