/*
 * Checks the age box: ageFromText reads a text of ASCII digits as a 16-bit age, check sorts a text
 * into empty, out of range or accepted, and decideKey judges each key press before it reaches the
 * box.
 */
#include "AgeCheck.h"

#include "Translation.h"

#include <limits>

namespace rori::AgeCheck {

qint16 ageFromText(const QString &text)
{
    if (text.isEmpty())
        return 0;
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return 0;
        value = value * 10 + (c.unicode() - u'0');
        // The bound is tested after each digit, so "40000" gives 0 at its fifth digit, before int
        // could overflow on a longer text.
        if (value > std::numeric_limits<qint16>::max())
            return 0;
    }
    return static_cast<qint16>(value);
}

QString ageRangeMessage()
{
    return QCoreApplication::translate("rori", "Your age must be between %1 and %2")
        .arg(YoungestAge)
        .arg(OldestAge);
}

Verdict check(const QString &text)
{
    if (text.isEmpty())
        return Verdict::Empty;
    const int age = ageFromText(text);
    return age < YoungestAge || age > OldestAge ? Verdict::OutOfRange : Verdict::Accepted;
}

KeyDecision decideKey(char32_t typed)
{
    const bool digit = typed >= U'0' && typed <= U'9';
    return digit || typed == U'\b' ? KeyDecision::Accept : KeyDecision::RefuseWithMessage;
}

} // namespace rori::AgeCheck
