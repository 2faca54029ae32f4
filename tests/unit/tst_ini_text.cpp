#include "settings/IniText.h"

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
    QTest::newRow("an unclosed section opens none")
        << QByteArray("[Settings\nDuration=2026-12-01\n") << "";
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
                      "Duration=2026-12-13\nZoom=2\n");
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
        << QByteArray("[Settings\n=\n\\\n[[[]]\n\n[Settings]\nDuration=2026-12-13\n");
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

void tst_IniText::refusesWhatCouldNotBeReadBack_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("line feed") << "2026\n[Other]";
    QTest::newRow("carriage return") << "2026\r";
    QTest::newRow("semicolon") << "a;b";
    QTest::newRow("quote") << "\"a";
    QTest::newRow("leading space") << " 2026-12-13";
}

void tst_IniText::refusesWhatCouldNotBeReadBack()
{
    QFETCH(QString, value);
    QCOMPARE(IniText::withValue("[Settings]\nDuration=2026-01-01\n", "Settings", "Duration", value),
             std::nullopt);
}

QTEST_APPLESS_MAIN(tst_IniText)
#include "tst_ini_text.moc"
