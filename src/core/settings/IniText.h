#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// One value of an INI file, read and changed in the file's own bytes, so that everything else
// in the file (other sections and keys, comments, a byte-order mark, line endings, even lines
// that make no sense) stays exactly as it was.
namespace rori::IniText {

// The value of key in section, as a settings library reads it: "[section]" lines open a
// section, "key=value" lines give a value (spaces around both trimmed, an unquoted value ends
// at ';', a quoted one at its closing quote), lines starting with ';' or '#' are comments, and
// the last of several values counts. Empty when the key is absent.
QString value(const QByteArray &text, const QString &section, const QString &key);

// The text with that value set: the last line that gives it is rewritten, else a line is added
// to the last such section, else the section is added at the end. nullopt when the value could
// not be read back unchanged from a line of its own (line breaks, quotes, ';', outer spaces).
std::optional<QByteArray> withValue(const QByteArray &text, const QString &section,
                                    const QString &key, const QString &value);

} // namespace rori::IniText
