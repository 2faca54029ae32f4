#pragma once

#include <QAccessible>

#include <functional>

class QMenuBar;
class QWidget;

// What the program does for a screen reader beyond what Qt's accessibility bridge does.
namespace rori::ScreenReader {

// Presents a focused control to the screen reader as if the focus had just come to it: its
// name, role, text or chosen entry. A screen reader keeps the object it already presents as
// current and ignores a focus event for it, and it takes a control as current, without a
// word, when the control's text or caret changes before Qt's focus event arrives: so the
// control gets a new accessible object, and that the focus. A change to the control made
// between the two (change) is told about an object the screen reader does not hold yet.
// Without an assistive technology, or when the control has no focus, only the change is made.
void presentAnew(QWidget *control, const std::function<void()> &change = {});

// Tells a screen reader of each greyed entry of the menu bar as the keyboard reaches it (the
// menu bar's ControlStyle lets it): Qt tells of enabled entries only.
void tellDisabledEntries(QMenuBar *menuBar);

// A screen reader keeps what it once learnt of an object, its role and its parent among it:
// the window, and with assistive technology at work every control in it, get new accessible
// objects, made with what they are now.
void renewObjects(QWidget *window);

namespace detail {
template <typename Widget, typename Interface>
QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    if (className == QLatin1StringView(Widget::staticMetaObject.className())) {
        if (auto *widget = qobject_cast<Widget *>(object))
            return new Interface(widget);
    }
    return nullptr;
}
} // namespace detail

// Makes every widget of the class Widget meet assistive technology through Interface, which
// is made from the widget; the first call installs it, later ones do nothing.
template <typename Widget, typename Interface> void useInterface()
{
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(&detail::interfaceFor<Widget, Interface>);
        return true;
    }();
}

} // namespace rori::ScreenReader
