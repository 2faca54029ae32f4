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

    const QString &totalDavevizavuv() const { return answers[0]; }
    const QString &hdl() const { return answers[1]; }
    const QString &ldl() const { return answers[2]; }
    const QString &systolic() const { return answers[3]; }
    const QString &bpMedicine() const { return answers[4]; }
    const QString &smoker() const { return answers[5]; }
};

} // namespace rori
