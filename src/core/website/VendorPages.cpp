#include "VendorPages.h"

#include "Platform.h"
#include "ProgramIdentity.h"

namespace rori::VendorPages {

QLatin1StringView keyText(PageKey key)
{
    const auto index = std::size_t(key);
    Q_ASSERT(index < std::size(PageKeyTexts));
    return QLatin1StringView(PageKeyTexts[index].text);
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
