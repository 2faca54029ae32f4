#pragma once

#include "answers/QuizAnswers.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace rori::RiskScoring {

// The four sentences for the result labels, top to bottom.
using ResultTexts = std::array<QString, 4>;

struct ScoringState
{
    qint16 points = 0; // reset by the start of each quiz, only ever added to here
    QString band; // band of the last scoring
};

// Both add onto state.points and store the band. nullopt when an addition would leave the
// signed 16-bit range: scoring stops at that step and the result labels keep their texts.
std::optional<ResultTexts> scoreMale(const QuizAnswers &answers, ScoringState &state);
std::optional<ResultTexts> scoreFemale(const QuizAnswers &answers, ScoringState &state);

ResultTexts resultTexts(const QuizAnswers &answers, const QString &band);

// Adds points to the 16-bit total; false, with the total unchanged, on overflow.
bool addPoints(qint16 &total, int points);

} // namespace rori::RiskScoring
