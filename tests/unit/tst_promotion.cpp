#include "promo/PromotionChoice.h"

#include <QTest>

using namespace rori;
using PromotionChoice::CoBrandLabel;

class tst_Promotion : public QObject
{
    Q_OBJECT

private slots:
    void coBrandLabel_data();
    void coBrandLabel();
};

void tst_Promotion::coBrandLabel_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<CoBrandLabel>("label");

    // n = r * 6 + 1, halves rounded to the even neighbour.
    QTest::newRow("0 -> 1") << 0.0 << CoBrandLabel::Cobrand;
    QTest::newRow("0.08 -> 1.48 -> 1") << 0.08 << CoBrandLabel::Cobrand;
    QTest::newRow("0.1 -> 1.6 -> 2") << 0.1 << CoBrandLabel::FullBrand;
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

QTEST_APPLESS_MAIN(tst_Promotion)
#include "tst_promotion.moc"
