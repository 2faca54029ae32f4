/*
 * Tests QuizFlow stepping through six questions, the AgeCheck helpers that read and vet a typed
 * age and filter its keystrokes, and how the sex entry picks the men's or the women's scoring
 * tables. Expected questions come from test::addQuestionRows and expected points from
 * test::scored, which scores answers without the flow, so both paths must agree. The flow needs
 * its calls in order: startQuiz, one nextQuestion whose text is not kept, then one call per
 * answer. The sixth answer's call returns a Result instead of a Question.
 */
#include "QuestionRows.h"
#include "Scored.h"
#include "answers/AgeCheck.h"
#include "quiz/QuizFlow.h"

#include <QTest>

using namespace rori;

namespace {

// Runs a whole quiz, answering each question with the given text.
QuizFlow::Result runQuiz(QuizFlow &flow, int age, const QString &sex, const QStringList &six)
{
    flow.startQuiz(qint16(age), sex);
    // This call only brings up question 1, so its text is not recorded as an answer; the five
    // calls after it answer questions 1 to 5.
    flow.nextQuestion(QStringLiteral("ignored before the first question"));
    for (int i = 0; i < 5; ++i)
        flow.nextQuestion(six[i]);
    // std::get throws std::bad_variant_access if the sixth answer still returned a Question, which
    // fails the calling test.
    return std::get<QuizFlow::Result>(flow.nextQuestion(six[5]));
}

} // namespace

class tst_Quiz : public QObject
{
    Q_OBJECT

private slots:
    void questionsInOrder_data();
    void questionsInOrder();
    void firstEntriesAreTheAnswersOfAnUntouchedQuiz();
    void ageFromText_data();
    void ageFromText();
    void ageCheck_data();
    void ageCheck();
    void ageRangeMessage();
    void ageKeys_data();
    void ageKeys();
    void sexChoosesTheTables_data();
    void sexChoosesTheTables();
    void secondQuizStartsFromZero();
};

void tst_Quiz::questionsInOrder_data()
{
    test::addQuestionRows();
}

void tst_Quiz::questionsInOrder()
{
    QFETCH(QString, numberCaption);
    QFETCH(QString, text);
    QFETCH(QStringList, options);

    // The data tags from addQuestionRows are question numbers, so the tag "3" means three
    // nextQuestion calls, the last one showing question 3.
    const int number = QString::fromLatin1(QTest::currentDataTag()).toInt();
    QuizFlow flow;
    flow.startQuiz(40, QStringLiteral("Male"));
    // The counter starts at 0 and each nextQuestion that shows a question raises it by one.
    QCOMPARE(flow.questionCounter(), 0);
    QuizFlow::Question shown;
    for (int n = 1; n <= number; ++n)
        shown = std::get<QuizFlow::Question>(flow.nextQuestion(QStringLiteral("x")));
    QCOMPARE(flow.questionCounter(), number);
    QCOMPARE(shown.numberCaption, numberCaption);
    QCOMPARE(shown.text, text);
    QCOMPARE(shown.options, options);
}

void tst_Quiz::firstEntriesAreTheAnswersOfAnUntouchedQuiz()
{
    QuizFlow flow;
    flow.startQuiz(40, QStringLiteral("Male"));
    // The empty text only reaches the call that shows question 1; the loop then answers each
    // question with its first option until a Result comes back.
    auto step = flow.nextQuestion(QString());
    while (const auto *question = std::get_if<QuizFlow::Question>(&step))
        step = flow.nextQuestion(question->options.front());

    const QuizAnswers &a = flow.answers();
    QCOMPARE(QStringList(a.answers.begin(), a.answers.end()),
             (QStringList{"<160", "60+", "<130", "<120", "Yes", "Yes"}));
    // The call that returns the Result leaves the counter at 6, one per question.
    QCOMPARE(flow.questionCounter(), 6);
    QCOMPARE(flow.scoring().points, test::scored(true, 40, test::FirstEntries).points);
    QVERIFY(std::get<QuizFlow::Result>(step).texts);
}

void tst_Quiz::ageFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("age");

    // ageFromText yields 0 for any text that is not plain ASCII digits fitting a signed 16-bit
    // value, so 0 also stands for "no age".
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("20") << "20" << 20;
    QTest::newRow("leading zero") << "020" << 20;
    QTest::newRow("many leading zeros") << "000000000000000000045" << 45;
    QTest::newRow("16-bit top") << "32767" << 32767;
    // 32768 is one past the qint16 maximum of 32767; it gives 0 instead of wrapping to a negative
    // age.
    QTest::newRow("past 16 bits") << "32768" << 0;
    QTest::newRow("99999") << "99999" << 0;
    QTest::newRow("huge") << "123456789012345678901234567890" << 0;
    QTest::newRow("negative") << "-5" << 0;
    QTest::newRow("space") << " 25" << 0;
    QTest::newRow("letters") << "2a" << 0;
    QTest::newRow("decimal") << "25.5" << 0;
    // Digits from other scripts are refused even though Unicode counts them as digits.
    QTest::newRow("other digits") << QString::fromUtf8("\u0662\u0665") << 0;
}

void tst_Quiz::ageFromText()
{
    QFETCH(QString, text);
    QFETCH(int, age);
    QCOMPARE(AgeCheck::ageFromText(text), age);
}

void tst_Quiz::ageCheck_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<AgeCheck::Verdict>("verdict");

    QTest::newRow("empty") << "" << AgeCheck::Verdict::Empty;
    // Accepted ages run from 20 to 79 inclusive; only empty text gives Empty, and anything
    // unparsable gives OutOfRange because it reads as age 0.
    QTest::newRow("19") << "19" << AgeCheck::Verdict::OutOfRange;
    QTest::newRow("20") << "20" << AgeCheck::Verdict::Accepted;
    QTest::newRow("020") << "020" << AgeCheck::Verdict::Accepted;
    QTest::newRow("79") << "79" << AgeCheck::Verdict::Accepted;
    QTest::newRow("80") << "80" << AgeCheck::Verdict::OutOfRange;
    QTest::newRow("0") << "0" << AgeCheck::Verdict::OutOfRange;
    QTest::newRow("99999") << "99999" << AgeCheck::Verdict::OutOfRange;
    QTest::newRow("pasted text") << "forty" << AgeCheck::Verdict::OutOfRange;
}

void tst_Quiz::ageCheck()
{
    QFETCH(QString, text);
    QFETCH(AgeCheck::Verdict, verdict);
    QCOMPARE(AgeCheck::check(text), verdict);
}

void tst_Quiz::ageRangeMessage()
{
    // What the user is told of an age out of range; the window's test shows that it is told.
    QCOMPARE(AgeCheck::ageRangeMessage(), "Your age must be between 20 and 79");
}

void tst_Quiz::ageKeys_data()
{
    QTest::addColumn<uint>("code");
    QTest::addColumn<bool>("accepted");

    // Only ASCII digits and backspace (code 8) are accepted; '/' and ':' sit just below '0' and
    // just above '9' in ASCII, pinning both ends of the digit range.
    QTest::newRow("0") << uint('0') << true;
    QTest::newRow("9") << uint('9') << true;
    QTest::newRow("backspace") << 8u << true;
    QTest::newRow("/") << uint('/') << false;
    QTest::newRow(":") << uint(':') << false;
    QTest::newRow("a") << uint('a') << false;
    QTest::newRow("space") << uint(' ') << false;
    QTest::newRow("minus") << uint('-') << false;
    // Control codes such as enter, escape and the ctrl+c/v/x/z codes are refused too, so pasting
    // through the keyboard is turned down with the message.
    QTest::newRow("enter") << 13u << false;
    QTest::newRow("escape") << 27u << false;
    QTest::newRow("ctrl+c") << 3u << false;
    QTest::newRow("ctrl+v") << 22u << false;
    QTest::newRow("ctrl+x") << 24u << false;
    QTest::newRow("ctrl+z") << 26u << false;
    QTest::newRow("arabic two") << 0x662u << false;
}

void tst_Quiz::ageKeys()
{
    QFETCH(uint, code);
    QFETCH(bool, accepted);
    QCOMPARE(AgeCheck::decideKey(char32_t(code)),
             accepted ? AgeCheck::KeyDecision::Accept : AgeCheck::KeyDecision::RefuseWithMessage);
}

void tst_Quiz::sexChoosesTheTables_data()
{
    QTest::addColumn<QString>("sex");
    QTest::addColumn<bool>("menTables");

    // Only the exact entry "Male" takes the men's tables.
    QTest::newRow("Male") << "Male" << true;
    // The comparison is case-sensitive, so "male" and "MALE" go to the women's tables.
    QTest::newRow("Female") << "Female" << false;
    QTest::newRow("male in lower case") << "male" << false;
    QTest::newRow("MALE") << "MALE" << false;
}

void tst_Quiz::sexChoosesTheTables()
{
    QFETCH(QString, sex);
    QFETCH(bool, menTables);

    QuizFlow flow;
    runQuiz(flow, 40, sex, test::FirstEntries);
    // A man of 40 with the first entries has 4 points, a woman 6: the two tables differ here.
    QCOMPARE(flow.scoring().points, test::scored(menTables, 40, test::FirstEntries).points);
}

void tst_Quiz::secondQuizStartsFromZero()
{
    // The two answer sets differ only in the sixth answer, smoking; for a man of 45 they score 15
    // and 10.
    const QStringList smoker{"200-239", "40-49", "<130", "130-139", "Yes", "Yes"};
    const QStringList nonSmoker{"200-239", "40-49", "<130", "130-139", "Yes", "No"};
    QuizFlow flow;
    runQuiz(flow, 45, QStringLiteral("Male"), smoker);
    QCOMPARE(flow.scoring().points, test::scored(true, 45, smoker).points);
    // If the flow kept the first total, this run would give 25 instead of 10, and the band and
    // texts would follow the wrong total.
    const auto result = runQuiz(flow, 45, QStringLiteral("Male"), nonSmoker);
    const test::Scored alone = test::scored(true, 45, nonSmoker);
    QCOMPARE(flow.scoring().points, alone.points);
    QCOMPARE(flow.scoring().band, alone.band);
    QVERIFY(result.texts);
    // The texts shown after the second quiz must be those of scoring the second answers alone.
    QCOMPARE(QStringList(result.texts->cbegin(), result.texts->cend()), alone.texts);
}

QTEST_APPLESS_MAIN(tst_Quiz)
#include "tst_quiz.moc"
