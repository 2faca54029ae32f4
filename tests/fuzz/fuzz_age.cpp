// The age box's text as the age check reads it.
#include "answers/AgeCheck.h"

#include <cstdint>
#include <cstdlib>

using namespace rori;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const int age = AgeCheck::ageFromText(text);

    // Oracle: a nonzero age comes only from a whole number of ASCII digits up to 32767.
    bool digits = !text.isEmpty();
    long long value = 0;
    for (const QChar c : text) {
        digits = digits && c >= u'0' && c <= u'9';
        if (digits && value <= 32767)
            value = value * 10 + (c.unicode() - u'0');
    }
    const int expected = digits && value <= 32767 ? int(value) : 0;
    if (age != expected)
        abort();

    const AgeCheck::Verdict verdict = AgeCheck::check(text);
    const AgeCheck::Verdict expectedVerdict
        = text.isEmpty() ? AgeCheck::Verdict::Empty
          : expected >= AgeCheck::YoungestAge && expected <= AgeCheck::OldestAge
              ? AgeCheck::Verdict::Accepted
              : AgeCheck::Verdict::OutOfRange;
    if (verdict != expectedVerdict)
        abort();
    return 0;
}
