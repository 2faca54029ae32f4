/*
 * Runs the wizard's steps: startQuiz resets the state, each nextQuestion call files the previous
 * answer and builds the next question, and the call after the sixth question scores with the men's
 * or the women's tables.
 */
#include "QuizFlow.h"

#include "Translation.h"

namespace rori {

namespace QC = QuestionCatalogue;
using namespace RiskScoring;

void QuizFlow::startQuiz(qint16 age, const QString &sex)
{
    m_answers.age = age;
    m_answers.sex = sex;
    m_questionCounter = 0;
    m_scoring.points = 0;
}

std::variant<QuizFlow::Question, QuizFlow::Result>
QuizFlow::nextQuestion(const QString &chosenAnswer)
{
    // Trace: after startQuiz the counter is 0, so the first call stores nothing and shows
    // "Question 1 of 6"; the seventh call finds 6, stores answers[5] and scores.
    if (m_questionCounter >= 0 && m_questionCounter < QC::QuestionCount) {
        if (m_questionCounter > 0)
            m_answers.answers[m_questionCounter - 1] = chosenAnswer;
        return question(m_questionCounter++);
    }
    m_answers.answers[QC::QuestionCount - 1] = chosenAnswer;
    // Only a sex text equal to Male takes the men's tables; any other takes the women's.
    return Result{m_answers.sex == QC::Male ? scoreMale(m_answers, m_scoring)
                                            : scoreFemale(m_answers, m_scoring)};
}

QuizFlow::Question QuizFlow::question(int position)
{
    const QC::Question &asked = QC::questions[position];
    Question shown{QCoreApplication::translate("rori", "Question %1 of %2")
                       .arg(position + 1)
                       .arg(QC::QuestionCount),
                   translated(asked.text.data()),
                   {}};
    for (const QLatin1StringView option : asked.options)
        shown.options.append(option);
    return shown;
}

} // namespace rori
