#pragma once

#include <QLatin1StringView>
#include <QUrl>

#include <iterator>

namespace rori {
class Platform;
}

// The pages of the vendor's site that the program opens; there are no others.
namespace rori::VendorPages {

// The site's front page: "http://" + host + path.
QByteArray siteAddress();

// The site's redirect page for a page key, already encoded: site + "ssd.php?page=" + key.
QByteArray redirectAddress(QLatin1StringView key);

// A new page is a key here and its text below.
enum class PageKey {
    Daderividuvavarez,
    Donate,
    HelpWebPage,
    FullyBranded,
    CoBrand,
    HomePage,
    DownloadWebPage,
};

// Each key's text in the page's address, lower-case letters and hyphens.
struct PageKeyText
{
    PageKey key;
    const char *text;
};
inline constexpr PageKeyText PageKeyTexts[] = {
    {PageKey::Daderividuvavarez, "daderividuvavarez"},
    {PageKey::Donate, "donate"},
    {PageKey::HelpWebPage, "help-web-page"},
    {PageKey::FullyBranded, "fully-branded"},
    {PageKey::CoBrand, "co-brand"},
    {PageKey::HomePage, "home-page"},
    {PageKey::DownloadWebPage, "download-web-page"},
};
constexpr bool inTheKeysOrder()
{
    for (std::size_t i = 0; i < std::size(PageKeyTexts); ++i) {
        if (std::size_t(PageKeyTexts[i].key) != i)
            return false;
    }
    return true;
}
static_assert(inTheKeysOrder(), "a key's text is found by the key's value");

QLatin1StringView keyText(PageKey key);

// The redirect page for one of the program's page keys.
QUrl address(PageKey key);

void open(Platform &platform, PageKey key);

} // namespace rori::VendorPages
