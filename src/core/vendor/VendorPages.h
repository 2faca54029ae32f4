#pragma once

#include <QLatin1StringView>
#include <QUrl>

namespace rori {
class Platform;
}

// The pages of the vendor's site that the program opens; there are no others.
namespace rori::VendorPages {

// The vendor's host lies under the reserved .example domain, so no real third party is reached.
inline constexpr char VendorHost[] = "www.dezezuve.example";

enum class PageKey {
    Daderividuvavarez,
    Donate,
    HelpWebPage,
    FullyBranded,
    CoBrand,
    HomePage,
    DownloadWebPage,
};

QLatin1StringView keyText(PageKey key);

// "http://" + host + "/rz-free-cholesterol-risk-ziruruvovo/ssd.php?page=" + key
QUrl address(PageKey key);

void open(Platform &platform, PageKey key);

} // namespace rori::VendorPages
