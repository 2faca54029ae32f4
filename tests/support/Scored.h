#pragma once

#include "scoring/RiskScoring.h"

#include <QStringList>

namespace rori::test {

// The first entry of each list, the answers of a quiz the user only clicks through.
inline const QStringList FirstEntries{"<160", "60+", "<130", "<120", "Yes", "Yes"};

// What the scoring gives for a quiz. The scoring test fixes the totals of these answer sets
// ("man 45 first entries" and the like); the tests of the windows and of the quiz's flow
// compare what they show with this, so that a change to one table cell is made in the tables
// and in the scoring test alone.
struct Scored
{
    int points;
    QString band;
    QStringList texts;
};

// A quiz's answers: the age, and the six entries in the questions' order.
inline QuizAnswers quizAnswers(int age, const QStringList &six)
{
    QuizAnswers answers;
    answers.age = qint16(age);
    for (int i = 0; i < 6; ++i)
        answers.answers[i] = six.value(i);
    return answers;
}

inline Scored scored(bool menTables, int age, const QStringList &six)
{
    const QuizAnswers answers = quizAnswers(age, six);
    RiskScoring::ScoringState state;
    const auto texts = menTables ? RiskScoring::scoreMale(answers, state)
                                 : RiskScoring::scoreFemale(answers, state);
    return {state.points, state.band,
            texts ? QStringList(texts->cbegin(), texts->cend()) : QStringList()};
}

} // namespace rori::test
