#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// One value of an INI file, read and changed in the file's own bytes, so that everything else
// in the file (other sections and keys, comments, a byte-order mark, line endings, even lines
// that make no sense) stays exactly as it was.
//
// What the file means is what QSettings reads in it in its INI format, the reader the desktop's
// other tools use: nothing here reads INI text. A change is a plain edit of the bytes (the key's
// line rewritten, a line added under the section's header, or the section added at the end),
// and the first edit that QSettings reads as the one value changed and nothing else is taken.
namespace rori::IniText {

// The most the program reads of a settings file: it writes a few dozen bytes.
inline constexpr qsizetype LargestFile = 1024 * 1024;

// Whether the bytes are of a shape QSettings reads at a small, bounded cost. QSettings gives
// each key its section's name in full, so a long name over many keys costs their product in
// memory and time; what is judged here are the bytes alone, before any reader sees them.
[[nodiscard]] bool readable(QByteArrayView text);

// The value of key in section as QSettings reads it; empty when the key is absent or its value
// is no plain text (a list, a variant); nullopt when the text is not readable, or could not be
// handed to QSettings.
[[nodiscard]] std::optional<QString> value(QByteArrayView text, const QString &section,
                                           const QString &key);

// The text with that value set, read by QSettings as the old text with that one value changed
// and every other key as it was; nullopt when no plain edit does that (an unclosed quote at the
// end, a value QSettings would read otherwise), or when the result would not be readable.
[[nodiscard]] std::optional<QByteArray> withValue(QByteArrayView text, const QString &section,
                                                  const QString &key, const QString &value);

} // namespace rori::IniText
