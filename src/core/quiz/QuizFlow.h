#pragma once

#include "answers/QuizAnswers.h"
#include "scoring/RiskScoring.h"

#include <QStringList>

#include <optional>
#include <variant>

namespace rori {

// The wizard's state, without its window: the answers, the question counter and the points.
class QuizFlow
{
public:
    struct Question
    {
        QString numberCaption;
        QString text;
        QStringList options; // the first one is selected when shown
    };
    struct Result
    {
        // Empty when scoring stopped on an overflow: the labels keep what they showed.
        std::optional<RiskScoring::ResultTexts> texts;
    };

    // Age and sex have passed the age check; resets the counter and the points.
    void startQuiz(qint16 age, const QString &sex);

    // "Next Question": stores the chosen answer of the question on show (none before the
    // first) and gives the next question, or scores after the sixth.
    std::variant<Question, Result> nextQuestion(const QString &chosenAnswer);

    const QuizAnswers &answers() const { return m_answers; }
    qint16 questionCounter() const { return m_questionCounter; }
    const RiskScoring::ScoringState &scoring() const { return m_scoring; }

private:
    Question question(int position);

    QuizAnswers m_answers;
    qint16 m_questionCounter = 0;
    RiskScoring::ScoringState m_scoring;
};

} // namespace rori
