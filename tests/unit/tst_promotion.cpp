/*
 * Checks the two functions that turn a random fraction r in [0, 1) into a promotion choice.
 * coBrandLabelFor picks a label by rounding r * 6 + 1, and promotionMessageIndex picks one of four
 * messages. Each data function feeds rows to the test slot of the same name. A final seeded run
 * checks that the four messages come up about equally often.
 */
#include "referral/PromotionChoice.h"

#include <QRandomGenerator>
#include <QTest>

#include <array>

using namespace rori;
using PromotionChoice::CoBrandLabel;

class tst_Promotion : public QObject
{
    Q_OBJECT

private slots:
    void coBrandLabel_data();
    void coBrandLabel();
    void messageIndex_data();
    void messageIndex();
    void messagesAreEquallyLikely();
};

void tst_Promotion::coBrandLabel_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<CoBrandLabel>("label");

    // n = r * 6 + 1, halves rounded to the even neighbour.
    QTest::newRow("0 -> 1") << 0.0 << CoBrandLabel::Cobrand;
    // The expected labels alternate with n: odd n from 1 to 5 give Cobrand, even n from 2 to 6
    // give FullBrand, and only 7 gives Unchanged.
    QTest::newRow("0.08 -> 1.48 -> 1") << 0.08 << CoBrandLabel::Cobrand;
    QTest::newRow("0.1 -> 1.6 -> 2") << 0.1 << CoBrandLabel::FullBrand;
    // 2.5 here and 5.5 below are the ties; the rows expect 2 and 6, so rounding halves upwards
    // would fail both rows.
    QTest::newRow("0.25 -> 2.5 -> 2") << 0.25 << CoBrandLabel::FullBrand;
    QTest::newRow("0.3 -> 2.8 -> 3") << 0.3 << CoBrandLabel::Cobrand;
    QTest::newRow("0.5 -> 4") << 0.5 << CoBrandLabel::FullBrand;
    QTest::newRow("0.6 -> 4.6 -> 5") << 0.6 << CoBrandLabel::Cobrand;
    QTest::newRow("0.75 -> 5.5 -> 6") << 0.75 << CoBrandLabel::FullBrand;
    QTest::newRow("0.9 -> 6.4 -> 6") << 0.9 << CoBrandLabel::FullBrand;
    QTest::newRow("0.95 -> 6.7 -> 7") << 0.95 << CoBrandLabel::Unchanged;
    QTest::newRow("just below 1 -> 7") << 0.9999999 << CoBrandLabel::Unchanged;
}

void tst_Promotion::coBrandLabel()
{
    QFETCH(double, r);
    QFETCH(CoBrandLabel, label);
    QCOMPARE(PromotionChoice::coBrandLabelFor(r), label);
}

void tst_Promotion::messageIndex_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("index");

    QTest::newRow("0") << 0.0 << 0;
    // 0.2499999 * 4 is 0.9999996, which truncates to 0, so the index is the quarter of [0, 1) that
    // r falls in.
    QTest::newRow("just below a quarter") << 0.2499999 << 0;
    QTest::newRow("a quarter") << 0.25 << 1;
    QTest::newRow("a half") << 0.5 << 2;
    QTest::newRow("three quarters") << 0.75 << 3;
    QTest::newRow("just below 1") << 0.9999999999 << 3;
    // 1.0 * 4 would give 4, one past the four messages; the row expects the last index instead.
    QTest::newRow("1, out of contract") << 1.0 << 3;
}

void tst_Promotion::messageIndex()
{
    QFETCH(double, r);
    QFETCH(int, index);
    QCOMPARE(PromotionChoice::promotionMessageIndex(r), index);
}

void tst_Promotion::messagesAreEquallyLikely()
{
    // A fixed seed gives the same 40000 draws on every run, so this statistical check cannot pass
    // on one run and fail on the next.
    QRandomGenerator generator(20261212);
    std::array<int, 4> counts{};
    const int draws = 40000;
    for (int i = 0; i < draws; ++i)
        ++counts[PromotionChoice::promotionMessageIndex(generator.generateDouble())];
    for (const int count : counts)
        QVERIFY2(qAbs(count - draws / 4) < draws / 50, qPrintable(QString::number(count)));
}

QTEST_APPLESS_MAIN(tst_Promotion)
#include "tst_promotion.moc"
