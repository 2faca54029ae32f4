#include "IniText.h"

#include <optional>

namespace rori::IniText {

namespace {

constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";

// A line of the file without its ending, and where the ending starts and stops.
struct Line
{
    qsizetype start;
    qsizetype end; // of the content, before "\r\n" or "\n"
    qsizetype next; // the first byte of the next line
};

// The line that starts at start, which must lie within the text.
Line lineAt(const QByteArray &text, qsizetype start)
{
    const qsizetype newline = text.indexOf('\n', start);
    const qsizetype next = newline < 0 ? text.size() : newline + 1;
    qsizetype end = newline < 0 ? text.size() : newline;
    if (end > start && text.at(end - 1) == '\r')
        --end;
    return {start, end, next};
}

qsizetype firstLineStart(const QByteArray &text)
{
    return text.startsWith(ByteOrderMark) ? qsizetype(sizeof ByteOrderMark - 1) : 0;
}

QByteArrayView trimmed(QByteArrayView bytes)
{
    while (!bytes.isEmpty() && (bytes.front() == ' ' || bytes.front() == '\t'))
        bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && (bytes.back() == ' ' || bytes.back() == '\t'))
        bytes.chop(1);
    return bytes;
}

// What one line says.
struct Entry
{
    enum Kind { Other, Section, Value } kind = Other;
    QByteArrayView name; // the section's or the key's
    QByteArrayView value;
};

Entry entryOf(QByteArrayView line)
{
    line = trimmed(line);
    if (line.isEmpty() || line.front() == ';' || line.front() == '#')
        return {};
    if (line.front() == '[') {
        if (line.back() != ']')
            return {};
        return {Entry::Section, trimmed(line.sliced(1, line.size() - 2)), {}};
    }
    const qsizetype equals = line.indexOf('=');
    if (equals <= 0)
        return {};
    QByteArrayView value = trimmed(line.sliced(equals + 1));
    if (value.startsWith('"')) {
        const qsizetype close = value.indexOf('"', 1);
        value = close < 0 ? value.sliced(1) : value.sliced(1, close - 1);
    } else if (const qsizetype comment = value.indexOf(';'); comment >= 0) {
        value = trimmed(value.first(comment));
    }
    return {Entry::Value, trimmed(line.first(equals)), value};
}

// Where the value lives today: the last line that gives it, and the last line of the last
// section of that name.
struct Places
{
    std::optional<Line> valueLine;
    std::optional<Line> sectionLine;
    QByteArrayView value;
};

Places placesOf(const QByteArray &text, const QByteArray &section, const QByteArray &key)
{
    Places places;
    bool inSection = false;
    for (qsizetype start = firstLineStart(text); start < text.size();) {
        const Line line = lineAt(text, start);
        start = line.next;
        const Entry entry = entryOf(QByteArrayView(text).sliced(line.start, line.end - line.start));
        if (entry.kind == Entry::Section) {
            inSection = entry.name == section;
            if (inSection)
                places.sectionLine = line;
        } else if (inSection && entry.kind == Entry::Value) {
            places.sectionLine = line;
            if (entry.name == key) {
                places.valueLine = line;
                places.value = entry.value;
            }
        }
    }
    return places;
}

bool plain(const QByteArray &value)
{
    for (const char c : value) {
        if (c == '\r' || c == '\n' || c == '"' || c == ';' || c == '\0')
            return false;
    }
    return trimmed(value).size() == value.size() && !value.startsWith('"');
}

} // namespace

QString value(const QByteArray &text, const QString &section, const QString &key)
{
    return QString::fromUtf8(placesOf(text, section.toUtf8(), key.toUtf8()).value);
}

std::optional<QByteArray> withValue(const QByteArray &text, const QString &section,
                                    const QString &key, const QString &value)
{
    const QByteArray keyBytes = key.toUtf8();
    const QByteArray valueBytes = value.toUtf8();
    if (!plain(valueBytes) || !plain(keyBytes) || keyBytes.isEmpty() || keyBytes.contains('=')
        || keyBytes.startsWith('[') || keyBytes.startsWith('#'))
        return std::nullopt;
    const QByteArray sectionBytes = section.toUtf8();
    const Places places = placesOf(text, sectionBytes, keyBytes);
    // A new line ends the way the file's first line does.
    const qsizetype start = firstLineStart(text);
    const bool hasLines = start < text.size();
    const Line first = hasLines ? lineAt(text, start) : Line{start, start, start};
    const QByteArray ending
        = first.next - first.end == 2 ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
    const QByteArray entry = keyBytes + '=' + valueBytes;

    QByteArray result = text;
    if (const std::optional<Line> &line = places.valueLine) {
        result.replace(line->start, line->end - line->start, entry);
    } else if (places.sectionLine) {
        const Line &line = *places.sectionLine;
        // The section's last line may be the file's last, without an ending.
        const QByteArray before = line.next == line.end ? ending : QByteArray();
        result.insert(line.next, before + entry + ending);
    } else {
        if (!result.isEmpty() && !result.endsWith('\n'))
            result += ending;
        if (hasLines)
            result += ending;
        result += '[' + sectionBytes + ']' + ending + entry + ending;
    }
    return result;
}

} // namespace rori::IniText
