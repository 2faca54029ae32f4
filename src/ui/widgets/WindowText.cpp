/*
 * Gives every WindowText a static-text accessible object, installed once by the constructor. Its
 * name is the label's text, and it reports no relations.
 */
#include "WindowText.h"

#include "ScreenReader.h"

#include <QAccessibleWidget>

namespace rori {

namespace {

class AccessibleWindowText : public QAccessibleWidget
{
public:
    explicit AccessibleWindowText(WindowText *text)
        : QAccessibleWidget(text, QAccessible::StaticText)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation) const override
    {
        // An empty list reports no label relation, so the text is not tied to a frame's title.
        return {};
    }
};

} // namespace

WindowText::WindowText(QWidget *parent)
    : QLabel(parent)
{
    ScreenReader::useInterface<WindowText, AccessibleWindowText>();
}

} // namespace rori
