/*
 * Holds the quiz's fixed texts as Latin-1 views: a caption and a question text for each catalogue
 * position, and each question's entry list, which optionsAt finds by position. The captions,
 * question texts and optionsAt share the same positions 0 to 5, so the n-th caption, the n-th text
 * and optionsAt(n) describe one question.
 */
#pragma once

#include <QLatin1StringView>

#include <array>
#include <span>

// The entry texts are the vocabulary of the whole quiz: the scoring recognises an answer by
// comparing its text with these entries, so they must stay exactly as they are.
namespace rori::QuestionCatalogue {

// The caption and text arrays are sized by this count, so a seventh question needs an entry in
// each and its own case in optionsAt.
inline constexpr int QuestionCount = 6;

// The captions are literal texts with the count written into them, so they do not follow
// QuestionCount when it changes.
inline constexpr std::array<QLatin1StringView, QuestionCount> numberCaptions{
    QLatin1StringView("Question 1 of 6"), QLatin1StringView("Question 2 of 6"),
    QLatin1StringView("Question 3 of 6"), QLatin1StringView("Question 4 of 6"),
    QLatin1StringView("Question 5 of 6"), QLatin1StringView("Question 6 of 6"),
};

inline constexpr std::array<QLatin1StringView, QuestionCount> questionTexts{
    QLatin1StringView("Choose your Current Total Davevizavuv Level."),
    QLatin1StringView("Choose your Current HDL Davevizavuv Level."),
    QLatin1StringView("Choose your Current LDL Davevizavuv Level."),
    QLatin1StringView("Choose Systolic Blood Pressure."),
    QLatin1StringView("Do you take Blood Pressure Medicines?"),
    QLatin1StringView("Do you smoke?"),
};

// Each list is an entry text that an answer is compared against, so a changed spelling stops that
// answer from matching.
inline constexpr std::array totalDavevizavuvOptions{
    QLatin1StringView("<160"),    QLatin1StringView("160-199"), QLatin1StringView("200-239"),
    QLatin1StringView("240-279"), QLatin1StringView("280+"),
};
inline constexpr std::array hdlOptions{
    QLatin1StringView("60+"),
    QLatin1StringView("50-59"),
    QLatin1StringView("40-49"),
    QLatin1StringView("<40"),
};
inline constexpr std::array ldlOptions{
    QLatin1StringView("<130"),
    QLatin1StringView("130-159"),
    QLatin1StringView("160>"),
};
inline constexpr std::array systolicOptions{
    QLatin1StringView("<120"),    QLatin1StringView("120-129"), QLatin1StringView("130-139"),
    QLatin1StringView("140-159"), QLatin1StringView("160+"),
};
inline constexpr std::array bpMedicineOptions{QLatin1StringView("Yes"), QLatin1StringView("No")};
inline constexpr std::array smokerOptions{QLatin1StringView("Yes"), QLatin1StringView("No")};

// Option list of the question at catalogue position 0 to 5.
inline constexpr std::span<const QLatin1StringView> optionsAt(int position)
{
    switch (position) {
    case 0:
        return totalDavevizavuvOptions;
    case 1:
        return hdlOptions;
    case 2:
        return ldlOptions;
    case 3:
        return systolicOptions;
    case 4:
        return bpMedicineOptions;
    // Every position other than 0 to 4, negative ones and those past 5 included, gives the smoker
    // list, so the result is never an empty span.
    default:
        return smokerOptions;
    }
}

} // namespace rori::QuestionCatalogue
