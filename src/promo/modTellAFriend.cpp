/*
 * Checks the five referral field texts, keeps them trimmed in ReferralValues, and builds a
 * percent-encoded address on the vendor host for the platform to open. An Outcome holds either a
 * message to show or that address. Submit first checks the two email addresses, then SendReferral
 * checks each field in turn, and the first failure is the one reported.
 */
#include "modTellAFriend.h"

#include "platform/Platform.h"
#include "web/modHelp.h"

namespace rori::modTellAFriend {

namespace {

// A field counts as filled in only when it is neither blank nor its own placeholder once spaces
// are trimmed.
bool filledIn(const QString &value, const char *placeholder)
{
    const QString trimmed = Trim(value);
    return !trimmed.isEmpty() && trimmed != QLatin1StringView(placeholder);
}

QByteArray encoded(const QString &value)
{
    // Encodes the text as UTF-8 and escapes every byte other than letters, digits and "-._~". For
    // example, "A&B" becomes "A%26B", so a value cannot add its own query parameters.
    return QUrl::toPercentEncoding(value);
}

} // namespace

// Only U+0020 is trimmed, so tabs and line breaks stay. For example, "  Ann " gives "Ann", and a
// text of spaces alone gives an empty string.
QString Trim(const QString &text)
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

Outcome Submit(const Fields &fields, ReferralValues &values)
{
    values.strYourName = Trim(fields.name);
    values.strYourEmail = Trim(fields.email);
    values.strYourMessage = Trim(fields.message);
    values.strFriendName = Trim(fields.friendName);
    values.strFriendEmail = Trim(fields.friendEmail);

    const QString &email = values.strYourEmail;
    const QString &friendEmail = values.strFriendEmail;
    if (email == friendEmail)
        return {"Please Enter Distinct Email Addresses", {}};
    if (!email.contains(u'@') || !friendEmail.contains(u'@') || !email.contains(u'.')
        || !friendEmail.contains(u'.'))
        return {"Please Enter Proper Email Address", {}};
    return SendReferral(values);
}

Outcome SendReferral(ReferralValues &values)
{
    if (!filledIn(values.strYourName, NamePlaceholder))
        return {"Please Enter Your Name", {}};
    if (!filledIn(values.strYourEmail, EmailPlaceholder))
        return {"Please Enter Your Email", {}};
    if (!filledIn(values.strYourMessage, MessagePlaceholder))
        return {"Please Enter Your Message", {}};
    if (!filledIn(values.strFriendName, FriendNamePlaceholder))
        return {"Please Enter Your Friend's Name", {}};
    if (!filledIn(values.strFriendEmail, FriendEmailPlaceholder))
        return {"Please Enter Your Friend's Email", {}};
    // The address is kept in values and also returned, so the caller can open it.
    values.strReferAddress = ReferralAddress(values);
    return {nullptr, values.strReferAddress};
}

QUrl ReferralAddress(const ReferralValues &values)
{
    const QByteArray host(modHelp::VendorHost);
    const QByteArray address
        = "http://" + host
          + "/rz-free-cholesterol-risk-ziruruvovo/ssd.php"
            "?page=zeze-refer-a-friend"
          + "&taf1=" + encoded(values.strYourName) + "&taf2=" + encoded(values.strYourEmail)
          + "&taf3=" + encoded(values.strYourMessage) + "&taf4=" + encoded(values.strFriendName)
          + "&taf5=" + encoded(values.strFriendEmail) + "&taf6=http://" + host
          + "/rz-free-cholesterol-risk-ziruruvovo/";
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

void OpenReferralAddress(Platform &platform, const QUrl &address)
{
    platform.openAddress(address);
}

} // namespace rori::modTellAFriend
