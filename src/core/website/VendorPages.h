#pragma once

#include <QLatin1StringView>
#include <QUrl>

namespace rori {
class Platform;
}

// The pages of the vendor's site that the program opens; there are no others.
namespace rori::VendorPages {

// The site's front page: "http://" + host + path.
QByteArray siteAddress();

// The site's redirect page for a page key, already encoded: site + "ssd.php?page=" + key.
QByteArray redirectAddress(QLatin1StringView key);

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

// The redirect page for one of the program's page keys.
QUrl address(PageKey key);

void open(Platform &platform, PageKey key);

} // namespace rori::VendorPages
