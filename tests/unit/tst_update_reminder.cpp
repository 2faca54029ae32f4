/*
 * Tests showUpdateReminder against a FakePlatform that records settings reads and writes, shown
 * messages, opened addresses and a step log, with today fixed at 2026-12-12 unless todayDate is
 * set. Each test seeds the Key entry, sets the answer the message returns, calls
 * showUpdateReminder once (or once per day in a loop), then checks message count, stored text and
 * opened pages. Together the cases fix the rule: a missing, empty or unparsable stored date is
 * silently replaced by today, while a date 15 or more days away in either direction asks, stores
 * today, and opens Download only on Yes.
 */
#include "FakePlatform.h"
#include "website/UpdateReminder.h"

#include <QTest>

using namespace rori;
using test::FakePlatform;

namespace {
// Settings entry holding the last reminder date as yyyy-MM-dd text, compared as a plain string.
const QString Key = QStringLiteral("Settings/Duration");
// Address the fake must record after a Yes answer; compared exactly, character for character.
const QString Download = QStringLiteral("http://www.dezezuve.example/"
                                        "rz-free-cholesterol-risk-ziruruvovo/ssd.php?page="
                                        "download-web-page");
} // namespace

class tst_UpdateReminder : public QObject
{
    Q_OBJECT

private slots:
    void decision_data();
    void decision();
    void theMessage();
    void dateIsWrittenBeforeThePageOpens();
    void unreadableStoreEndsQuietly();
    void failedWriteEndsBeforeThePage();
    void dateWithNoTextIsNeverStored_data();
    void dateWithNoTextIsNeverStored();
    void fifteenDayRhythm();
};

void tst_UpdateReminder::decision_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("storedAfter");
    QTest::addColumn<QStringList>("opened");

    // Today is 2026-12-12 in the fake.
    const QString today = QStringLiteral("2026-12-12");
    const MessageAnswer no = MessageAnswer::No;
    const MessageAnswer yes = MessageAnswer::Yes;
    // An absent key and an empty value behave alike: today is written and nothing is asked.
    QTest::newRow("first run") << false << "" << no << false << today << QStringList{};
    QTest::newRow("emptied") << true << "" << no << false << today << QStringList{};
    QTest::newRow("today") << true << today << no << false << today << QStringList{};
    // 2026-11-28 is 14 days before today, under the threshold, so the stored date is left as it
    // was.
    QTest::newRow("14 days before")
        << true << "2026-11-28" << no << false << "2026-11-28" << QStringList{};
    // 2026-11-27 is exactly 15 days back, so the user is asked; on No today is still stored but no
    // page opens.
    QTest::newRow("15 days before, No")
        << true << "2026-11-27" << no << true << today << QStringList{};
    QTest::newRow("15 days before, Yes")
        << true << "2026-11-27" << yes << true << today << QStringList{Download};
    // Distance counts forward too: 2026-12-26 is 14 days ahead and stays, 2026-12-27 is 15 and
    // asks.
    QTest::newRow("14 days after")
        << true << "2026-12-26" << yes << false << "2026-12-26" << QStringList{};
    QTest::newRow("15 days after, Yes")
        << true << "2026-12-27" << yes << true << today << QStringList{Download};
    // 365 days back across a year boundary is still well past 15, so it asks.
    QTest::newRow("a year before, across the new year")
        << true << "2025-12-12" << no << true << today << QStringList{};
    // Text that is not a valid yyyy-MM-dd date counts as no date: today is written without asking,
    // even though the answer would be Yes.
    QTest::newRow("letters") << true << "abc" << yes << false << today << QStringList{};
    QTest::newRow("another date form")
        << true << "11/27/2026" << yes << false << today << QStringList{};
    QTest::newRow("impossible date")
        << true << "2026-02-30" << yes << false << today << QStringList{};
}

void tst_UpdateReminder::decision()
{
    QFETCH(bool, present);
    QFETCH(QString, stored);
    QFETCH(MessageAnswer, answer);
    QFETCH(bool, asked);
    QFETCH(QString, storedAfter);
    QFETCH(QStringList, opened);

    FakePlatform platform;
    if (present)
        platform.settings.insert(Key, stored);
    platform.answer = answer;
    showUpdateReminder(platform);

    // Asked means exactly one message; a second message in one call would fail here.
    QCOMPARE(platform.messages.size(), asked ? 1 : 0);
    QCOMPARE(platform.settings.value(Key), storedAfter);
    QCOMPARE(platform.addresses, opened);
}

void tst_UpdateReminder::theMessage()
{
    FakePlatform platform;
    platform.settings.insert(Key, QStringLiteral("2026-01-01"));
    showUpdateReminder(platform);

    QCOMPARE(platform.messages.size(), 1);
    const FakePlatform::Message &m = platform.messages.front();
    // The two lines are joined with a carriage return only, and the whole text must match exactly.
    QCOMPARE(m.text, "There maybe an update to this software available\r"
                     "Do you want to check for an update?");
    QCOMPARE(m.caption, "DU Vazavazuder Aror Erovidudad");
    QCOMPARE(m.icon, MessageIcon::Information);
    QCOMPARE(m.buttons, MessageButtons::YesNo);
    // A null owner means the message is shown with no parent window.
    QCOMPARE(m.owner, nullptr);
}

void tst_UpdateReminder::dateIsWrittenBeforeThePageOpens()
{
    FakePlatform platform;
    platform.settings.insert(Key, QStringLiteral("2026-01-01"));
    showUpdateReminder(platform);
    // Skipping the first two log entries leaves only the last steps, which must be the write of
    // today followed by the open, in that order.
    QCOMPARE(platform.log.mid(2),
             (QStringList{"write Settings/Duration=2026-12-12", "open " + Download}));
}

void tst_UpdateReminder::unreadableStoreEndsQuietly()
{
    FakePlatform platform;
    platform.settingsReadable = false;
    showUpdateReminder(platform);
    // With an unreadable store the read is the only logged step: no message, write or open
    // follows.
    QCOMPARE(platform.log, QStringList{"read Settings/Duration"});
}

void tst_UpdateReminder::failedWriteEndsBeforeThePage()
{
    FakePlatform platform;
    platform.settings.insert(Key, QStringLiteral("2026-01-01"));
    // The message is still shown, but a failed write must stop the run before any page is opened.
    platform.settingsWritable = false;
    showUpdateReminder(platform);
    QCOMPARE(platform.messages.size(), 1);
    QVERIFY(platform.addresses.isEmpty());
}

void tst_UpdateReminder::dateWithNoTextIsNeverStored_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("asked");

    QTest::newRow("first run") << "" << false;
    QTest::newRow("old date") << "2026-01-01" << true;
}

void tst_UpdateReminder::dateWithNoTextIsNeverStored()
{
    QFETCH(QString, stored);
    QFETCH(bool, asked);

    // Past the year 9999 a date has no yyyy-MM-dd form: the store keeps what it held.
    FakePlatform platform;
    platform.settings.insert(Key, stored);
    platform.todayDate = QDate(10000, 1, 1);
    showUpdateReminder(platform);
    QCOMPARE(platform.messages.size(), asked ? 1 : 0);
    // settingWrites counts write attempts, so zero shows the write is skipped, not just failed; an
    // old date still asks but opens nothing.
    QCOMPARE(platform.settingWrites, 0);
    QCOMPARE(platform.settings.value(Key), stored);
    QVERIFY(platform.addresses.isEmpty());
}

void tst_UpdateReminder::fifteenDayRhythm()
{
    // Daily starts from a first run: the reminder speaks on day 15, then on day 30.
    FakePlatform platform;
    platform.answer = MessageAnswer::No;
    QList<int> reminded;
    // The first run on 2026-12-20 stores that day; day 15 (2027-01-04) is the first 15 days later
    // and stores itself, so the next prompt falls on day 30.
    const QDate first(2026, 12, 20);
    // Running to day 31 also checks that the day after the second prompt stays silent.
    for (int day = 0; day <= 31; ++day) {
        platform.todayDate = first.addDays(day);
        // Counting before the call separates this day's message from earlier ones.
        const qsizetype before = platform.messages.size();
        showUpdateReminder(platform);
        if (platform.messages.size() > before)
            reminded << day;
    }
    QCOMPARE(reminded, (QList<int>{15, 30}));
}

// Runs the slots without creating an application object.
QTEST_APPLESS_MAIN(tst_UpdateReminder)
#include "tst_update_reminder.moc"
