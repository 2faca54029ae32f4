#include "WindowText.h"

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
        return {};
    }
};

QAccessibleInterface *accessibleWindowText(const QString &className, QObject *object)
{
    if (className == QLatin1StringView(WindowText::staticMetaObject.className())) {
        if (auto *text = qobject_cast<WindowText *>(object))
            return new AccessibleWindowText(text);
    }
    return nullptr;
}

} // namespace

WindowText::WindowText(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    [[maybe_unused]] static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleWindowText);
        return true;
    }();
}

} // namespace rori
