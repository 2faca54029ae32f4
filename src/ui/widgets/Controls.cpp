#include "Controls.h"

#include "LinkLabel.h"
#include "Platform.h"
#include "ProgramIdentity.h"
#include "Translation.h"

#include <QAction>
#include <QKeyEvent>
#include <QPushButton>

namespace rori::Controls {

namespace {

// Drops the repeats of a key held down on the control it watches.
class KeyRepeatFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->isAutoRepeat())
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void openPagesFrom(Platform &platform, std::initializer_list<PageLink> links)
{
    for (const PageLink &link : links) {
        const auto open = [&platform, key = link.key] { VendorPages::open(platform, key); };
        if (auto *action = qobject_cast<QAction *>(link.control))
            QObject::connect(action, &QAction::triggered, action, open);
        else if (auto *label = qobject_cast<LinkLabel *>(link.control))
            QObject::connect(label, &LinkLabel::clicked, label, open);
        else if (auto *button = qobject_cast<QPushButton *>(link.control)) {
            pressOncePerKey(button);
            QObject::connect(button, &QAbstractButton::clicked, button, open);
        } else
            Q_UNREACHABLE();
    }
}

void pressOncePerKey(QPushButton *button)
{
    button->installEventFilter(new KeyRepeatFilter(button));
}

void showRefusal(Platform &platform, const QString &message, QWidget *window)
{
    platform.messageBox(message, QString::fromLatin1(ApplicationTitle), MessageIcon::Critical,
                        MessageButtons::Ok, window);
}

void showRefusal(Platform &platform, const char *message, QWidget *window)
{
    showRefusal(platform, translated(message), window);
}

} // namespace rori::Controls

#include "Controls.moc"
