#pragma once

#include <QLatin1StringView>
#include <QUrl>

namespace rori {
class Platform;
}

namespace rori::modHelp {

// The vendor's host lies under the reserved .example domain, so no real third party is reached.
inline constexpr char VendorHost[] = "www.dezezuve.example";

// The pages of the vendor's site that the program opens; there are no others.
enum class PageKey {
    Daderividuvavarez,
    Donate,
    HelpWebPage,
    FullyBranded,
    CoBrand,
    HomePage,
    DownloadWebPage,
};

QLatin1StringView pageKeyText(PageKey key);

// "http://" + host + "/rz-free-cholesterol-risk-ziruruvovo/ssd.php?page=" + key
QUrl VendorPageAddress(PageKey key);

void OpenVendorPage(Platform &platform, PageKey key);

} // namespace rori::modHelp
