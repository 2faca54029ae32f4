#include "ScreenReader.h"

#include <QAccessible>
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

} // namespace rori::ScreenReader
