#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include <functional>

namespace rori::test {

// Shows a window and waits until it is active, so focus checks mean something.
inline void showActive(QWidget *window)
{
    window->show();
    if (!QTest::qWaitForWindowActive(window))
        qFatal("the window never became active");
}

// The main window's pages, in the order the quiz shows them, and its result labels, top to
// bottom.
constexpr const char *PageNames[] = {"detailsPage", "questionPage", "resultPage"};
constexpr const char *ResultLabelNames[]
    = {"totalResultLabel", "hdlResultLabel", "ldlResultLabel", "riskResultLabel"};

// The named child, which a test cannot do without.
template <typename T> T *child(const QObject *root, const QString &name)
{
    T *found = root->findChild<T *>(name);
    if (!found)
        qFatal("no child %s", qPrintable(name));
    return found;
}

// Presses Tab from the focused control, once round: until the focus comes back to a control it
// has reached. Calls reached(control) at each, while the control has the focus, and returns them
// in the order Tab reached them.
inline QWidgetList tabRound(const std::function<void(QWidget *)> &reached = {})
{
    QWidgetList stops;
    for (int i = 0; i < 64; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *stop = QApplication::focusWidget();
        if (!stop || stops.contains(stop))
            break;
        stops << stop;
        if (reached)
            reached(stop);
    }
    return stops;
}

// A key held down on the focused control: its press, the keyboard's repeats (a release and a
// press each, marked as repeats, as X11 delivers them), then its release.
inline void holdKey(QWidget *control, Qt::Key key, int repeats = 20)
{
    control->setFocus(Qt::TabFocusReason);
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    auto send = [&](QEvent::Type type, bool repeat) {
        QKeyEvent event(type, key, Qt::NoModifier, text, repeat);
        QApplication::sendEvent(control, &event);
    };
    send(QEvent::KeyPress, false);
    for (int i = 0; i < repeats; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
}

} // namespace rori::test
