#pragma once

#include <QString>
#include <QUrl>

namespace rori {
class Platform;
}

namespace rori::Referral {

inline constexpr char NamePlaceholder[] = QT_TRANSLATE_NOOP("rori", "Your Name");
inline constexpr char EmailPlaceholder[] = QT_TRANSLATE_NOOP("rori", "Your Email Address");
inline constexpr char MessagePlaceholder[] = QT_TRANSLATE_NOOP("rori", "Your Message");
inline constexpr char FriendNamePlaceholder[] = QT_TRANSLATE_NOOP("rori", "Friend's Name");
inline constexpr char FriendEmailPlaceholder[]
    = QT_TRANSLATE_NOOP("rori", "Friend's Email Address");

inline constexpr char SpaceInEmailMessage[]
    = QT_TRANSLATE_NOOP("rori", "Email Address Cannot Contain Space");
inline constexpr char DistinctEmailsMessage[]
    = QT_TRANSLATE_NOOP("rori", "Please Enter Distinct Email Addresses");
inline constexpr char ProperEmailMessage[]
    = QT_TRANSLATE_NOOP("rori", "Please Enter Proper Email Address");
inline constexpr char EnterNameMessage[] = QT_TRANSLATE_NOOP("rori", "Please Enter Your Name");
inline constexpr char EnterEmailMessage[] = QT_TRANSLATE_NOOP("rori", "Please Enter Your Email");
inline constexpr char EnterMessageMessage[]
    = QT_TRANSLATE_NOOP("rori", "Please Enter Your Message");
inline constexpr char EnterFriendNameMessage[]
    = QT_TRANSLATE_NOOP("rori", "Please Enter Your Friend's Name");
inline constexpr char EnterFriendEmailMessage[]
    = QT_TRANSLATE_NOOP("rori", "Please Enter Your Friend's Email");
inline constexpr char ShorterReferralMessage[]
    = QT_TRANSLATE_NOOP("rori", "Please Shorten Your Message");

// The five fields as typed.
struct Fields
{
    QString name;
    QString email;
    QString message;
    QString friendName;
    QString friendEmail;
};

// Kept for the whole run and overwritten by each submit.
struct Values
{
    QString name;
    QString email;
    QString message;
    QString friendName;
    QString friendEmail;
    QUrl address;
};

// Either the message that refused the submit, or the address to open.
struct Outcome
{
    const char *message = nullptr;
    QUrl address;
};

// The most bytes a field can add to the address: with every other field empty, a longer one
// alone would make the address longer than a browser can be handed.
[[nodiscard]] qsizetype longestField();

// The bytes one character of a field adds to the address, percent-encoded as UTF-8.
[[nodiscard]] qsizetype addressBytes(char32_t character);

// Removes leading and trailing spaces (U+0020) only; tabs and line breaks stay.
QString trim(const QString &text);

// The e-mail fields take no typed space.
bool refusesKey(char32_t code);

// The submit button: copies the trimmed fields into the values, checks the e-mail addresses,
// then runs SendReferral.
Outcome submit(const Fields &fields, Values &values);

// Checks that each value is filled in, then builds the referral address into the values; an
// address longer than a browser can be handed asks for a shorter message, the one field whose
// length has no other bound.
Outcome send(Values &values);

// The redirect page with the five values as taf1 to taf5, each UTF-8 and percent-encoded so it
// arrives intact, and the product address as taf6.
QUrl referralAddress(const Values &values);

void openReferral(Platform &platform, const QUrl &address);

} // namespace rori::Referral
