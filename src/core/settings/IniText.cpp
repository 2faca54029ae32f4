#include "IniText.h"

#include <QFile>
#include <QSettings>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <deque>
#include <vector>

namespace rori::IniText {

namespace {

// The bounds of readable(): '[' and '=' are the bytes that can start a section or make a key,
// and a key's name can be no longer than the span from a '[' to the next ']'. Within them
// QSettings reads any text in a few milliseconds and a few megabytes.
constexpr qsizetype MostMarks = 16 * 1024;
constexpr qsizetype MostNameCost = 4 * 1024 * 1024;

// QSettings needs a path, and keeps what it read of a file under its path for later readers,
// told apart from a changed file by size and modification time alone. Each copy gets a time
// of its own, so an earlier copy at the same path never passes for a later one.
std::atomic<qint64> copiesMade = 0;

// Runs read with a QSettings reading a private copy of the text: a file in memory that no other
// process can reach, named by this process's view of its descriptor. False when the copy
// cannot be made.
template <typename Read> bool readCopy(QByteArrayView text, Read read)
{
    const int fd = ::memfd_create("settings", MFD_CLOEXEC);
    if (fd < 0)
        return false;
    bool copied = true;
    for (qsizetype done = 0; copied && done < text.size();) {
        const ssize_t written = ::write(fd, text.data() + done, size_t(text.size() - done));
        copied = written > 0;
        done += qMax<ssize_t>(written, 0);
    }
    const qint64 copy = ++copiesMade;
    const timespec times[2] = {{time_t(copy), 0}, {time_t(copy), 0}};
    const QString path = QStringLiteral("/proc/self/fd/%1").arg(fd);
    copied = copied && ::futimens(fd, times) == 0 && QFile::exists(path);
    if (copied) {
        const QSettings settings(path, QSettings::IniFormat);
        read(settings);
    }
    ::close(fd);
    return copied;
}

constexpr bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// A line of the text as a text editor shows it: [start, end), and the start of the next one.
struct Line
{
    qsizetype start;
    qsizetype end;
    qsizetype next;
};

template <typename Visit> void forEachLine(QByteArrayView data, Visit visit)
{
    for (qsizetype start = 0; start < data.size();) {
        qsizetype end = start;
        while (end < data.size() && data[end] != '\n' && data[end] != '\r')
            ++end;
        qsizetype next = end;
        if (next < data.size())
            next += data.sliced(next).startsWith("\r\n") ? 2 : 1;
        visit(Line{start, end, next});
        start = next;
    }
}

// The line's text from its first non-blank byte.
QByteArrayView content(QByteArrayView data, const Line &line)
{
    qsizetype start = line.start;
    while (start < line.end && isBlank(data[start]))
        ++start;
    return data.sliced(start, line.end - start);
}

// One edit of the text: length bytes at `at` replaced by `text`.
struct Edit
{
    qsizetype at;
    qsizetype length;
    QByteArray text;
};

// The line break the file uses already, for a line added to it.
QByteArray endingOf(QByteArrayView data)
{
    const qsizetype at = data.indexOf('\n');
    const qsizetype cr = data.indexOf('\r');
    if (cr >= 0 && (at < 0 || cr < at))
        return data.sliced(cr).startsWith("\r\n") ? QByteArray("\r\n") : QByteArray("\r");
    return QByteArray("\n");
}

// The edits to try, most likely first: the key's value rewritten on the last lines that name
// it, the key added under the last headers that name the section, the section added at the end.
// Each is tried on QSettings; how many is bounded, as each try reads the whole text.
std::vector<Edit> edits(QByteArrayView data, const QByteArray &section, const QByteArray &key,
                        const QByteArray &value)
{
    constexpr std::size_t MostRewrites = 3;
    constexpr std::size_t MostAdditions = 2;
    const QByteArray ending = endingOf(data);
    const QByteArray header = '[' + section + ']';
    const QByteArray entry = key + '=' + value;
    std::deque<Edit> rewrites;
    std::deque<Edit> additions;
    forEachLine(data, [&](const Line &line) {
        const QByteArrayView text = content(data, line);
        if (text.startsWith(header)) {
            // Under the header, ended as the header is; a header without a line break of its
            // own, on the last line, gets the file's.
            const QByteArray lineBreak = data.sliced(line.end, line.next - line.end).toByteArray();
            additions.push_front(
                {line.next, 0, lineBreak.isEmpty() ? ending + entry + ending : entry + lineBreak});
            if (additions.size() > MostAdditions)
                additions.pop_back();
            return;
        }
        if (!text.startsWith(key))
            return;
        qsizetype at = line.end - text.size() + key.size();
        while (at < line.end && isBlank(data[at]))
            ++at;
        if (at == line.end || data[at] != '=')
            return;
        // The value alone: the spaces around it and a comment after it stay.
        ++at;
        while (at < line.end && isBlank(data[at]))
            ++at;
        qsizetype end = at;
        while (end < line.end && data[end] != ';')
            ++end;
        while (end > at && isBlank(data[end - 1]))
            --end;
        rewrites.push_front({at, end - at, value});
        if (rewrites.size() > MostRewrites)
            rewrites.pop_back();
    });
    QByteArray newSection = header + ending + entry + ending;
    if (!data.trimmed().isEmpty())
        newSection.prepend(ending);
    if (!data.isEmpty() && !data.endsWith('\n') && !data.endsWith('\r'))
        newSection.prepend(ending);

    std::vector<Edit> all(rewrites.begin(), rewrites.end());
    all.insert(all.end(), additions.begin(), additions.end());
    all.push_back({data.size(), 0, newSection});
    return all;
}

} // namespace

bool readable(QByteArrayView text)
{
    if (text.size() > LargestFile)
        return false;
    qsizetype marks = 0;
    qsizetype equals = 0;
    qsizetype longestName = 0;
    qsizetype open = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        switch (text[i]) {
        case '=':
            ++equals;
            break;
        case '[':
            ++marks;
            if (open < 0)
                open = i;
            break;
        case ']':
            if (open >= 0)
                longestName = qMax(longestName, i - open);
            open = -1;
            break;
        default:
            break;
        }
    }
    if (open >= 0)
        longestName = qMax(longestName, text.size() - open);
    return marks + equals <= MostMarks && equals * longestName <= MostNameCost;
}

std::optional<QVariantMap> keys(QByteArrayView text)
{
    if (!readable(text))
        return std::nullopt;
    QVariantMap keys;
    const bool read = readCopy(text, [&](const QSettings &settings) {
        for (const QString &key : settings.allKeys())
            keys.insert(key, settings.value(key));
    });
    return read ? std::optional(keys) : std::nullopt;
}

std::optional<QString> value(QByteArrayView text, const QString &section, const QString &key)
{
    if (!readable(text))
        return std::nullopt;
    QVariant found;
    if (!readCopy(text,
                  [&](const QSettings &settings) { found = settings.value(section + u'/' + key); }))
        return std::nullopt;
    return found.typeId() == QMetaType::QString ? found.toString() : QString();
}

std::optional<QByteArray> withValue(QByteArrayView text, const QString &section, const QString &key,
                                    const QString &value)
{
    std::optional<QVariantMap> expected = keys(text);
    if (!expected)
        return std::nullopt;
    const QString name = section + u'/' + key;
    expected->insert(name, value);
    for (const Edit &edit : edits(text, section.toUtf8(), key.toUtf8(), value.toUtf8())) {
        QByteArray candidate = text.toByteArray();
        candidate.replace(edit.at, edit.length, edit.text);
        // The key asked for by name first, as the program reads it, then every key, as a list
        // of them finds them: where a key of the General section spells the same name,
        // QSettings gives one value or the other depending on which is asked first, and both
        // must be the new one.
        QVariantMap found;
        QVariant asked;
        if (readable(candidate)
            && readCopy(candidate,
                        [&](const QSettings &settings) {
                            asked = settings.value(name);
                            for (const QString &each : settings.allKeys())
                                found.insert(each, settings.value(each));
                        })
            && found == *expected && asked == QVariant(value))
            return candidate;
    }
    return std::nullopt;
}

} // namespace rori::IniText
