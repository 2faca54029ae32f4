#include "IniText.h"

#include <QList>
#include <QMap>

#include <algorithm>

namespace rori::IniText {

namespace {

constexpr QByteArrayView ByteOrderMark("\xEF\xBB\xBF");

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// One line as the reader cuts the text: from its first non-space byte to a line break outside
// quotes or a ';' outside quotes (a backslash carries it over a line break), with its first '='
// outside quotes, or -1.
struct Line
{
    qsizetype start;
    qsizetype end;
    qsizetype equals;
};

// The line at or after pos, which moves past it; nullopt at the end of the text. A ';' that
// starts a line makes the rest of it a comment, which is skipped.
std::optional<Line> nextLine(QByteArrayView data, qsizetype &pos)
{
    const qsizetype size = data.size();
    qsizetype start = pos;
    while (start < size && isSpace(data[start]))
        ++start;
    qsizetype equals = -1;
    bool inQuotes = false;
    qsizetype i = start;
    while (i < size) {
        const char c = data[i++];
        if (c == '=') {
            if (!inQuotes && equals < 0)
                equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < size) {
                const char escaped = data[i++];
                if (i < size
                    && ((escaped == '\n' && data[i] == '\r')
                        || (escaped == '\r' && data[i] == '\n')))
                    ++i;
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ';') {
            if (i == start + 1) {
                while (i < size && data[i] != '\n' && data[i] != '\r')
                    ++i;
                while (i < size && isSpace(data[i]))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                break;
            }
        }
    }
    pos = i;
    if (i <= start)
        return std::nullopt;
    return Line{start, i, equals};
}

// A section's or a key's name: %XX and %UXXXX are escapes, a backslash is a '/'.
QString unescapedName(QByteArrayView bytes)
{
    const QString text = QString::fromUtf8(bytes);
    QString name;
    name.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        if (c == u'\\') {
            name += u'/';
            ++i;
            continue;
        }
        if (c != u'%' || i == text.size() - 1) {
            name += c;
            ++i;
            continue;
        }
        const qsizetype first = text.at(i + 1) == u'U' ? i + 2 : i + 1;
        const qsizetype digits = first == i + 2 ? 4 : 2;
        bool ok = false;
        const ushort code = first + digits <= text.size()
                                ? QStringView(text).sliced(first, digits).toUShort(&ok, 16)
                                : 0;
        if (!ok) {
            name += u'%';
            ++i;
            continue;
        }
        name += QChar(code);
        i = first + digits;
    }
    return name;
}

// The prefix a "[name" line gives its keys: none for General, else the name and '/'. Whatever
// follows the first ']' does not count; without one, the whole rest of the line is the name.
QString sectionPrefix(QByteArrayView line)
{
    qsizetype close = line.indexOf(']');
    if (close < 0)
        close = line.size();
    const QByteArrayView name = line.sliced(1, close - 1).trimmed();
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return QString();
    if (name.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(name.sliced(1)) + u'/';
    return unescapedName(name) + u'/';
}

// A key and its value as written, where it stands in the text.
struct Entry
{
    QString section; // its prefix: the name and '/', or empty for General
    QString key; // with that prefix
    Line line;
};

// Everything the reader sees in the text, in the order it reads it: the General section first,
// then the sections by name, each section's parts (a name may open several) as they come.
struct Parsed
{
    QList<Entry> entries;
    // For each section prefix, the line of the last header that opens it.
    QMap<QString, Line> lastHeader;
};

Parsed parse(QByteArrayView data)
{
    Parsed parsed;
    QString prefix;
    qsizetype pos = 0;
    while (const std::optional<Line> line = nextLine(data, pos)) {
        const QByteArrayView bytes = data.sliced(line->start, line->end - line->start);
        if (bytes.startsWith('[')) {
            prefix = sectionPrefix(bytes);
            parsed.lastHeader.insert(prefix, *line);
            continue;
        }
        if (line->equals < 0)
            continue;
        QByteArrayView key = data.sliced(line->start, line->equals - line->start);
        while (!key.isEmpty() && (key.back() == ' ' || key.back() == '\t'))
            key.chop(1);
        parsed.entries.append({prefix, prefix + unescapedName(key), *line});
    }
    std::stable_sort(parsed.entries.begin(), parsed.entries.end(),
                     [](const Entry &a, const Entry &b) { return a.section < b.section; });
    return parsed;
}

QByteArrayView rawValue(QByteArrayView data, const Entry &entry)
{
    return data.sliced(entry.line.equals + 1, entry.line.end - entry.line.equals - 1);
}

// What the reader sees: each key with the written value that counts for it.
QMap<QString, QByteArrayView> seen(QByteArrayView data, const Parsed &parsed)
{
    QMap<QString, QByteArrayView> keys;
    for (const Entry &entry : parsed.entries)
        keys.insert(entry.key, rawValue(data, entry));
    return keys;
}

int digitValue(char c, int base)
{
    if (c >= '0' && c <= '7')
        return c - '0';
    if (base == 16) {
        if (c == '8' || c == '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
    }
    return -1;
}

// The reader's text of a written value: quotes and escapes resolved, trailing spaces dropped
// from an unquoted one; nullopt for a list (a ',' outside quotes).
std::optional<QString> unescapedValue(QByteArrayView bytes)
{
    static constexpr char Escapes[][2]
        = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
           {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    QString text;
    qsizetype keep = 0; // trailing spaces before this stay
    bool inQuotes = false;
    bool quoted = false;
    qsizetype i = 0;
    auto skipSpaces = [&] {
        while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t'))
            ++i;
        keep = text.size();
    };
    auto escapedNumber = [&](int base, char16_t code) {
        for (int digit; i < bytes.size() && (digit = digitValue(bytes[i], base)) >= 0; ++i)
            code = char16_t(code * base + digit);
        text += QChar(code);
    };
    skipSpaces();
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c == '\\') {
            if (++i >= bytes.size())
                return text; // a backslash at the very end: nothing is trimmed
            const char escaped = bytes[i++];
            const auto *known = std::find_if(std::begin(Escapes), std::end(Escapes),
                                             [&](const char(&e)[2]) { return e[0] == escaped; });
            if (known != std::end(Escapes))
                text += QLatin1Char((*known)[1]);
            else if (escaped == 'x' && i < bytes.size() && digitValue(bytes[i], 16) >= 0)
                escapedNumber(16, 0);
            else if (digitValue(escaped, 8) >= 0)
                escapedNumber(8, char16_t(escaped - '0'));
            else if ((escaped == '\n' || escaped == '\r') && i < bytes.size()
                     && (bytes[i] == '\n' || bytes[i] == '\r') && bytes[i] != escaped)
                ++i;
            keep = text.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipSpaces();
        } else if (c == ',' && !inQuotes) {
            return std::nullopt;
        } else {
            qsizetype j = i + 1;
            while (j < bytes.size() && bytes[j] != '\\' && bytes[j] != '"' && bytes[j] != ',')
                ++j;
            text += QString::fromUtf8(bytes.sliced(i, j - i));
            i = j;
        }
    }
    if (!quoted) {
        qsizetype end = text.size();
        while (end > keep && (text.at(end - 1) == u' ' || text.at(end - 1) == u'\t'))
            --end;
        text.truncate(end);
    }
    return text;
}

// The text a written value stands for, or nothing when it stands for a list or another type.
QString textOf(QByteArrayView bytes)
{
    const std::optional<QString> text = unescapedValue(bytes);
    if (!text)
        return QString();
    if (!text->startsWith(u'@'))
        return *text;
    if (text->endsWith(u')')) {
        for (const auto prefix : {QLatin1StringView("@String("), QLatin1StringView("@ByteArray(")})
            if (text->startsWith(prefix))
                return text->sliced(prefix.size()).chopped(1);
        for (const auto prefix :
             {"@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point(", "@Invalid("})
            if (text->startsWith(QLatin1StringView(prefix)))
                return QString();
    }
    return text->startsWith(QLatin1StringView("@@")) ? text->sliced(1) : *text;
}

QByteArrayView body(const QByteArray &text)
{
    const QByteArrayView data(text);
    return data.startsWith(ByteOrderMark) ? data.sliced(ByteOrderMark.size()) : data;
}

QString fullKey(const QString &section, const QString &key)
{
    return section + u'/' + key;
}

// A value the reader gives back exactly as written, on a line of its own.
bool plain(QByteArrayView bytes)
{
    for (const char c : bytes) {
        if (c == '\r' || c == '\n' || c == '"' || c == ';' || c == '\\' || c == ',' || c == '\0')
            return false;
    }
    return bytes.trimmed().size() == bytes.size() && !bytes.startsWith('@');
}

// The line ending the file uses already, for a line added to it.
QByteArray endingOf(QByteArrayView data)
{
    const qsizetype at
        = std::find_if(data.begin(), data.end(), [](char c) { return c == '\n' || c == '\r'; })
          - data.begin();
    if (at >= data.size() || data[at] == '\n')
        return QByteArrayLiteral("\n");
    return at + 1 < data.size() && data[at + 1] == '\n' ? QByteArrayLiteral("\r\n")
                                                        : QByteArrayLiteral("\r");
}

// Where the physical line holding pos ends, after its line break.
qsizetype afterLineBreak(QByteArrayView data, qsizetype pos)
{
    while (pos < data.size() && data[pos] != '\n' && data[pos] != '\r')
        ++pos;
    if (pos < data.size())
        pos += data.sliced(pos).startsWith("\r\n") ? 2 : 1;
    return pos;
}

} // namespace

QString value(const QByteArray &text, const QString &section, const QString &key)
{
    const QByteArrayView data = body(text);
    const QMap<QString, QByteArrayView> keys = seen(data, parse(data));
    const auto found = keys.constFind(fullKey(section, key));
    return found == keys.cend() ? QString() : textOf(*found);
}

std::optional<QByteArray> withValue(const QByteArray &text, const QString &section,
                                    const QString &key, const QString &value)
{
    const QByteArray valueBytes = value.toUtf8();
    const QByteArray keyBytes = key.toUtf8();
    if (!plain(valueBytes) || !plain(keyBytes) || keyBytes.isEmpty() || keyBytes.contains('=')
        || keyBytes.contains('%') || keyBytes.startsWith('['))
        return std::nullopt;
    const qsizetype offset = text.size() - body(text).size();
    const QByteArrayView data = body(text);
    const Parsed parsed = parse(data);
    const QString target = fullKey(section, key);
    const QString prefix = section + u'/';

    QByteArray result = text;
    const auto last = std::find_if(parsed.entries.crbegin(), parsed.entries.crend(),
                                   [&](const Entry &entry) { return entry.key == target; });
    const QByteArray ending = endingOf(data);
    if (last != parsed.entries.crend()) {
        // The key as written, and the spaces and comment around the value, stay.
        qsizetype from = last->line.equals + 1;
        qsizetype to = last->line.end;
        while (from < to && (data[from] == ' ' || data[from] == '\t'))
            ++from;
        while (to > from && (data[to - 1] == ' ' || data[to - 1] == '\t'))
            --to;
        result.replace(offset + from, to - from, valueBytes);
    } else if (parsed.lastHeader.contains(prefix)) {
        // After the last line of the section's last part: the next header, if any, follows it.
        qsizetype end = parsed.lastHeader.value(prefix).end;
        qsizetype pos = end;
        while (const std::optional<Line> line = nextLine(data, pos)) {
            if (data[line->start] == '[')
                break;
            end = line->end;
        }
        const qsizetype at = afterLineBreak(data, end);
        const QByteArray before
            = at == data.size() && !data.isEmpty() && !data.endsWith('\n') && !data.endsWith('\r')
                  ? ending
                  : QByteArray();
        result.insert(offset + at, before + keyBytes + '=' + valueBytes + ending);
    } else {
        if (!data.isEmpty() && !data.endsWith('\n') && !data.endsWith('\r'))
            result += ending;
        if (!data.trimmed().isEmpty())
            result += ending;
        result += '[' + section.toUtf8() + ']' + ending + keyBytes + '=' + valueBytes + ending;
    }

    // Only the one value may change in what the reader sees: a file whose text would make the
    // new line mean anything else (an unclosed quote, a backslash at its very end) is left alone.
    QMap<QString, QByteArrayView> before = seen(data, parsed);
    const QByteArrayView newData = body(result);
    QMap<QString, QByteArrayView> after = seen(newData, parse(newData));
    if (!after.contains(target) || textOf(after.value(target)) != value)
        return std::nullopt;
    before.remove(target);
    after.remove(target);
    if (before != after)
        return std::nullopt;
    return result;
}

} // namespace rori::IniText
