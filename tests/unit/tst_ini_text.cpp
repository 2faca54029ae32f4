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
};

void tst_IniText::reads_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("value");

    QTest::newRow("plain") << QByteArray("[Settings]\nDuration=2026-12-01\n") << "2026-12-01";
    QTest::newRow("absent") << QByteArray("[Settings]\nOther=1\n") << "";
    QTest::newRow("empty file") << QByteArray() << "";
    QTest::newRow("in another section")
        << QByteArray("[Other]\nDuration=2026-12-01\n[Settings]\n") << "";
    QTest::newRow("before any section") << QByteArray("Duration=2026-12-01\n") << "";
    QTest::newRow("byte-order mark")
        << QByteArray("\xEF\xBB\xBF[Settings]\nDuration=2026-12-01\n") << "2026-12-01";
    QTest::newRow("comments") << QByteArray("# note\n[Settings]\n; Duration=1999-01-01\n"
                                            "#Duration=1998-01-01\nDuration=2026-12-01\n")
                              << "2026-12-01";
    QTest::newRow("CRLF") << QByteArray("[Settings]\r\nDuration=2026-12-01\r\n") << "2026-12-01";
    QTest::newRow("spaces and tabs")
        << QByteArray("  [ Settings ]  \n\tDuration =  2026-12-01 \t\n") << "2026-12-01";
    QTest::newRow("quoted") << QByteArray("[Settings]\nDuration=\"2026-12-01\"\n") << "2026-12-01";
    QTest::newRow("comment after the value")
        << QByteArray("[Settings]\nDuration=2026-12-01 ; last reminder\n") << "2026-12-01";
    QTest::newRow("the last of several counts")
        << QByteArray("[Settings]\nDuration=2026-01-01\n[Other]\n[Settings]\n"
                      "Duration=2026-12-01\n")
        << "2026-12-01";
    QTest::newRow("no ending on the last line")
        << QByteArray("[Settings]\nDuration=2026-12-01") << "2026-12-01";
    QTest::newRow("names are case-sensitive")
        << QByteArray("[settings]\nDuration=2026-01-01\n[Settings]\nduration=2026-02-01\n") << "";
    QTest::newRow("NUL bytes and garbage around it")
        << QByteArray("\x01\x02\0\xFF\n[Settings]\nDuration=2026-12-01\n\0\0\0", 39)
        << "2026-12-01";
    QTest::newRow("an unclosed section opens it all the same")
        << QByteArray("[Settings\nDuration=2026-12-01\n") << "2026-12-01";
    QTest::newRow("a comment after the section's name")
        << QByteArray("[Settings] ; last reminder\nDuration=2026-11-01\n") << "2026-11-01";
    QTest::newRow("lines ending in CR alone")
        << QByteArray("[Other]\rA=1\r[Settings]\rDuration=2026-12-01\r") << "2026-12-01";
    QTest::newRow("a continued line hides what follows")
        << QByteArray("[Settings]\nNote=first\\\nDuration=2026-12-01\n") << "";
    QTest::newRow("an escaped name")
        << QByteArray("[Set%74ings]\nDur%61tion=2026-12-01\n") << "2026-12-01";
    QTest::newRow("a list is no text") << QByteArray("[Settings]\nDuration=2026,12\n") << "";
}

void tst_IniText::reads()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, value);
    QCOMPARE(IniText::value(text, "Settings", "Duration"), value);
}

void tst_IniText::changesOnlyTheOneValue_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("empty file") << QByteArray() << QByteArray("[Settings]\nDuration=2026-12-13\n");
    QTest::newRow("the value replaced") << QByteArray("[Settings]\nDuration=2026-01-01\n")
                                        << QByteArray("[Settings]\nDuration=2026-12-13\n");
    QTest::newRow("byte-order mark, comments and other sections stay")
        << QByteArray("\xEF\xBB\xBF# mine\n[Window]\nLeft=10\n\n[Settings]\n; why\n"
                      "Duration = 2026-01-01 ; old\nZoom=2\n")
        << QByteArray("\xEF\xBB\xBF# mine\n[Window]\nLeft=10\n\n[Settings]\n; why\n"
                      "Duration = 2026-12-13 ; old\nZoom=2\n");
    QTest::newRow("CRLF stays CRLF")
        << QByteArray("[Settings]\r\nDuration=2026-01-01\r\n[Other]\r\nA=1\r\n")
        << QByteArray("[Settings]\r\nDuration=2026-12-13\r\n[Other]\r\nA=1\r\n");
    QTest::newRow("added to its section")
        << QByteArray("[Settings]\nZoom=2\n; end\n[Other]\nA=1\n")
        << QByteArray("[Settings]\nZoom=2\nDuration=2026-12-13\n; end\n[Other]\nA=1\n");
    QTest::newRow("added after a last line without ending")
        << QByteArray("[Settings]\nZoom=2")
        << QByteArray("[Settings]\nZoom=2\nDuration=2026-12-13\n");
    QTest::newRow("a new section at the end")
        << QByteArray("[Other]\r\nA=1")
        << QByteArray("[Other]\r\nA=1\r\n\r\n[Settings]\r\nDuration=2026-12-13\r\n");
    QTest::newRow("the last of several is the one changed")
        << QByteArray("[Settings]\nDuration=2026-01-01\n[Settings]\nDuration=2026-02-01\n")
        << QByteArray("[Settings]\nDuration=2026-01-01\n[Settings]\nDuration=2026-12-13\n");
    QTest::newRow("lines that make no sense stay")
        << QByteArray("[Settings\n=\n\\\n[[[]]\n")
        << QByteArray("[Settings\n=\n\\\n[[[]]\nDuration=2026-12-13\n");
    QTest::newRow("a comment after the section's name")
        << QByteArray("[Other] ; mine\nDuration=5000\n[Settings] ; last reminder\n"
                      "Duration=2026-11-01\n")
        << QByteArray("[Other] ; mine\nDuration=5000\n[Settings] ; last reminder\n"
                      "Duration=2026-12-13\n");
    QTest::newRow("CR alone stays CR alone")
        << QByteArray("[Settings]\rZoom=2\r[Other]\rA=1\r")
        << QByteArray("[Settings]\rZoom=2\rDuration=2026-12-13\r[Other]\rA=1\r");
}

void tst_IniText::changesOnlyTheOneValue()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    const std::optional<QByteArray> written
        = IniText::withValue(before, "Settings", "Duration", "2026-12-13");
    QVERIFY(written);
    QCOMPARE(*written, after);
    QCOMPARE(IniText::value(*written, "Settings", "Duration"), QString("2026-12-13"));
}

namespace {

// Every key Qt's own INI reader sees in the text, with its value.
QVariantMap readByQSettings(const QByteArray &text, const QString &name)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(name + QLatin1StringView(".ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {{QStringLiteral("error"), true}};
    file.close();
    QSettings settings(path, QSettings::IniFormat);
    QVariantMap keys;
    for (const QString &key : settings.allKeys())
        keys.insert(key, settings.value(key));
    return keys;
}

} // namespace

// Each file read by QSettings before and after the rewrite: the date it reads is the one read
// here, and after the rewrite it sees the new date and every other key unchanged.
void tst_IniText::meansWhatQSettingsReads_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("rewritten");

    QTest::newRow("another section's header with a comment")
        << QByteArray("[Other] ; mine\nDuration=5000\n") << true;
    QTest::newRow("its own header with a comment")
        << QByteArray("[Settings] ; last reminder\nDuration=2026-11-01\n") << true;
    QTest::newRow("a continued line")
        << QByteArray("[Settings]\nNote=first\\\nDuration=2026-11-01\n"
                      "Zoom=2\n")
        << true;
    QTest::newRow("CR alone") << QByteArray("[Other]\rA=1\r[Settings]\rZoom=2\r") << true;
    QTest::newRow("CR alone, no section") << QByteArray("[Other]\rA=1\r") << true;
    QTest::newRow("byte-order mark, comments, CRLF")
        << QByteArray("\xEF\xBB\xBF# mine\r\n[Window]\r\nLeft=10\r\n\r\n[Settings]\r\n; why\r\n"
                      "Duration=\r\nZoom=2\r\n")
        << true;
    QTest::newRow("a quoted value over two lines")
        << QByteArray("[Settings]\nNote=\"a\nDuration=b\"\nZoom=1\n") << true;
    QTest::newRow("escaped names")
        << QByteArray("[Set%74ings]\nDur%61tion=2026-01-01\n[Other]\nA=%41\n") << true;
    QTest::newRow("the key from the General section")
        << QByteArray("Settings\\Duration=2026-01-01\n[Other]\nA=1\n") << true;
    QTest::newRow("General and the section")
        << QByteArray("[General]\nSettings\\Duration=2026-01-01\n[Settings]\nDuration=2026-02-01\n")
        << true;
    QTest::newRow("two parts of the section")
        << QByteArray("[Settings]\nZoom=1\n[Other]\nA=1\n[Settings]\nB=2 ; two\n[Last]\nC=3")
        << true;
    QTest::newRow("a value with a comment")
        << QByteArray("[Settings]\nDuration=2026-01-01 ; old\n") << true;
    QTest::newRow("a list where the date was")
        << QByteArray("[Settings]\nDuration=a, b\nX=1\n") << true;
    QTest::newRow("lines that make no sense")
        << QByteArray("[Settings\n=\n\\\n[[[]]\nDuration=2026-01-01%\n\\\n") << true;
    QTest::newRow("an unclosed quote at the end") << QByteArray("[Settings]\nA=\"open\n") << false;
    QTest::newRow("a backslash at the very end") << QByteArray("[Settings]\nA=1\\") << false;
}

void tst_IniText::meansWhatQSettingsReads()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, rewritten);
    QVariantMap before = readByQSettings(text, QStringLiteral("before"));
    QCOMPARE(IniText::value(text, "Settings", "Duration"),
             before.value(QStringLiteral("Settings/Duration")).toString());

    const std::optional<QByteArray> written
        = IniText::withValue(text, "Settings", "Duration", "2026-12-13");
    QCOMPARE(written.has_value(), rewritten);
    if (!written)
        return;
    QVariantMap after = readByQSettings(*written, QStringLiteral("after"));
    QCOMPARE(after.take(QStringLiteral("Settings/Duration")),
             QVariant(QStringLiteral("2026-12-13")));
    before.remove(QStringLiteral("Settings/Duration"));
    QCOMPARE(after, before);
    if (text.contains("[Settings"))
        QCOMPARE(written->count("[Settings"), text.count("[Settings"));
}

void tst_IniText::refusesWhatCouldNotBeReadBack_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("line feed") << "2026\n[Other]";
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

QTEST_APPLESS_MAIN(tst_IniText)
#include "tst_ini_text.moc"
