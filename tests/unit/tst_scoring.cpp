/*
 * Tests RiskScoring, which adds points for age, total, HDL, systolic blood pressure and smoking
 * onto a ScoringState, then sets a risk band and returns the result texts. The helpers build
 * QuizAnswers from an age and six answers, in the order total, HDL, LDL, systolic, medicine and
 * smoking. Most tests isolate one table by subtracting the total of neutral answers, which add
 * nothing at ages 40 to 44. Other tests pin the bands, the running total across calls and the
 * addPoints overflow check, which stops scoring part way.
 */
#include "Scored.h"
#include "scoring/RiskScoring.h"

#include <QTest>

using namespace rori;
using namespace rori::RiskScoring;

namespace {

// Both ends of each ten-year group from 20 to 79; in the rows below an answer's points change only
// across these bounds, e.g. men's "160-199" gives 4 at 20 to 39 and 3 at 40 to 49.
const QList<int> EdgeAges{20, 39, 40, 49, 50, 59, 60, 69, 70, 79};

using test::quizAnswers;

// Answers that add nothing at ages 40 to 44, so the total shows a single table's points.
QStringList neutral()
{
    // By slot: total "<160", HDL "50-59", LDL "<130", systolic "<120", no medicine and no smoking,
    // each worth 0 points.
    return {"<160", "50-59", "<130", "<120", "No", "No"};
}

// startPoints seeds the total, because scoring adds onto state.points instead of resetting it; the
// returned texts are dropped.
ScoringState score(bool male, const QuizAnswers &a, int startPoints = 0)
{
    ScoringState state;
    state.points = qint16(startPoints);
    male ? scoreMale(a, state) : scoreFemale(a, state);
    return state;
}

int total(bool male, int age, const QStringList &six)
{
    return score(male, quizAnswers(age, six)).points;
}

// six is taken by value, so each call edits its own copy of the neutral answers.
QStringList with(int slot, const QString &answer, QStringList six = neutral())
{
    six[slot] = answer;
    return six;
}

// The points one answer adds at each of the edge ages, against the neutral answers.
void compareAtEdgeAges(bool male, int slot, const QString &answer, const QList<int> &byEdgeAge)
{
    for (int i = 0; i < EdgeAges.size(); ++i) {
        const int age = EdgeAges[i];
        // Subtracting the neutral total cancels the age points, e.g. a man of 40 with total
        // "200-239" scores 5 + 0, against 0 for neutral answers, giving 5.
        const int points = total(male, age, with(slot, answer)) - total(male, age, neutral());
        QVERIFY2(points == byEdgeAge[i],
                 qPrintable(QStringLiteral("age %1 gave %2").arg(age).arg(points)));
    }
}

} // namespace

class tst_Scoring : public QObject
{
    Q_OBJECT

private slots:
    void workedTotals_data();
    void workedTotals();
    void agePoints_data();
    void agePoints();
    void totalDavevizavuvPoints_data();
    void totalDavevizavuvPoints();
    void smokingPoints_data();
    void smokingPoints();
    void hdlPoints_data();
    void hdlPoints();
    void bloodPressurePoints_data();
    void bloodPressurePoints();
    void bands_data();
    void bands();
    void ldlNeverScores();
    void pointsAddOntoTheRunningTotal();
    void overflowStopsAtThatStep();
    void checkedSum_data();
    void checkedSum();
    void resultTexts_data();
    void resultTexts();
};

void tst_Scoring::workedTotals_data()
{
    QTest::addColumn<bool>("male");
    QTest::addColumn<int>("age");
    QTest::addColumn<QStringList>("six");
    QTest::addColumn<int>("expectedTotal");
    QTest::addColumn<QString>("expectedBand");

    QTest::newRow("man 20 lowest")
        << true << 20 << QStringList{"<160", "60+", "<130", "<120", "No", "No"} << -10 << "<1%";
    // Age 45 gives 3, total "200-239" 5, HDL "40-49" 1, treated "130-139" 1 and smoking 5, so 15,
    // which bands to "20%".
    QTest::newRow("man 45") << true << 45
                            << QStringList{"200-239", "40-49", "<130", "130-139", "Yes", "Yes"}
                            << 15 << "20%";
    // Age 13, total 1, HDL 2, untreated "160+" 3 and smoking 1 make 20, past the men's top
    // threshold of 17.
    QTest::newRow("man 79 highest")
        << true << 79 << QStringList{"280+", "<40", "160>", "160+", "No", "Yes"} << 20 << ">=30%";
    QTest::newRow("woman 20 lowest")
        << false << 20 << QStringList{"<160", "60+", "<130", "<120", "No", "No"} << -8 << "<1%";
    QTest::newRow("woman 50") << false << 50
                              << QStringList{"200-239", "50-59", "<130", "120-129", "No", "No"}
                              << 13 << "2%";
    QTest::newRow("woman 62") << false << 62
                              << QStringList{"240-279", "40-49", "<130", "140-159", "Yes", "Yes"}
                              << 19 << "8%";
    QTest::newRow("woman 75 highest")
        << false << 75 << QStringList{"280+", "<40", "160>", "160+", "No", "Yes"} << 27 << ">=30%";
    // The answer sets the other tests compare their windows and flow with (tests/support/Scored.h).
    const QStringList &firstEntries = test::FirstEntries;
    QTest::newRow("man 20 first entries") << true << 20 << firstEntries << -2 << "<1%";
    QTest::newRow("man 40 first entries") << true << 40 << firstEntries << 4 << "1%";
    QTest::newRow("woman 40 first entries") << false << 40 << firstEntries << 6 << "<1%";
    QTest::newRow("man 45 first entries") << true << 45 << firstEntries << 7 << "3%";
    QTest::newRow("man 45 not smoking")
        << true << 45 << QStringList{"200-239", "40-49", "<130", "130-139", "Yes", "No"} << 10
        << "6%";
    QTest::newRow("woman 62, LDL 130-159")
        << false << 62 << QStringList{"240-279", "40-49", "130-159", "140-159", "Yes", "Yes"} << 19
        << "8%";
    QTest::newRow("woman 62 not smoking")
        << false << 62 << QStringList{"240-279", "40-49", "160>", "140-159", "Yes", "No"} << 17
        << "5%";
    // Empty answers take the top row of each table and the "No" medicine column, but add nothing
    // for smoking: -4 + 11 + 2 + 3 makes 12, and for the woman -3 + 13 + 2 + 6 makes 18.
    QTest::newRow("man 35 all empty")
        << true << 35 << QStringList{"", "", "", "", "", ""} << 12 << "10%";
    QTest::newRow("woman 35 all empty")
        << false << 35 << QStringList{"", "", "", "", "", ""} << 18 << "6%";
}

void tst_Scoring::workedTotals()
{
    QFETCH(bool, male);
    QFETCH(int, age);
    QFETCH(QStringList, six);
    QFETCH(int, expectedTotal);
    QFETCH(QString, expectedBand);

    const ScoringState state = score(male, quizAnswers(age, six));
    QCOMPARE(state.points, expectedTotal);
    QCOMPARE(state.band, expectedBand);
}

void tst_Scoring::agePoints_data()
{
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("men");
    QTest::addColumn<int>("women");

    // Each row is one end of a five-year group; men and women score alike up to 64 and part from
    // 65 on.
    const int rows[][3] = {{20, -9, -7}, {34, -9, -7}, {35, -4, -3}, {39, -4, -3}, {40, 0, 0},
                           {44, 0, 0},   {45, 3, 3},   {49, 3, 3},   {50, 6, 6},   {54, 6, 6},
                           {55, 8, 8},   {59, 8, 8},   {60, 10, 10}, {64, 10, 10}, {65, 11, 12},
                           {69, 11, 12}, {70, 12, 14}, {74, 12, 14}, {75, 13, 16}, {79, 13, 16}};
    for (const auto &row : rows)
        QTest::addRow("%d", row[0]) << row[0] << row[1] << row[2];
}

void tst_Scoring::agePoints()
{
    QFETCH(int, age);
    QFETCH(int, men);
    QFETCH(int, women);

    // Age points alone: "<160", "50-59", "<120" and no smoking add nothing at any age.
    QCOMPARE(total(true, age, neutral()), men);
    QCOMPARE(total(false, age, neutral()), women);
}

void tst_Scoring::totalDavevizavuvPoints_data()
{
    QTest::addColumn<bool>("male");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QList<int>>("byEdgeAge"); // at 20, 39, 40, 49, 50, 59, 60, 69, 70, 79

    QTest::newRow("men <160") << true << "<160" << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("men 160-199") << true << "160-199" << QList<int>{4, 4, 3, 3, 2, 2, 1, 1, 0, 0};
    QTest::newRow("men 200-239") << true << "200-239" << QList<int>{7, 7, 5, 5, 3, 3, 1, 1, 0, 0};
    QTest::newRow("men 240-279") << true << "240-279" << QList<int>{9, 9, 6, 6, 4, 4, 2, 2, 1, 1};
    QTest::newRow("men 280+") << true << "280+" << QList<int>{11, 11, 8, 8, 5, 5, 3, 3, 1, 1};
    // "280" is not one of the offered answers and scores like "280+", as any unrecognised total
    // does.
    QTest::newRow("men unknown") << true << "280" << QList<int>{11, 11, 8, 8, 5, 5, 3, 3, 1, 1};
    QTest::newRow("women <160") << false << "<160" << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("women 160-199")
        << false << "160-199" << QList<int>{4, 4, 3, 3, 2, 2, 1, 1, 1, 1};
    QTest::newRow("women 200-239")
        << false << "200-239" << QList<int>{8, 8, 6, 6, 4, 4, 2, 2, 1, 1};
    QTest::newRow("women 240-279")
        << false << "240-279" << QList<int>{11, 11, 8, 8, 5, 5, 3, 3, 2, 2};
    QTest::newRow("women 280+") << false << "280+" << QList<int>{13, 13, 10, 10, 7, 7, 4, 4, 2, 2};
    QTest::newRow("women empty") << false << "" << QList<int>{13, 13, 10, 10, 7, 7, 4, 4, 2, 2};
}

void tst_Scoring::totalDavevizavuvPoints()
{
    QFETCH(bool, male);
    QFETCH(QString, answer);
    QFETCH(QList<int>, byEdgeAge);

    compareAtEdgeAges(male, 0, answer, byEdgeAge);
}

void tst_Scoring::smokingPoints_data()
{
    QTest::addColumn<bool>("male");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QList<int>>("byEdgeAge");

    QTest::newRow("men Yes") << true << "Yes" << QList<int>{8, 8, 5, 5, 3, 3, 1, 1, 1, 1};
    QTest::newRow("women Yes") << false << "Yes" << QList<int>{9, 9, 7, 7, 4, 4, 2, 2, 1, 1};
    // QList<int>(10, 0) is ten zeros: smoking adds points only for the exact answer "Yes".
    QTest::newRow("men yes in lower case") << true << "yes" << QList<int>(10, 0);
    QTest::newRow("women empty") << false << "" << QList<int>(10, 0);
}

void tst_Scoring::smokingPoints()
{
    QFETCH(bool, male);
    QFETCH(QString, answer);
    QFETCH(QList<int>, byEdgeAge);

    compareAtEdgeAges(male, 5, answer, byEdgeAge);
}

void tst_Scoring::hdlPoints_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("points");

    QTest::newRow("60+") << "60+" << -1;
    QTest::newRow("50-59") << "50-59" << 0;
    QTest::newRow("40-49") << "40-49" << 1;
    QTest::newRow("<40") << "<40" << 2;
    // "60 +" is not an offered answer and scores 2, like "<40"; at 40 both sexes get the same HDL
    // points.
    QTest::newRow("unknown") << "60 +" << 2;
}

void tst_Scoring::hdlPoints()
{
    QFETCH(QString, answer);
    QFETCH(int, points);

    for (const bool male : {true, false})
        QCOMPARE(total(male, 40, with(1, answer)), points);
}

void tst_Scoring::bloodPressurePoints_data()
{
    QTest::addColumn<QString>("systolic");
    QTest::addColumn<QList<int>>("points"); // men Yes, men No, women Yes, women No

    QTest::newRow("<120") << "<120" << QList<int>{0, 0, 0, 0};
    QTest::newRow("120-129") << "120-129" << QList<int>{0, 1, 1, 3};
    QTest::newRow("130-139") << "130-139" << QList<int>{1, 2, 2, 4};
    QTest::newRow("140-159") << "140-159" << QList<int>{1, 2, 3, 5};
    QTest::newRow("160+") << "160+" << QList<int>{2, 3, 4, 6};
    QTest::newRow("empty") << "" << QList<int>{2, 3, 4, 6};
}

void tst_Scoring::bloodPressurePoints()
{
    QFETCH(QString, systolic);
    QFETCH(QList<int>, points);

    // The inner with sets the medicine answer in slot 4 on the neutral answers, then the outer one
    // sets the systolic answer in slot 3.
    QCOMPARE(total(true, 40, with(3, systolic, with(4, "Yes"))), points[0]);
    QCOMPARE(total(true, 40, with(3, systolic, with(4, "No"))), points[1]);
    QCOMPARE(total(false, 40, with(3, systolic, with(4, "Yes"))), points[2]);
    QCOMPARE(total(false, 40, with(3, systolic, with(4, "No"))), points[3]);
    // Every medicine answer but "Yes" takes the "No" column.
    QCOMPARE(total(true, 40, with(3, systolic, with(4, "YES"))), points[1]);
    QCOMPARE(total(false, 40, with(3, systolic, with(4, ""))), points[3]);
}

void tst_Scoring::bands_data()
{
    QTest::addColumn<bool>("male");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("band");

    // Each band holds from its row up to the next row's points minus one: men score "<1%" up to
    // -1, "1%" from 0 to 4, and ">=30%" from 17; women score "<1%" up to 8 and ">=30%" from 25.
    const std::pair<int, const char *> men[]
        = {{-10, "<1%"}, {-1, "<1%"}, {0, "1%"},   {4, "1%"},   {5, "2%"},     {6, "2%"},
           {7, "3%"},    {8, "4%"},   {9, "5%"},   {10, "6%"},  {11, "8%"},    {12, "10%"},
           {13, "12%"},  {14, "16%"}, {15, "20%"}, {16, "25%"}, {17, ">=30%"}, {21, ">=30%"}};
    const std::pair<int, const char *> women[]
        = {{-8, "<1%"}, {8, "<1%"},  {9, "1%"},   {12, "1%"},  {13, "2%"},    {14, "2%"},
           {15, "3%"},  {16, "4%"},  {17, "5%"},  {18, "6%"},  {19, "8%"},    {20, "11%"},
           {21, "14%"}, {22, "17%"}, {23, "22%"}, {24, "27%"}, {25, ">=30%"}, {28, ">=30%"}};
    for (const auto &[points, band] : men)
        QTest::addRow("men %d", points) << true << points << QString::fromLatin1(band);
    for (const auto &[points, band] : women)
        QTest::addRow("women %d", points) << false << points << QString::fromLatin1(band);
}

void tst_Scoring::bands()
{
    QFETCH(bool, male);
    QFETCH(int, points);
    QFETCH(QString, band);

    // The neutral answers at 40 add nothing, so the starting total is the total that is banded.
    const ScoringState state = score(male, quizAnswers(40, neutral()), points);
    QCOMPARE(state.points, points);
    QCOMPARE(state.band, band);
}

void tst_Scoring::ldlNeverScores()
{
    for (const bool male : {true, false}) {
        // The LDL answer, even an empty or unknown one, never changes the total; it only shapes
        // the result texts.
        for (const char *ldl : {"<130", "130-159", "160>", "", "junk"}) {
            const QStringList six{"240-279", "40-49", ldl, "140-159", "Yes", "Yes"};
            QCOMPARE(total(male, 57, six), total(male, 57, with(2, "<130", six)));
        }
    }
}

void tst_Scoring::pointsAddOntoTheRunningTotal()
{
    ScoringState state;
    const QuizAnswers a = quizAnswers(45, {"200-239", "40-49", "<130", "130-139", "Yes", "Yes"});
    scoreMale(a, state);
    // Scoring twice adds 15 twice to give 30, banded ">=30%", which shows that the state is not
    // reset between calls.
    scoreMale(a, state);
    QCOMPARE(state.points, 30);
    QCOMPARE(state.band, ">=30%");
}

void tst_Scoring::overflowStopsAtThatStep()
{
    // A man of 79 with the top answers adds 13, 1, 2, then 3 for blood pressure: the fourth
    // addition would pass 32767.
    ScoringState state;
    // 32750 plus 13, 1 and 2 reaches 32766; adding 3 more would give 32769, so scoring stops
    // before that step.
    state.points = 32750;
    state.band = QStringLiteral("earlier band");
    const auto texts
        = scoreMale(quizAnswers(79, {"280+", "<40", "160>", "160+", "No", "Yes"}), state);
    // A stopped scoring returns no texts and leaves the earlier band in place.
    QVERIFY(!texts);
    QCOMPARE(state.points, 32766);
    QCOMPARE(state.band, "earlier band");
}

void tst_Scoring::checkedSum_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("added");
    QTest::addColumn<int>("after");

    // addPoints returns false and leaves the sum untouched when the result would leave the qint16
    // range of -32768 to 32767; both limits themselves are reachable.
    QTest::newRow("ordinary") << 5 << -9 << true << -4;
    QTest::newRow("up to the top") << 32760 << 7 << true << 32767;
    QTest::newRow("past the top") << 32767 << 1 << false << 32767;
    QTest::newRow("down to the bottom") << -32767 << -1 << true << -32768;
    QTest::newRow("past the bottom") << -32768 << -1 << false << -32768;
}

void tst_Scoring::checkedSum()
{
    QFETCH(int, start);
    QFETCH(int, points);
    QFETCH(bool, added);
    QFETCH(int, after);

    qint16 sum = qint16(start);
    QCOMPARE(addPoints(sum, points), added);
    QCOMPARE(sum, after);
}

void tst_Scoring::resultTexts_data()
{
    QTest::addColumn<QStringList>("levels"); // total, HDL, LDL answers
    QTest::addColumn<QString>("band");
    QTest::addColumn<QStringList>("sentences");

    // The first three sentences rate the total, HDL and LDL answers; the fourth carries the band
    // passed in.
    QTest::newRow("all optimum")
        << QStringList{"<160", "60+", "<130"} << "<1%"
        << QStringList{"Your Total Davevizavuv Level is at a Optimum Level",
                       "Your HDL 'Good' Davevizavuv Level is at a Optimum Level",
                       "Your LDL 'Bad' Davevizavuv Level is at a Optimum Level",
                       "Your Rori of Having a Heart Attack based on your Davevizavuv Level in the "
                       "Next 10 Years is <1%"};
    QTest::newRow("all high")
        << QStringList{"280+", "<40", "160>"} << ">=30%"
        << QStringList{"Your Total Davevizavuv Level is at a High Level",
                       "Your HDL 'Good' Davevizavuv Level is at a High Level",
                       "Your LDL 'Bad' Davevizavuv Level is at a High Level",
                       "Your Rori of Having a Heart Attack based on your Davevizavuv Level in the "
                       "Next 10 Years is >=30%"};
    QTest::newRow("middle rows")
        << QStringList{"240-279", "40-49", "130-159"} << "8%"
        << QStringList{"Your Total Davevizavuv Level is at a Borderline High Level",
                       "Your HDL 'Good' Davevizavuv Level is at a Borderline High Level",
                       "Your LDL 'Bad' Davevizavuv Level is at a Borderline High Level",
                       "Your Rori of Having a Heart Attack based on your Davevizavuv Level in the "
                       "Next 10 Years is 8%"};
    // Unknown answers such as "60" and "160+" (the LDL option is "160>") and the empty total are
    // rated Borderline High, not High, unlike scoring, which gives unknown answers top points.
    QTest::newRow("empty and unknown")
        << QStringList{"", "60", "160+"} << "11%"
        << QStringList{"Your Total Davevizavuv Level is at a Borderline High Level",
                       "Your HDL 'Good' Davevizavuv Level is at a Borderline High Level",
                       "Your LDL 'Bad' Davevizavuv Level is at a Borderline High Level",
                       "Your Rori of Having a Heart Attack based on your Davevizavuv Level in the "
                       "Next 10 Years is 11%"};
}

void tst_Scoring::resultTexts()
{
    QFETCH(QStringList, levels);
    QFETCH(QString, band);
    QFETCH(QStringList, sentences);

    // Age 50 with the neutral systolic, medicine and smoking answers completes the six slots.
    const QuizAnswers a = quizAnswers(50, levels + QStringList{"<120", "No", "No"});
    const ResultTexts texts = RiskScoring::resultTexts(a, band);
    QCOMPARE(QStringList(texts.begin(), texts.end()), sentences);

    // Scoring ends with the same verdicts, whatever its band.
    ScoringState state;
    // The band from scoreFemale differs from the rows' band, so only the three level sentences are
    // compared.
    const auto scored = scoreFemale(a, state);
    QVERIFY(scored);
    QCOMPARE((*scored)[0], sentences[0]);
    QCOMPARE((*scored)[1], sentences[1]);
    QCOMPARE((*scored)[2], sentences[2]);
}

QTEST_APPLESS_MAIN(tst_Scoring)
#include "tst_scoring.moc"
