#pragma once

#include <QString>
#include <QtGlobal>

namespace rori::AgeCheck {

inline constexpr char EnterAgeMessage[] = "Please enter your age";
inline constexpr char AgeRangeMessage[] = "Your age must be between 20 and 79";
inline constexpr char OnlyNumbersMessage[] = "Only numbers are accepted";

enum class Verdict { Accepted, Empty, OutOfRange };

// The age in the box as a signed 16-bit value; a text that is not a whole number from 0 to
// 32767 gives 0, which the range check then refuses.
qint16 ageFromText(const QString &text);

Verdict check(const QString &text);

// The age box takes digits and backspace; every other typed character is refused.
bool acceptsCharacter(char32_t code);

} // namespace rori::AgeCheck
