/*
 * Tests IniText's two functions on raw INI bytes. value reads one key of a section, and withValue
 * returns the whole text with that key set, or nullopt when it declines. Each _data slot builds
 * rows of input and expected outcome, and the slot of the same name fetches them. One group checks
 * exact bytes. Another writes each text to a temporary file and compares the result with what
 * QSettings reads before and after the rewrite. The last group feeds shapes that both functions
 * must decline.
 */
#include "settings/IniText.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace rori;

class tst_IniText : public QObject
{
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void changesOnlyTheOneValue_data();
    void changesOnlyTheOneValue();
    void meansWhatQSettingsReads_data();
    void meansWhatQSettingsReads();
    void refusesWhatCouldNotBeReadBack_data();
    void refusesWhatCouldNotBeReadBack();
    void costlyShapesAreNotRead_data();
    void costlyShapesAreNotRead();
};

void tst_IniText::reads_data()
{
    // Every row here expects an engaged optional: a key that is absent or unreadable shows up as
    // an empty string, not nullopt.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("value");

    QTest::newRow("plain") << QByteArray("[Settings]\nDuration=2026-12-01\n") << "2026-12-01";
    QTest::newRow("absent") << QByteArray("[Settings]\nOther=1\n") << "";
    QTest::newRow("empty file") << QByteArray() << "";
    QTest::newRow("in another section")
        << QByteArray("[Other]\nDuration=2026-12-01\n[Settings]\n") << "";
    // A key before any header belongs to no section, so it does not count as Settings/Duration.
    QTest::newRow("before any section") << QByteArray("Duration=2026-12-01\n") << "";
    QTest::newRow("byte-order mark")
        << QByteArray("\xEF\xBB\xBF[Settings]\nDuration=2026-12-01\n") << "2026-12-01";
    QTest::newRow("comments") << QByteArray("# note\n[Settings]\n; Duration=1999-01-01\n"
                                            "#Duration=1998-01-01\nDuration=2026-12-01\n")
                              << "2026-12-01";
    QTest::newRow("CRLF") << QByteArray("[Settings]\r\nDuration=2026-12-01\r\n") << "2026-12-01";
    QTest::newRow("spaces and tabs")
        << QByteArray("  [ Settings ]  \n\tDuration =  2026-12-01 \t\n") << "2026-12-01";
    // The surrounding quotes are stripped, as QSettings does.
    QTest::newRow("quoted") << QByteArray("[Settings]\nDuration=\"2026-12-01\"\n") << "2026-12-01";
    QTest::newRow("comment after the value")
        << QByteArray("[Settings]\nDuration=2026-12-01 ; last reminder\n") << "2026-12-01";
    // The later occurrence wins, even when the section is opened again after another one.
    QTest::newRow("the last of several counts")
        << QByteArray("[Settings]\nDuration=2026-01-01\n[Other]\n[Settings]\n"
                      "Duration=2026-12-01\n")
        << "2026-12-01";
    QTest::newRow("no ending on the last line")
        << QByteArray("[Settings]\nDuration=2026-12-01") << "2026-12-01";
    // Section and key names compare case-sensitively, so neither spelling in other case matches.
    QTest::newRow("names are case-sensitive")
        << QByteArray("[settings]\nDuration=2026-01-01\n[Settings]\nduration=2026-02-01\n") << "";
    // The explicit length keeps the embedded NULs, which the char-pointer constructor would stop
    // at: 5 bytes of garbage, 11 for the header, 20 for the key line and 3 trailing NULs make 39.
    QTest::newRow("NUL bytes and garbage around it")
        << QByteArray("\x01\x02\0\xFF\n[Settings]\nDuration=2026-12-01\n\0\0\0", 39)
        << "2026-12-01";
    QTest::newRow("an unclosed section opens it all the same")
        << QByteArray("[Settings\nDuration=2026-12-01\n") << "2026-12-01";
    QTest::newRow("a comment after the section's name")
        << QByteArray("[Settings] ; last reminder\nDuration=2026-11-01\n") << "2026-11-01";
    QTest::newRow("lines ending in CR alone")
        << QByteArray("[Other]\rA=1\r[Settings]\rDuration=2026-12-01\r") << "2026-12-01";
    // The trailing backslash continues the Note line, so the Duration line becomes part of Note's
    // value and no Duration key exists.
    QTest::newRow("a continued line hides what follows")
        << QByteArray("[Settings]\nNote=first\\\nDuration=2026-12-01\n") << "";
    // Percent escapes in names are decoded before comparing, so these names match.
    QTest::newRow("an escaped name")
        << QByteArray("[Set%74ings]\nDur%61tion=2026-12-01\n") << "2026-12-01";
    // A comma makes the value a list, and a list counts as no text, so the row expects an empty
    // string.
    QTest::newRow("a list is no text") << QByteArray("[Settings]\nDuration=2026,12\n") << "";
}

void tst_IniText::reads()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, value);
    QCOMPARE(IniText::value(text, "Settings", "Duration"), std::optional(value));
}

void tst_IniText::changesOnlyTheOneValue_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("empty file") << QByteArray() << QByteArray("[Settings]\nDuration=2026-12-13\n");
    QTest::newRow("the value replaced") << QByteArray("[Settings]\nDuration=2026-01-01\n")
                                        << QByteArray("[Settings]\nDuration=2026-12-13\n");
    // Only the value's bytes change. The spacing around '=', the trailing comment, other sections
    // and the byte-order mark stay as they were.
    QTest::newRow("byte-order mark, comments and other sections stay")
        << QByteArray("\xEF\xBB\xBF# mine\n[Window]\nLeft=10\n\n[Settings]\n; why\n"
                      "Duration = 2026-01-01 ; old\nZoom=2\n")
        << QByteArray("\xEF\xBB\xBF# mine\n[Window]\nLeft=10\n\n[Settings]\n; why\n"
                      "Duration = 2026-12-13 ; old\nZoom=2\n");
    QTest::newRow("CRLF stays CRLF")
        << QByteArray("[Settings]\r\nDuration=2026-01-01\r\n[Other]\r\nA=1\r\n")
        << QByteArray("[Settings]\r\nDuration=2026-12-13\r\n[Other]\r\nA=1\r\n");
    // A missing key is inserted directly after its section's header line, not at the end of the
    // section.
    QTest::newRow("added under its section's header")
        << QByteArray("[Settings]\nZoom=2\n; end\n[Other]\nA=1\n")
        << QByteArray("[Settings]\nDuration=2026-12-13\nZoom=2\n; end\n[Other]\nA=1\n");
    // A header on the last line, with no line ending, first gets the file's CRLF ending, and then
    // the new key follows it.
    QTest::newRow("added under a header on the last line, without ending")
        << QByteArray("[Other]\r\nA=1\r\n[Settings]")
        << QByteArray("[Other]\r\nA=1\r\n[Settings]\r\nDuration=2026-12-13\r\n");
    // A new section is appended after one blank line, and the unterminated last line gets an
    // ending first.
    QTest::newRow("a new section at the end")
        << QByteArray("[Other]\r\nA=1")
        << QByteArray("[Other]\r\nA=1\r\n\r\n[Settings]\r\nDuration=2026-12-13\r\n");
    // Only the last occurrence is rewritten, which matches value reading the last one.
    QTest::newRow("the last of several is the one changed")
        << QByteArray("[Settings]\nDuration=2026-01-01\n[Settings]\nDuration=2026-02-01\n")
        << QByteArray("[Settings]\nDuration=2026-01-01\n[Settings]\nDuration=2026-12-13\n");
    // Malformed lines are kept byte for byte, and the key goes into a new section appended at the
    // end.
    QTest::newRow("lines that make no sense stay")
        << QByteArray("[Settings\n=\n\\\n[[[]]\n")
        << QByteArray("[Settings\n=\n\\\n[[[]]\n\n[Settings]\nDuration=2026-12-13\n");
    QTest::newRow("a comment after the section's name")
        << QByteArray("[Other] ; mine\nDuration=5000\n[Settings] ; last reminder\n"
                      "Duration=2026-11-01\n")
        << QByteArray("[Other] ; mine\nDuration=5000\n[Settings] ; last reminder\n"
                      "Duration=2026-12-13\n");
    // Endings made of a bare CR are detected and reused for the inserted line.
    QTest::newRow("CR alone stays CR alone")
        << QByteArray("[Settings]\rZoom=2\r[Other]\rA=1\r")
        << QByteArray("[Settings]\rDuration=2026-12-13\rZoom=2\r[Other]\rA=1\r");
}

void tst_IniText::changesOnlyTheOneValue()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    const std::optional<QByteArray> written
        = IniText::withValue(before, "Settings", "Duration", "2026-12-13");
    QVERIFY(written);
    QCOMPARE(*written, after);
    // Besides the exact bytes, the rewritten text must read back through value as the new date.
    QCOMPARE(IniText::value(*written, "Settings", "Duration"), QString("2026-12-13"));
}

namespace {

// Every key Qt's own INI reader sees in the text, with its value, and under "date" the value
// it gives when asked for Settings/Duration by name.
QVariantMap readByQSettings(const QByteArray &text, const QString &name)
{
    // The folder and its file are removed when this function returns. The name argument keeps the
    // before and after files apart.
    QTemporaryDir folder;
    const QString path = folder.filePath(name + QLatin1StringView(".ini"));
    QFile file(path);
    // A failed write returns only an error entry, which cannot equal the map of a real read.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {{QStringLiteral("error"), true}};
    file.close();
    QSettings settings(path, QSettings::IniFormat);
    QVariantMap keys;
    // The date is read by its full key before the keys are listed, and it is stored apart under
    // "date" so the test can take it out.
    const QVariant date = settings.value(QStringLiteral("Settings/Duration"));
    for (const QString &key : settings.allKeys())
        keys.insert(key, settings.value(key));
    keys.insert(QStringLiteral("date"), date);
    return keys;
}

} // namespace

// Each file read by QSettings before and after the rewrite: the date it reads is the one read
// here, and after the rewrite it sees the new date and every other key unchanged.
void tst_IniText::meansWhatQSettingsReads_data()
{
    QTest::addColumn<QByteArray>("text");
    // The number of [Settings] headers after the rewrite; -1: the file is not rewritten.
    QTest::addColumn<int>("headers");

    // A Duration under another section must not be touched, so the rewrite adds one new Settings
    // header.
    QTest::newRow("another section's header with a comment")
        << QByteArray("[Other] ; mine\nDuration=5000\n") << 1;
    QTest::newRow("its own header with a comment")
        << QByteArray("[Settings] ; last reminder\nDuration=2026-11-01\n") << 1;
    QTest::newRow("a continued line")
        << QByteArray("[Settings]\nNote=first\\\nDuration=2026-11-01\n"
                      "Zoom=2\n")
        << 1;
    QTest::newRow("CR alone") << QByteArray("[Other]\rA=1\r[Settings]\rZoom=2\r") << 1;
    QTest::newRow("CR alone, no section") << QByteArray("[Other]\rA=1\r") << 1;
    QTest::newRow("byte-order mark, comments, CRLF")
        << QByteArray("\xEF\xBB\xBF# mine\r\n[Window]\r\nLeft=10\r\n\r\n[Settings]\r\n; why\r\n"
                      "Duration=\r\nZoom=2\r\n")
        << 1;
    QTest::newRow("a quoted value over two lines")
        << QByteArray("[Settings]\nNote=\"a\nDuration=b\"\nZoom=1\n") << 1;
    QTest::newRow("escaped names")
        << QByteArray("[Set%74ings]\nDur%61tion=2026-01-01\n[Other]\nA=%41\n") << 1;
    // QSettings reads this General-section key as Settings/Duration, and withValue declines such
    // texts, hence -1.
    QTest::newRow("the key from the General section")
        << QByteArray("Settings\\Duration=2026-01-01\n[Other]\nA=1\n") << -1;
    QTest::newRow("General and the section")
        << QByteArray("[General]\nSettings\\Duration=2026-01-01\n[Settings]\nDuration=2026-02-01\n")
        << -1;
    // The section appears twice. Both headers are kept, and only one part takes the key.
    QTest::newRow("two parts of the section")
        << QByteArray("[Settings]\nZoom=1\n[Other]\nA=1\n[Settings]\nB=2 ; two\n[Last]\nC=3") << 2;
    QTest::newRow("a value with a comment")
        << QByteArray("[Settings]\nDuration=2026-01-01 ; old\n") << 1;
    QTest::newRow("a list where the date was")
        << QByteArray("[Settings]\nDuration=a, b\nX=1\n") << 1;
    QTest::newRow("lines that make no sense")
        << QByteArray("[Settings\n=\n\\\n[[[]]\nDuration=2026-01-01%\n\\\n") << 1;
    // The form-feed line is kept, and the rewrite still ends up with a second Settings header, as
    // the count of 2 shows.
    QTest::newRow("a form feed before the section's header")
        << QByteArray("[Other]\nDuration=5000\n\f[Settings]\nDuration=x\n") << 2;
    QTest::newRow("a vertical tab before the header")
        << QByteArray("[Other]\nA=1\n\v[Settings]\nDuration=2026-01-01\n") << 2;
    QTest::newRow("a form feed and a vertical tab between a key and '='")
        << QByteArray("[Settings]\nDuration\f=2026-01-01\nZoom\v=2\n") << 1;
    // As with the form feed, the header behind the second mark stays and another header is added.
    QTest::newRow("two byte-order marks")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF[Settings]\nDuration=2026-01-01\nZoom=2\n") << 2;
    QTest::newRow("invalid UTF-8 in names and values")
        << QByteArray("[S\xFF]\nK\xC3=\xE2\x82\n[Settings]\nDuration=\xC0\xAF\n") << 1;
    QTest::newRow("an unclosed quote at the end") << QByteArray("[Settings]\nA=\"open\n") << 1;
    // An unclosed quote before any header leads withValue to decline the text.
    QTest::newRow("an unclosed quote before any section") << QByteArray("A=\"open\n") << -1;
    QTest::newRow("a backslash at the very end") << QByteArray("[Settings]\nA=1\\") << 1;
}

void tst_IniText::meansWhatQSettingsReads()
{
    QFETCH(QByteArray, text);
    QFETCH(int, headers);
    QVariantMap before = readByQSettings(text, QStringLiteral("before"));
    const QVariant date = before.take(QStringLiteral("date"));
    // value must agree with QSettings whenever QSettings gives a string. A list or a missing key
    // must come out as an empty string.
    QCOMPARE(IniText::value(text, "Settings", "Duration"),
             date.typeId() == QMetaType::QString ? date.toString() : QString());

    const std::optional<QByteArray> written
        = IniText::withValue(text, "Settings", "Duration", "2026-12-13");
    // withValue returns a text exactly when the row expects a header count, and declines when the
    // count is -1.
    QCOMPARE(written.has_value(), headers >= 0);
    if (!written)
        return;
    QVariantMap after = readByQSettings(*written, QStringLiteral("after"));
    QCOMPARE(after.take(QStringLiteral("date")), QVariant(QStringLiteral("2026-12-13")));
    QCOMPARE(after.take(QStringLiteral("Settings/Duration")),
             QVariant(QStringLiteral("2026-12-13")));
    // Both maps lose their Duration entry, so the remaining comparison shows that every other key
    // and value survived unchanged.
    before.remove(QStringLiteral("Settings/Duration"));
    QCOMPARE(after, before);
    // This counts every occurrence of "[Settings", so unclosed headers count as well.
    QCOMPARE(written->count("[Settings"), headers);
}

void tst_IniText::refusesWhatCouldNotBeReadBack_data()
{
    // Each value contains something that would not come back as the same string. For example, the
    // first line feed would end the line and open another section, and a comma would make the
    // value a list. withValue must therefore return nullopt.
    QTest::addColumn<QString>("value");
    QTest::newRow("line feed") << "2026\n[Other]";
    QTest::newRow("line feed and a key") << "2026\nZoom=3";
    QTest::newRow("carriage return") << "2026\r";
    QTest::newRow("semicolon") << "a;b";
    QTest::newRow("quote") << "\"a";
    QTest::newRow("leading space") << " 2026-12-13";
    QTest::newRow("backslash") << "2026\\12";
    QTest::newRow("comma") << "2026,12";
}

void tst_IniText::refusesWhatCouldNotBeReadBack()
{
    QFETCH(QString, value);
    QCOMPARE(IniText::withValue("[Settings]\nDuration=2026-01-01\n", "Settings", "Duration", value),
             std::nullopt);
}

// Files QSettings would read only at a great cost are not handed to it at all: each key carries
// its section's whole name, so memory and time grow with their product.
void tst_IniText::costlyShapesAreNotRead_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("read");

    // The name of 65,536 bytes times 10,000 keys gives 655,360,000 bytes of key names, if each key
    // carries its section's name.
    QByteArray longSection = '[' + QByteArray(65536, 's') + "]\n";
    for (int i = 0; i < 10000; ++i)
        longSection += 'k' + QByteArray::number(i) + "=\n";
    QTest::newRow("a 65,536-byte section name over 10,000 keys") << longSection << false;
    QByteArray unclosed = "[Settings\n";
    // 2,000 lines of more than 2,000 bytes each make over 4 MB under a header that never closes.
    for (int i = 0; i < 2000; ++i)
        unclosed += 'k' + QByteArray::number(i) + "=" + QByteArray(2000, 'v') + '\n';
    QTest::newRow("an unclosed header over 2,000 long lines") << unclosed << false;
    // The 13 bytes of header and key plus 1,048,564 bytes of value total 1,048,577, one byte over
    // 1,048,576.
    QTest::newRow("one byte over a mebibyte")
        << QByteArray("[Settings]\nA=" + QByteArray(1024 * 1024 - 12, 'x')) << false;
    // 11 + 3 × 20,000 = 60,011 bytes is far under a mebibyte, so this row is refused for its key
    // count, not its size.
    QTest::newRow("20,000 keys") << QByteArray("[Settings]\n") + QByteArray("k=\n").repeated(20000)
                                 << false;
    // 13 + 524,288 = 524,301 bytes, which must be accepted.
    QTest::newRow("half a mebibyte in one value")
        << QByteArray("[Settings]\nA=" + QByteArray(512 * 1024, 'x')) << true;
    // 1,000 copies of 1,007 bytes make 1,007,000 bytes, and 1,000 names of 1,000 bytes times one
    // key each must still be read.
    QTest::newRow("1,000 sections of 1,000-byte names, a key each")
        << ("[" + QByteArray(1000, 'n') + "]\nk=1\n").repeated(1000) << true;
}

void tst_IniText::costlyShapesAreNotRead()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, read);
    // Both functions must agree: nullopt for a declined text, and an engaged result otherwise,
    // even though no Duration exists in the accepted rows.
    QCOMPARE(IniText::value(text, "Settings", "Duration").has_value(), read);
    QCOMPARE(IniText::withValue(text, "Settings", "Duration", "2026-12-13").has_value(), read);
}

// This main runs the tests without creating an application object.
QTEST_APPLESS_MAIN(tst_IniText)
#include "tst_ini_text.moc"
