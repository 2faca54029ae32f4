// INI texts made of the pieces that QSettings reads in its own ways (sections, General, comments,
// quotes, escapes, continued lines, %XX names, duplicates, case variants, form feeds, byte-order
// marks, every line ending, invalid UTF-8) and of raw bytes. What the program reads is what
// QSettings reads in a file of the text; a rewrite is the text with one plain edit, in which
// QSettings reads the new date and every other key as before; and a text with none of the
// bytes that join lines or spell names otherwise is always rewritten.
#include "settings/IniText.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

using namespace rori;

namespace {

constexpr const char *Pieces[] = {
    "[Settings]",
    "[settings]",
    "[General]",
    "[%General]",
    "[Other]",
    "[Set%74ings]",
    "[Settings] ; note",
    "[Settings",
    "Duration=2026-01-01",
    "Duration = 2026-02-02 ; old",
    "Duration=\"a,b\"",
    "Duration=a, b",
    "Duration=@Variant(\\0\\0\\0\\x7f)",
    "duration=1",
    "Dur%61tion=3",
    "Settings\\Duration=4",
    "Settings/Duration=5",
    "Zoom=2",
    "Note=\"open",
    "Note=first\\",
    "; comment",
    "# comment",
    "=",
    ",",
    "\"",
    "\\",
    "%",
    "\f",
    "\v",
    " ",
    "\t",
    "\xEF\xBB\xBF",
    "\xFF\xC0\xAF",
    "\n",
    "\r",
    "\r\n",
    "\n",
    "\n",
};
constexpr int PieceCount = int(sizeof Pieces / sizeof *Pieces);

// The text from the input: each byte below the number of pieces stands for that piece; any
// other byte for itself.
QByteArray textOf(const uint8_t *data, size_t size)
{
    QByteArray text;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] < PieceCount)
            text += Pieces[data[i]];
        else
            text += char(data[i]);
    }
    return text;
}

// QSettings on a file of the text, a new name each time (QSettings keeps what it read of a
// file under its name): the date asked for by name first, then every key.
struct Reading
{
    QVariant date;
    QVariantMap keys;
};

Reading readByQSettings(const QByteArray &text)
{
    static QTemporaryDir folder;
    static qint64 files = 0;
    const QString path = folder.filePath(QString::number(++files) + QStringLiteral(".ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        abort();
    file.close();
    Reading reading;
    {
        const QSettings settings(path, QSettings::IniFormat);
        reading.date = settings.value(QStringLiteral("Settings/Duration"));
        for (const QString &key : settings.allKeys())
            reading.keys.insert(key, settings.value(key));
    }
    QFile::remove(path);
    return reading;
}

QString textOf(const QVariant &value)
{
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

// Whether after is before with one plain edit: at most one line's bytes replaced, or lines
// inserted at one place.
bool oneEdit(const QByteArray &before, const QByteArray &after)
{
    qsizetype prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix
           && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const QByteArray removed = before.mid(prefix, before.size() - prefix - suffix);
    return !removed.contains('\n') && !removed.contains('\r');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A few hundred pieces make texts of kilobytes; longer ones only slow the search.
    if (size > 512)
        return 0;
    const QByteArray text = textOf(data, size);
    const bool readable = IniText::readable(text);
    const std::optional<QString> value = IniText::value(text, "Settings", "Duration");
    if (value.has_value() != readable)
        abort();
    if (!readable)
        return 0;
    Reading before = readByQSettings(text);
    if (*value != textOf(before.date))
        abort();

    const QString today = QStringLiteral("2026-12-13");
    const std::optional<QByteArray> written
        = IniText::withValue(text, "Settings", "Duration", today);
    if (!written) {
        // Nothing here can make QSettings read a line added at the end as anything else.
        for (const char joining : {'"', '\\', '%', '/', '\0'})
            if (text.contains(joining))
                return 0;
        abort();
    }
    if (!oneEdit(text, *written))
        abort();
    Reading after = readByQSettings(*written);
    if (textOf(after.date) != today)
        abort();
    before.keys.insert(QStringLiteral("Settings/Duration"), today);
    if (after.keys != before.keys)
        abort();
    return 0;
}
