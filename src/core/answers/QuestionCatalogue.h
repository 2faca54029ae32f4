#pragma once

#include <QLatin1StringView>

#include <array>
#include <cstddef>
#include <span>

// The entry texts are the vocabulary of the whole quiz: the scoring recognises an answer by
// comparing its text with these entries, so they must stay exactly as they are. The lists show
// them translated, and hand back these texts.
namespace rori::QuestionCatalogue {

inline constexpr std::array totalDavevizavuvOptions{
    QLatin1StringView(QT_TRANSLATE_NOOP("rori", "<160")),
    QLatin1StringView(QT_TRANSLATE_NOOP("rori", "160-199")),
    QLatin1StringView(QT_TRANSLATE_NOOP("rori", "200-239")),
    QLatin1StringView(QT_TRANSLATE_NOOP("rori", "240-279")),
    QLatin1StringView(QT_TRANSLATE_NOOP("rori", "280+")),
};
inline constexpr std::array hdlOptions{
    QLatin1StringView(QT_TRANSLATE_NOOP("rori", "60+")),
    QLatin1StringView(QT_TRANSLATE_NOOP("rori", "50-59")),
    QLatin1StringView(QT_TRANSLATE_NOOP("rori", "40-49")),
    QLatin1StringView(QT_TRANSLATE_NOOP("rori", "<40")),
};
inline constexpr std::array ldlOptions{
    QLatin1StringView(QT_TRANSLATE_NOOP("rori", "<130")),
    QLatin1StringView(QT_TRANSLATE_NOOP("rori", "130-159")),
    QLatin1StringView(QT_TRANSLATE_NOOP("rori", "160>")),
};
inline constexpr std::array systolicOptions{
    QLatin1StringView(QT_TRANSLATE_NOOP("rori", "<120")),
    QLatin1StringView(QT_TRANSLATE_NOOP("rori", "120-129")),
    QLatin1StringView(QT_TRANSLATE_NOOP("rori", "130-139")),
    QLatin1StringView(QT_TRANSLATE_NOOP("rori", "140-159")),
    QLatin1StringView(QT_TRANSLATE_NOOP("rori", "160+")),
};
inline constexpr std::array bpMedicineOptions{QLatin1StringView(QT_TRANSLATE_NOOP("rori", "Yes")),
                                              QLatin1StringView(QT_TRANSLATE_NOOP("rori", "No"))};
inline constexpr std::array smokerOptions{QLatin1StringView(QT_TRANSLATE_NOOP("rori", "Yes")),
                                          QLatin1StringView(QT_TRANSLATE_NOOP("rori", "No"))};

// The sex list's entries; the scoring takes the men's tables for exactly the first.
inline constexpr QLatin1StringView Male("Male");
inline constexpr QLatin1StringView Female("Female");
inline constexpr std::array sexOptions{Male, Female};

// The questions by name, in the order they are asked: each names its place in the catalogue
// and in the answers.
enum class QuestionKey { TotalDavevizavuv, Hdl, Ldl, Systolic, BpMedicine, Smoker };

struct Question
{
    QLatin1StringView text;
    std::span<const QLatin1StringView> options; // the first one is selected when shown
};

// The questions in the order they are asked.
inline constexpr std::array questions{
    Question{QLatin1StringView(
                 QT_TRANSLATE_NOOP("rori", "Choose your Current Total Davevizavuv Level.")),
             totalDavevizavuvOptions},
    Question{
        QLatin1StringView(QT_TRANSLATE_NOOP("rori", "Choose your Current HDL Davevizavuv Level.")),
        hdlOptions},
    Question{
        QLatin1StringView(QT_TRANSLATE_NOOP("rori", "Choose your Current LDL Davevizavuv Level.")),
        ldlOptions},
    Question{QLatin1StringView(QT_TRANSLATE_NOOP("rori", "Choose Systolic Blood Pressure.")),
             systolicOptions},
    Question{QLatin1StringView(QT_TRANSLATE_NOOP("rori", "Do you take Blood Pressure Medicines?")),
             bpMedicineOptions},
    Question{QLatin1StringView(QT_TRANSLATE_NOOP("rori", "Do you smoke?")), smokerOptions},
};

inline constexpr int QuestionCount = int(questions.size());

constexpr std::size_t position(QuestionKey key)
{
    return std::size_t(key);
}

// Each name stands at its own question.
static_assert(questions[position(QuestionKey::TotalDavevizavuv)].options.data()
              == totalDavevizavuvOptions.data());
static_assert(questions[position(QuestionKey::Hdl)].options.data() == hdlOptions.data());
static_assert(questions[position(QuestionKey::Ldl)].options.data() == ldlOptions.data());
static_assert(questions[position(QuestionKey::Systolic)].options.data() == systolicOptions.data());
static_assert(questions[position(QuestionKey::BpMedicine)].options.data()
              == bpMedicineOptions.data());
static_assert(questions[position(QuestionKey::Smoker)].options.data() == smokerOptions.data());
static_assert(position(QuestionKey::Smoker) + 1 == questions.size());

} // namespace rori::QuestionCatalogue
