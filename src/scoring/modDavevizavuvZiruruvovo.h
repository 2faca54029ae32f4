#pragma once

#include "quiz/QuizAnswers.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace rori::modDavevizavuvZiruruvovo {

// The four sentences for the result labels, top to bottom.
using ResultTexts = std::array<QString, 4>;

struct ScoringState
{
    qint16 roriPoints = 0; // reset by the start of each quiz, only ever added to here
    QString roriBand; // band of the last scoring
};

// Both add onto state.roriPoints and store the band. nullopt when an addition would leave the
// signed 16-bit range: scoring stops at that step and the result labels keep their texts.
std::optional<ResultTexts> CalculateMaleRori(const QuizAnswers &answers, ScoringState &state);
std::optional<ResultTexts> CalculateFemaleRori(const QuizAnswers &answers, ScoringState &state);

ResultTexts WriteResultTexts(const QuizAnswers &answers, const QString &roriBand);

// Adds points to the 16-bit total; false, with the total unchanged, on overflow.
bool addPoints(qint16 &total, int points);

} // namespace rori::modDavevizavuvZiruruvovo
