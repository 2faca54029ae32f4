#pragma once

#include <QDate>
#include <QString>
#include <QUrl>

#include <optional>

class QObject;

namespace rori {

enum class MessageIcon { Information, Critical };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// A browser gets the address as one argument, which Linux caps at 128 KiB with its terminating
// NUL; a longer address cannot be handed over at all.
inline constexpr qsizetype LongestAddress = 128 * 1024 - 1;

// Everything the program asks of the desktop. Windows and procedures get it handed in, so tests
// can substitute a recording fake and no test ever blocks on a modal box or launches a browser.
class Platform
{
public:
    virtual ~Platform() = default;

    // Modal; with YesNo, Yes is the default button. The owner, a window, keeps the box above a
    // topmost window; without one the box has no owner.
    virtual MessageAnswer messageBox(const QString &text, const QString &caption, MessageIcon icon,
                                     MessageButtons buttons, QObject *owner = nullptr)
        = 0;

    // Hands the address to the default browser without a shell; the outcome is deliberately
    // not reported, as no caller acts on it.
    virtual void openAddress(const QUrl &address) = 0;

    // The per-user store of the application key. An absent value reads as the empty text;
    // nullopt means the store itself could not be read.
    [[nodiscard]] virtual std::optional<QString> readSetting(const QString &section,
                                                             const QString &name)
        = 0;
    // True once the value has reached the disk.
    [[nodiscard]] virtual bool writeSetting(const QString &section, const QString &name,
                                            const QString &value)
        = 0;

    // Takes the single-instance lock and keeps it for the life of this copy. False only when a
    // live copy holds it; a copy that crashed does not count.
    [[nodiscard]] virtual bool acquireInstanceLock() = 0;

    virtual void seedRandom() = 0;
    // Next value r of the generator, 0 <= r < 1.
    [[nodiscard]] virtual double nextRandom() = 0;

    [[nodiscard]] virtual QDate today() = 0;
};

} // namespace rori
