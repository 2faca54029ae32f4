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

// What QSettings reads in a text: the key asked for by name first, as the program reads it,
// then every key, as a list of them finds them. Where a key of the General section spells the
// same name, QSettings gives one value or the other depending on which is asked first.
struct Reading
{
    QVariant asked;
    QVariantMap keys;
};

// QSettings needs a path, and keeps what it read of a file under its path for later readers,
// told apart from a changed file by size and modification time alone. Each copy gets a time
// of its own, so an earlier copy at the same path never passes for a later one.
std::atomic<qint64> copiesMade = 0;

// QSettings reading a private copy of the text: a file in memory that no other process can
// reach, named by this process's view of its descriptor. Every key is listed only when asked
// for: the date alone is read at every start. nullopt when the text is not readable or the copy
// cannot be made.
std::optional<Reading> read(QByteArrayView text, const QString &name, bool everyKey)
{
    if (!readable(text))
        return std::nullopt;
    const int fd = ::memfd_create("settings", MFD_CLOEXEC);
    const qint64 copy = ++copiesMade;
    const timespec times[2] = {{time_t(copy), 0}, {time_t(copy), 0}};
    const QString path = QStringLiteral("/proc/self/fd/%1").arg(fd);
    std::optional<Reading> reading;
    if (fd >= 0 && ::write(fd, text.data(), size_t(text.size())) == text.size()
        && ::futimens(fd, times) == 0 && QFile::exists(path)) {
        const QSettings settings(path, QSettings::IniFormat);
        reading = Reading{settings.value(name), {}};
        for (const QString &key : everyKey ? settings.allKeys() : QStringList())
            reading->keys.insert(key, settings.value(key));
    }
    if (fd >= 0)
        ::close(fd);
    return reading;
}

// One edit of the text: length bytes at `at` replaced by `text`.
struct Edit
{
    qsizetype at;
    qsizetype length;
    QByteArray text;
};

// Space within a line, as a text editor shows it.
constexpr bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\f' || c == '\v';
}

// The edits to try, most likely first: the key's value rewritten on the last lines that name
// it, the key added under the last headers that name the section, the section added at the end.
// Lines are as a text editor shows them. Each edit is tried on QSettings; how many is bounded,
// as each try reads the whole text.
std::vector<Edit> edits(QByteArrayView data, const QByteArray &section, const QByteArray &key,
                        const QByteArray &value)
{
    const qsizetype firstBreak = data.indexOf('\n');
    const qsizetype firstReturn = data.indexOf('\r');
    QByteArray ending("\n");
    if (firstReturn >= 0 && (firstBreak < 0 || firstReturn < firstBreak))
        ending = data.sliced(firstReturn).startsWith("\r\n") ? "\r\n" : "\r";
    const QByteArray header = '[' + section + ']';
    const QByteArray entry = key + '=' + value;
    std::deque<Edit> rewrites;
    std::deque<Edit> additions;
    for (qsizetype start = 0; start < data.size();) {
        qsizetype end = start;
        while (end < data.size() && data[end] != '\n' && data[end] != '\r')
            ++end;
        const qsizetype next = end + (data.sliced(end).startsWith("\r\n") ? 2 : end < data.size());
        qsizetype at = start;
        while (at < end && isBlank(data[at]))
            ++at;
        const QByteArrayView line = data.sliced(at, end - at);
        start = next;
        if (line.startsWith(header)) {
            // Under the header, ended as the header is; a header on the last line, without a
            // line break of its own, gets the file's.
            additions.push_front({next, 0,
                                  next == end
                                      ? ending + entry + ending
                                      : entry + data.sliced(end, next - end).toByteArray()});
            if (additions.size() > 2)
                additions.pop_back();
            continue;
        }
        if (!line.startsWith(key))
            continue;
        for (at += key.size(); at < end && isBlank(data[at]);)
            ++at;
        if (at == end || data[at] != '=')
            continue;
        // The value alone: the spaces around it and a comment after it stay.
        for (++at; at < end && isBlank(data[at]);)
            ++at;
        qsizetype valueEnd = at;
        while (valueEnd < end && data[valueEnd] != ';')
            ++valueEnd;
        while (valueEnd > at && isBlank(data[valueEnd - 1]))
            --valueEnd;
        rewrites.push_front({at, valueEnd - at, value});
        if (rewrites.size() > 3)
            rewrites.pop_back();
    }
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
        if (text[i] == '=') {
            ++equals;
        } else if (text[i] == '[') {
            ++marks;
            open = open < 0 ? i : open;
        } else if (text[i] == ']' && open >= 0) {
            longestName = qMax(longestName, i - open);
            open = -1;
        }
    }
    if (open >= 0)
        longestName = qMax(longestName, text.size() - open);
    return marks + equals <= MostMarks && equals * longestName <= MostNameCost;
}

std::optional<QString> value(QByteArrayView text, const QString &section, const QString &key)
{
    const std::optional<Reading> reading = read(text, section + u'/' + key, false);
    if (!reading)
        return std::nullopt;
    return reading->asked.typeId() == QMetaType::QString ? reading->asked.toString() : QString();
}

std::optional<QByteArray> withValue(QByteArrayView text, const QString &section, const QString &key,
                                    const QString &value)
{
    const QString name = section + u'/' + key;
    std::optional<Reading> before = read(text, name, true);
    if (!before)
        return std::nullopt;
    // Whichever way QSettings is asked, it finds the new value, and every other key as it was.
    before->keys.insert(name, value);
    for (const Edit &edit : edits(text, section.toUtf8(), key.toUtf8(), value.toUtf8())) {
        QByteArray candidate = text.toByteArray();
        candidate.replace(edit.at, edit.length, edit.text);
        const std::optional<Reading> after = read(candidate, name, true);
        if (after && after->asked == QVariant(value) && after->keys == before->keys)
            return candidate;
    }
    return std::nullopt;
}

} // namespace rori::IniText
