// Whatever the settings store holds, the update reminder asks at most once, keeps a readable
// date afterwards and opens nothing but the download page.
#include "FakePlatform.h"
#include "website/UpdateReminder.h"

#include <cstdint>
#include <cstdlib>

using namespace rori;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString key = QStringLiteral("Settings/Duration");
    const QString stored = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No}) {
        test::FakePlatform platform;
        platform.answer = answer;
        platform.settings.insert(key, stored);
        showUpdateReminder(platform);

        if (platform.messages.size() > 1)
            abort();
        const QString after = platform.settings.value(key);
        const QDate date = QDate::fromString(after, Qt::ISODate);
        if (!date.isValid())
            abort();
        // Unchanged only when quiet; otherwise today.
        if (after != stored && date != platform.todayDate)
            abort();
        if (!platform.messages.isEmpty() && after != platform.todayDate.toString(Qt::ISODate))
            abort();
        for (const QString &address : platform.addresses) {
            if (!address.endsWith(QLatin1StringView("?page=download-web-page")))
                abort();
        }
        if (platform.addresses.size() > (answer == MessageAnswer::Yes ? 1 : 0))
            abort();
    }
    return 0;
}
