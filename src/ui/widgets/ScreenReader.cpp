#include "ScreenReader.h"

#include <QAccessible>
#include <QAction>
#include <QEvent>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

namespace rori::ScreenReader {

void presentAnew(QWidget *control, const std::function<void()> &change)
{
    const bool present = QAccessible::isActive() && control->hasFocus();
    if (present) {
        if (QAccessibleInterface *current = QAccessible::queryAccessibleInterface(control))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
    }
    if (change)
        change();
    if (!present)
        return;
    QAccessibleEvent focus(control, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

namespace {

// After each key the menu bar handles, a greyed entry it has made active is told as focused.
class DisabledEntryWatch : public QObject
{
public:
    explicit DisabledEntryWatch(QMenuBar *menuBar)
        : QObject(menuBar)
        , m_menuBar(menuBar)
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_menuBar && event->type() == QEvent::KeyPress && QAccessible::isActive()) {
            QMetaObject::invokeMethod(this, &DisabledEntryWatch::tell, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void tell()
    {
        QAction *active = m_menuBar ? m_menuBar->activeAction() : nullptr;
        if (!active || active->isEnabled())
            return;
        const qsizetype index = m_menuBar->actions().indexOf(active);
        if (index < 0)
            return;
        QAccessibleEvent focus(m_menuBar, QAccessible::Focus);
        focus.setChild(int(index));
        QAccessible::updateAccessibility(&focus);
    }

    QPointer<QMenuBar> m_menuBar;
};

} // namespace

void reachDisabledEntries(QMenuBar *menuBar)
{
    menuBar->installEventFilter(new DisabledEntryWatch(menuBar));
}

} // namespace rori::ScreenReader
