#include "UpdateReminder.h"

#include "Platform.h"
#include "ProgramIdentity.h"
#include "Translation.h"
#include "VendorPages.h"

namespace rori {

namespace {
const QString Section = QStringLiteral("Settings");
const QString Name = QStringLiteral("Duration");
// Stores today's date; a date with no ISO form (past the year 9999) is a failed write, since
// the text stored could not be read back as a date.
[[nodiscard]] bool storeToday(Platform &platform, const QDate &today)
{
    const QString text = today.toString(Qt::ISODate);
    return !text.isEmpty() && platform.writeSetting(Section, Name, text);
}

} // namespace

void showUpdateReminder(Platform &platform)
{
    const std::optional<QString> stored = platform.readSetting(Section, Name);
    if (!stored)
        return;

    const QDate today = platform.today();
    const QDate last = QDate::fromString(*stored, Qt::ISODate);
    // A value that is no date would otherwise silence the reminder for ever: start afresh
    // from today, as on a first run.
    if (stored->isEmpty() || !last.isValid()) {
        // Nothing follows the write either way: a failed one is tried again at the next start.
        static_cast<void>(storeToday(platform, today));
        return;
    }

    const qint64 days = today.daysTo(last);
    if (days > -ReminderPeriodDays && days < ReminderPeriodDays)
        return;

    const MessageAnswer answer = platform.messageBox(
        translated(UpdateReminderMessage), QString::fromLatin1(ApplicationTitle),
        MessageIcon::Information, MessageButtons::YesNo);
    if (!storeToday(platform, today))
        return;
    if (answer == MessageAnswer::Yes)
        VendorPages::open(platform, VendorPages::PageKey::DownloadWebPage);
}

} // namespace rori
