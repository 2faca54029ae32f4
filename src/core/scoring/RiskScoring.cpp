#include "RiskScoring.h"

#include "Translation.h"
#include "answers/AgeCheck.h"

#include <limits>
#include <span>

namespace rori::RiskScoring {

namespace QC = QuestionCatalogue;

namespace {

struct AgeRange
{
    int first;
    int last;
};

// The columns of the tables: closed ranges tested youngest first, which together hold exactly
// the ages the quiz takes.
constexpr std::array<AgeRange, 10> agePointBands{{{20, 34},
                                                  {35, 39},
                                                  {40, 44},
                                                  {45, 49},
                                                  {50, 54},
                                                  {55, 59},
                                                  {60, 64},
                                                  {65, 69},
                                                  {70, 74},
                                                  {75, 79}}};
constexpr std::array<AgeRange, 5> decadeBands{{{20, 39}, {40, 49}, {50, 59}, {60, 69}, {70, 79}}};

template <std::size_t N> constexpr bool holdTheAcceptedAges(const std::array<AgeRange, N> &bands)
{
    int next = AgeCheck::YoungestAge;
    for (const AgeRange &band : bands) {
        if (band.first != next || band.last < band.first)
            return false;
        next = band.last + 1;
    }
    return next == AgeCheck::OldestAge + 1;
}
static_assert(holdTheAcceptedAges(agePointBands), "a column for every accepted age, in order");
static_assert(holdTheAcceptedAges(decadeBands), "a column for every accepted age, in order");

struct BandRow
{
    int highestTotal;
    const char *band;
};

constexpr std::size_t Decades = decadeBands.size();

// One sex's points. Each table has a row for each answer, in the catalogue's order, and where it
// depends on age a column for each band above.
struct SexTables
{
    std::array<int, agePointBands.size()> agePoints;
    std::array<std::array<int, Decades>, QC::totalDavevizavuvOptions.size()> totalDavevizavuvPoints;
    // For each systolic answer: with blood-pressure medicine ("Yes"), and without.
    std::array<std::array<int, QC::bpMedicineOptions.size()>, QC::systolicOptions.size()>
        bloodPressurePoints;
    std::array<int, Decades> smokerPoints; // nothing for a non-smoker
    std::array<BandRow, 13> bands; // totals above the last: ">=30%"
};

// For each HDL answer, for both sexes.
constexpr std::array<int, QC::hdlOptions.size()> hdlPoints{-1, 0, 1, 2};

// clang-format off: the tables keep their columns.
constexpr SexTables menTables{
    //            20-34 35-39 40-44 45-49 50-54 55-59 60-64 65-69 70-74 75-79
    .agePoints = {-9, -4, 0, 3, 6, 8, 10, 11, 12, 13},
    .totalDavevizavuvPoints = {{
        //           20-39 40-49 50-59 60-69 70-79
        /* <160 */ {0, 0, 0, 0, 0},
        /* 160-199 */ {4, 3, 2, 1, 0},
        /* 200-239 */ {7, 5, 3, 1, 0},
        /* 240-279 */ {9, 6, 4, 2, 1},
        /* 280+ */ {11, 8, 5, 3, 1},
    }},
    .bloodPressurePoints = {{
        //           medicine, none
        /* <120 */ {0, 0},
        /* 120-129 */ {0, 1},
        /* 130-139 */ {1, 2},
        /* 140-159 */ {1, 2},
        /* 160+ */ {2, 3},
    }},
    //               20-39 40-49 50-59 60-69 70-79
    .smokerPoints = {8, 5, 3, 1, 1},
    .bands = {{{-1, "<1%"},
               {4, "1%"},
               {6, "2%"},
               {7, "3%"},
               {8, "4%"},
               {9, "5%"},
               {10, "6%"},
               {11, "8%"},
               {12, "10%"},
               {13, "12%"},
               {14, "16%"},
               {15, "20%"},
               {16, "25%"}}},
};

constexpr SexTables womenTables{
    //            20-34 35-39 40-44 45-49 50-54 55-59 60-64 65-69 70-74 75-79
    .agePoints = {-7, -3, 0, 3, 6, 8, 10, 12, 14, 16},
    .totalDavevizavuvPoints = {{
        //           20-39 40-49 50-59 60-69 70-79
        /* <160 */ {0, 0, 0, 0, 0},
        /* 160-199 */ {4, 3, 2, 1, 1},
        /* 200-239 */ {8, 6, 4, 2, 1},
        /* 240-279 */ {11, 8, 5, 3, 2},
        /* 280+ */ {13, 10, 7, 4, 2},
    }},
    .bloodPressurePoints = {{
        //           medicine, none
        /* <120 */ {0, 0},
        /* 120-129 */ {1, 3},
        /* 130-139 */ {2, 4},
        /* 140-159 */ {3, 5},
        /* 160+ */ {4, 6},
    }},
    //               20-39 40-49 50-59 60-69 70-79
    .smokerPoints = {9, 7, 4, 2, 1},
    .bands = {{{8, "<1%"},
               {12, "1%"},
               {14, "2%"},
               {15, "3%"},
               {16, "4%"},
               {17, "5%"},
               {18, "6%"},
               {19, "8%"},
               {20, "11%"},
               {21, "14%"},
               {22, "17%"},
               {23, "22%"},
               {24, "27%"}}},
};
// clang-format on

constexpr char TopBand[] = ">=30%";

// An age in none of the ranges (the quiz never passes one) takes the last column.
template <std::size_t N> std::size_t ageColumn(int age, const std::array<AgeRange, N> &ranges)
{
    for (std::size_t i = 0; i + 1 < N; ++i) {
        if (age >= ranges[i].first && age <= ranges[i].last)
            return i;
    }
    return N - 1;
}

// The last entry is never compared: any text that matched none of the others takes its row.
std::size_t answerRow(const QString &answer, std::span<const QLatin1StringView> options)
{
    for (std::size_t i = 0; i + 1 < options.size(); ++i) {
        if (answer == options[i])
            return i;
    }
    return options.size() - 1;
}

QString bandFor(int total, const SexTables &tables)
{
    for (const BandRow &row : tables.bands) {
        if (total <= row.highestTotal)
            return QString::fromLatin1(row.band);
    }
    return QString::fromLatin1(TopBand);
}

std::optional<ResultTexts> calculate(const QuizAnswers &answers, ScoringState &state,
                                     const SexTables &tables)
{
    const std::size_t decade = ageColumn(answers.age, decadeBands);
    const std::size_t medicine
        = answerRow(answers.answer(QC::QuestionKey::BpMedicine), QC::bpMedicineOptions);
    const bool smokes = answerRow(answers.answer(QC::QuestionKey::Smoker), QC::smokerOptions) == 0;

    const int steps[] = {
        tables.agePoints[ageColumn(answers.age, agePointBands)],
        tables.totalDavevizavuvPoints[answerRow(answers.answer(QC::QuestionKey::TotalDavevizavuv),
                                                QC::totalDavevizavuvOptions)][decade],
        hdlPoints[answerRow(answers.answer(QC::QuestionKey::Hdl), QC::hdlOptions)],
        tables.bloodPressurePoints[answerRow(answers.answer(QC::QuestionKey::Systolic),
                                             QC::systolicOptions)][medicine],
        smokes ? tables.smokerPoints[decade] : 0,
    };
    for (const int points : steps) {
        if (!addPoints(state.points, points))
            return std::nullopt;
    }
    state.band = bandFor(state.points, tables);
    return resultTexts(answers, state.band);
}

QString verdict(const QString &answer, QLatin1StringView optimum, QLatin1StringView high)
{
    if (answer == optimum)
        return QCoreApplication::translate("rori", "Optimum");
    if (answer == high)
        return QCoreApplication::translate("rori", "High");
    return QCoreApplication::translate("rori", "Borderline High");
}

} // namespace

bool addPoints(qint16 &total, int points)
{
    const int sum = total + points;
    if (sum < std::numeric_limits<qint16>::min() || sum > std::numeric_limits<qint16>::max())
        return false;
    total = static_cast<qint16>(sum);
    return true;
}

std::optional<ResultTexts> scoreMale(const QuizAnswers &answers, ScoringState &state)
{
    return calculate(answers, state, menTables);
}

std::optional<ResultTexts> scoreFemale(const QuizAnswers &answers, ScoringState &state)
{
    return calculate(answers, state, womenTables);
}

ResultTexts resultTexts(const QuizAnswers &answers, const QString &band)
{
    const QString total
        = verdict(answers.answer(QC::QuestionKey::TotalDavevizavuv),
                  QC::totalDavevizavuvOptions.front(), QC::totalDavevizavuvOptions.back());
    const QString hdl = verdict(answers.answer(QC::QuestionKey::Hdl), QC::hdlOptions.front(),
                                QC::hdlOptions.back());
    const QString ldl = verdict(answers.answer(QC::QuestionKey::Ldl), QC::ldlOptions.front(),
                                QC::ldlOptions.back());
    return {
        QCoreApplication::translate("rori", "Your Total Davevizavuv Level is at a %1 Level")
            .arg(total),
        QCoreApplication::translate("rori", "Your HDL 'Good' Davevizavuv Level is at a %1 Level")
            .arg(hdl),
        QCoreApplication::translate("rori", "Your LDL 'Bad' Davevizavuv Level is at a %1 Level")
            .arg(ldl),
        QCoreApplication::translate("rori", "Your Rori of Having a Heart Attack based on your "
                                            "Davevizavuv Level in the Next 10 Years is ")
            + band,
    };
}

} // namespace rori::RiskScoring
