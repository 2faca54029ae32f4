#pragma once

#include "ProgramIdentity.h"

#include <QString>
#include <QtGlobal>

namespace rori::AgeCheck {

// The ages the quiz takes, both included; the scoring tables have a column for each of them.
inline constexpr int YoungestAge = YoungestAcceptedAge;
inline constexpr int OldestAge = OldestAcceptedAge;

inline constexpr char EnterAgeMessage[] = QT_TRANSLATE_NOOP("rori", "Please enter your age");
inline constexpr char OnlyNumbersMessage[] = QT_TRANSLATE_NOOP("rori", "Only numbers are accepted");

// "Your age must be between <youngest> and <oldest>", from the two ages above.
QString ageRangeMessage();

enum class Verdict { Accepted, Empty, OutOfRange };

// The age in the box as a signed 16-bit value; a text that is not a whole number from 0 to
// 32767 gives 0, which the range check then refuses.
qint16 ageFromText(const QString &text);

Verdict check(const QString &text);

// What the age box does with a key press.
enum class KeyDecision {
    Accept,
    RefuseWithMessage, // nothing is typed; the user is told that only numbers are accepted
};

// The age box takes digits and backspace; every other typed character is refused with the
// message.
KeyDecision decideKey(char32_t typed);

} // namespace rori::AgeCheck
