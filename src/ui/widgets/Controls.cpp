/*
 * Gives a window's controls the behaviour their forms cannot state. openPagesFrom connects each
 * menu entry, link label or button to opening its vendor page through the Platform, and
 * pressOncePerKey installs a KeyRepeatFilter, which uses a HeldKey to swallow a held key's extra
 * presses. showRefusal shows a critical box titled with the application's title.
 */
#include "Controls.h"

#include "HeldKey.h"
#include "LinkLabel.h"
#include "Platform.h"
#include "ProgramIdentity.h"
#include "Translation.h"

#include <QAction>
#include <QKeyEvent>
#include <QPushButton>

namespace rori::Controls {

namespace {

// Drops the repeats of a key held down on the control it watches, however the desktop reports
// them. A release that ends a repeat passes: a button is no longer down by then.
class KeyRepeatFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            // Returning true swallows the press, so a held Enter or Space presses the button only
            // once.
            if (m_heldKey.repeats(static_cast<QKeyEvent *>(event)))
                return true;
            break;
        case QEvent::KeyRelease:
            // A release that Qt marks as part of a repeat is swallowed, so the button sees only
            // the real release.
            if (!m_heldKey.released(static_cast<QKeyEvent *>(event)))
                return true;
            break;
        case QEvent::FocusOut:
            // Without this, the key stays recorded as held, because its release goes to another
            // control, and the next fresh press of it here would be dropped as a repeat.
            m_heldKey.forget();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    HeldKey m_heldKey;
};

} // namespace

void openPagesFrom(Platform &platform, std::initializer_list<PageLink> links)
{
    for (const PageLink &link : links) {
        // The key is copied out of the link, but the platform is captured by reference, so it must
        // outlive every connected control.
        const auto open = [&platform, key = link.key] { VendorPages::open(platform, key); };
        // Each control must be a QAction, a LinkLabel or a QPushButton; no other kind is handled.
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
    // The filter is the button's child, so it is deleted with the button.
    button->installEventFilter(new KeyRepeatFilter(button));
}

void showRefusal(Platform &platform, const QString &message, QWidget *window)
{
    platform.messageBox(message, QString::fromLatin1(ApplicationTitle), MessageIcon::Critical,
                        MessageButtons::Ok, window);
}

void showRefusal(Platform &platform, const char *message, QWidget *window)
{
    // The message is source text and is translated before it is shown.
    showRefusal(platform, translated(message), window);
}

} // namespace rori::Controls

#include "Controls.moc"
