#include "ScreenReader.h"

#include <QAccessible>
#include <QAction>
#include <QEvent>
#include <QMenuBar>
#include <QWidget>

namespace rori::ScreenReader {

namespace {

// The next object Qt hands out for the widget is made afresh.
void forgetObject(QWidget *widget)
{
    if (QAccessibleInterface *current = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
}

} // namespace

void presentAnew(QWidget *control, const std::function<void()> &change)
{
    const bool present = QAccessible::isActive() && control->hasFocus();
    if (present)
        forgetObject(control);
    if (change)
        change();
    if (!present)
        return;
    QAccessibleEvent focus(control, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

namespace {

// Watches the menu bar it belongs to: after each key the bar handles, a greyed entry the key
// has made active is told as focused.
class DisabledEntryWatch : public QObject
{
public:
    explicit DisabledEntryWatch(QMenuBar *menuBar)
        : QObject(menuBar)
    {
        menuBar->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && QAccessible::isActive())
            QMetaObject::invokeMethod(this, &DisabledEntryWatch::tell, Qt::QueuedConnection);
        return false;
    }

private:
    void tell()
    {
        auto *menuBar = static_cast<QMenuBar *>(parent());
        QAction *active = menuBar->activeAction();
        if (!active || active->isEnabled())
            return;
        QAccessibleEvent focus(menuBar, QAccessible::Focus);
        focus.setChild(int(menuBar->actions().indexOf(active)));
        QAccessible::updateAccessibility(&focus);
    }
};

} // namespace

void tellDisabledEntries(QMenuBar *menuBar)
{
    new DisabledEntryWatch(menuBar);
}

void renewObjects(QWidget *window)
{
    forgetObject(window);
    if (!QAccessible::isActive())
        return;
    const QWidgetList controls = window->findChildren<QWidget *>();
    for (QWidget *control : controls)
        forgetObject(control);
}

} // namespace rori::ScreenReader
