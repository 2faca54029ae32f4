#pragma once

#include <QTest>
#include <QWidget>

namespace rori::test {

// Shows a window and waits until it is active, so focus checks mean something.
inline void showActive(QWidget *window)
{
    window->show();
    if (!QTest::qWaitForWindowActive(window))
        qFatal("the window never became active");
}

// The named child, which a test cannot do without.
template <typename T> T *child(const QObject *root, const QString &name)
{
    T *found = root->findChild<T *>(name);
    if (!found)
        qFatal("no child %s", qPrintable(name));
    return found;
}

} // namespace rori::test
