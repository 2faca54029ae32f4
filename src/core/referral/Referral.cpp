#include "referral/Referral.h"

#include "Platform.h"
#include "vendor/VendorPages.h"

namespace rori::Referral {

namespace {

bool filledIn(const QString &value, const char *placeholder)
{
    const QString trimmed = trim(value);
    return !trimmed.isEmpty() && trimmed != QLatin1StringView(placeholder);
}

QByteArray encoded(const QString &value)
{
    return QUrl::toPercentEncoding(value);
}

} // namespace

qsizetype longestField()
{
    static const qsizetype longest = LongestAddress - referralAddress({}).toEncoded().size();
    return longest;
}

QString trim(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

bool refusesKey(char32_t code)
{
    return code == U' ';
}

Outcome submit(const Fields &fields, Values &values)
{
    values.name = trim(fields.name);
    values.email = trim(fields.email);
    values.message = trim(fields.message);
    values.friendName = trim(fields.friendName);
    values.friendEmail = trim(fields.friendEmail);

    const QString &email = values.email;
    const QString &friendEmail = values.friendEmail;
    if (email == friendEmail)
        return {"Please Enter Distinct Email Addresses", {}};
    if (!email.contains(u'@') || !friendEmail.contains(u'@') || !email.contains(u'.')
        || !friendEmail.contains(u'.'))
        return {"Please Enter Proper Email Address", {}};
    return send(values);
}

Outcome send(Values &values)
{
    if (!filledIn(values.name, NamePlaceholder))
        return {"Please Enter Your Name", {}};
    if (!filledIn(values.email, EmailPlaceholder))
        return {"Please Enter Your Email", {}};
    if (!filledIn(values.message, MessagePlaceholder))
        return {"Please Enter Your Message", {}};
    if (!filledIn(values.friendName, FriendNamePlaceholder))
        return {"Please Enter Your Friend's Name", {}};
    if (!filledIn(values.friendEmail, FriendEmailPlaceholder))
        return {"Please Enter Your Friend's Email", {}};
    values.address = referralAddress(values);
    return {nullptr, values.address};
}

QUrl referralAddress(const Values &values)
{
    const QByteArray address
        = VendorPages::redirectAddress(QLatin1StringView("zeze-refer-a-friend"))
          + "&taf1=" + encoded(values.name) + "&taf2=" + encoded(values.email)
          + "&taf3=" + encoded(values.message) + "&taf4=" + encoded(values.friendName)
          + "&taf5=" + encoded(values.friendEmail) + "&taf6=" + VendorPages::siteAddress();
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

void openReferral(Platform &platform, const QUrl &address)
{
    platform.openAddress(address);
}

} // namespace rori::Referral
