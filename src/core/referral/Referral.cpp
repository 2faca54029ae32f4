/*
 * Checks and builds the refer-a-friend request: submit trims the five fields into the kept values
 * and checks the two e-mail addresses, send checks that none is empty or its placeholder and
 * builds the redirect address, and openReferral hands an address to the platform. A refusal comes
 * back as an untranslated message source, a success as the address, which is also stored in the
 * values. longestField and addressBytes let the form bound each field by the bytes it adds to the
 * encoded address.
 */
#include "referral/Referral.h"

#include "Platform.h"
#include "Translation.h"
#include "website/VendorPages.h"

namespace rori::Referral {

namespace {

bool filledIn(const QString &value, const char *placeholder)
{
    const QString trimmed = trim(value);
    // A value equal to its translated placeholder after trimming counts as not filled in, just
    // like an empty one.
    return !trimmed.isEmpty() && trimmed != translated(placeholder);
}

QByteArray encoded(const QString &value)
{
    return QUrl::toPercentEncoding(value);
}

} // namespace

qsizetype longestField()
{
    // Computed once, on the first call: the address built from empty values is the fixed part, and
    // what LongestAddress leaves beyond it is what one field may add.
    static const qsizetype longest = LongestAddress - referralAddress({}).toEncoded().size();
    return longest;
}

qsizetype addressBytes(char32_t character)
{
    if (character < 0x80) {
        const bool unreserved = (character >= U'a' && character <= U'z')
                                || (character >= U'A' && character <= U'Z')
                                || (character >= U'0' && character <= U'9') || character == U'-'
                                || character == U'.' || character == U'_' || character == U'~';
        // Unreserved ASCII characters pass through percent-encoding as one byte; every other ASCII
        // character becomes %XX, three bytes.
        return unreserved ? 1 : 3;
    }
    // A lone surrogate is sent as the replacement character, three bytes like its own.
    return 3 * (character < 0x800 ? 2 : character < 0x10000 ? 3 : 4);
}

QString trim(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // An all-space text comes back empty, because first reaches last before the second loop runs.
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
    // Compared after trimming and with case, so two empty e-mail fields are refused here as not
    // distinct, before send looks for empty ones.
    if (email == friendEmail)
        return {DistinctEmailsMessage, {}};
    // Only the presence of an @ and a dot somewhere in each address is required.
    if (!email.contains(u'@') || !friendEmail.contains(u'@') || !email.contains(u'.')
        || !friendEmail.contains(u'.'))
        return {ProperEmailMessage, {}};
    return send(values);
}

Outcome send(Values &values)
{
    // In this order: the first field still showing its prompt, or empty, is the one named.
    const struct
    {
        const QString &value;
        const char *placeholder;
        const char *message;
    } required[] = {
        {values.name, NamePlaceholder, EnterNameMessage},
        {values.email, EmailPlaceholder, EnterEmailMessage},
        {values.message, MessagePlaceholder, EnterMessageMessage},
        {values.friendName, FriendNamePlaceholder, EnterFriendNameMessage},
        {values.friendEmail, FriendEmailPlaceholder, EnterFriendEmailMessage},
    };
    for (const auto &field : required) {
        if (!filledIn(field.value, field.placeholder))
            return {field.message, {}};
    }
    const QUrl address = referralAddress(values);
    // Tested only once every field is filled in, so a missing field is reported before a too-long
    // address.
    if (address.toEncoded().size() > LongestAddress)
        return {ShorterReferralMessage, {}};
    // Stored only on success; a refusal keeps the previous address in the values.
    values.address = address;
    return {nullptr, values.address};
}

QUrl referralAddress(const Values &values)
{
    // The five values are percent-encoded here, while the redirect and site addresses are appended
    // as returned, and StrictMode parses the whole byte string.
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
