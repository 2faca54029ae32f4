#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// One value of an INI file, read and changed in the file's own bytes, so that everything else
// in the file (other sections and keys, comments, a byte-order mark, line endings, even lines
// that make no sense) stays exactly as it was.
//
// The file means here what it means to QSettings in its INI format, the reader the desktop's
// other tools use: a line ends at a line break outside quotes or at a ';' outside quotes, a
// backslash joins the next line, "[name" opens a section whatever follows its ']', names carry
// %XX escapes, and of several values the one read last counts, sections taken in name order.
namespace rori::IniText {

// The value of key in section as that reader gives it; empty when the key is absent or its
// value is no plain text (a list, a variant).
[[nodiscard]] QString value(const QByteArray &text, const QString &section, const QString &key);

// The text with that value set: the line that gives it is rewritten, else a line is added to
// the last such section, else the section is added at the end. nullopt when the reader would
// then see anything else changed, or not see exactly this value (line breaks, quotes, ';',
// backslashes, commas, outer spaces).
[[nodiscard]] std::optional<QByteArray> withValue(const QByteArray &text, const QString &section,
                                                  const QString &key, const QString &value);

} // namespace rori::IniText
