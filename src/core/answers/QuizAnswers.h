#pragma once

#include "QuestionCatalogue.h"

#include <QString>
#include <QtGlobal>

#include <array>

namespace rori {

// Answers hold the displayed text of the chosen entry, never its position.
struct QuizAnswers
{
    qint16 age = 0;
    QString sex;
    std::array<QString, QuestionCatalogue::QuestionCount> answers;

    const QString &answer(QuestionCatalogue::QuestionKey key) const
    {
        return answers[QuestionCatalogue::position(key)];
    }
};

} // namespace rori
