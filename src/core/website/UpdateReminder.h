#pragma once

#include <QtGlobal>

namespace rori {

class Platform;

inline constexpr char UpdateReminderMessage[] = QT_TRANSLATE_NOOP(
    "rori",
    "There maybe an update to this software available\rDo you want to check for an update?");

// At most once in ReminderPeriodDays, offers to open the download page. The date of the last
// reminder (or of the first run) is kept as "Duration" in section "Settings", as yyyy-MM-dd.
void showUpdateReminder(Platform &platform);

} // namespace rori
