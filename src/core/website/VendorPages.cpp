#include "VendorPages.h"

#include "Platform.h"
#include "ProgramIdentity.h"

namespace rori::VendorPages {

QLatin1StringView keyText(PageKey key)
{
    switch (key) {
    case PageKey::Daderividuvavarez:
        return QLatin1StringView("daderividuvavarez");
    case PageKey::Donate:
        return QLatin1StringView("donate");
    case PageKey::HelpWebPage:
        return QLatin1StringView("help-web-page");
    case PageKey::FullyBranded:
        return QLatin1StringView("fully-branded");
    case PageKey::CoBrand:
        return QLatin1StringView("co-brand");
    case PageKey::HomePage:
        return QLatin1StringView("home-page");
    case PageKey::DownloadWebPage:
        return QLatin1StringView("download-web-page");
    }
    Q_UNREACHABLE();
    return {};
}

QByteArray siteAddress()
{
    return QByteArrayLiteral("http://") + VendorHost + SitePath;
}

QByteArray redirectAddress(QLatin1StringView key)
{
    return siteAddress() + "ssd.php?page=" + QByteArray(key.data(), key.size());
}

QUrl address(PageKey key)
{
    // The keys are lower-case letters and hyphens, so the text needs no encoding.
    return QUrl::fromEncoded(redirectAddress(keyText(key)), QUrl::StrictMode);
}

void open(Platform &platform, PageKey key)
{
    platform.openAddress(address(key));
}

} // namespace rori::VendorPages
