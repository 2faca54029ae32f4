/*
 * Scores the quiz with point tables for men and women: calculate looks up each answer's points by
 * age band and answer row, adds them to the state's points with a 16-bit range check, maps the
 * total to a risk band and builds the four result texts. Answers are matched by their source text
 * against the catalogue lists, with the last entry taking anything unmatched. Compile-time checks
 * make the age bands of every table cover the accepted ages in order. scoreMale and scoreFemale
 * differ only in the tables they pass; the HDL points are shared.
 */
#include "RiskScoring.h"

#include "Translation.h"
#include "answers/AgeCheck.h"

#include <limits>
#include <span>

namespace rori::RiskScoring {

namespace QC = QuestionCatalogue;

namespace {

// Both ends are included, as the checks compare with >= and <=.
struct AgeRange
{
    int first;
    int last;
};

// A table's entry for one band of ages, named by the band.
template <typename Points> struct ForAges
{
    AgeRange ages;
    Points points;
};

constexpr int Youngest = AgeCheck::YoungestAge;
constexpr int Oldest = AgeCheck::OldestAge;

// A total at or below highestTotal gets this band; the first row in order that fits is taken.
struct BandRow
{
    int highestTotal;
    const char *band;
};

// One sex's points. The answers' rows and columns are in the catalogue's order; a table that
// depends on age has an entry for each band of ages, youngest first.
struct SexTables
{
    // Ten bands whose points alone range from -9 for the youngest men, or -7 for women, up to 13
    // or 16.
    std::array<ForAges<int>, 10> agePoints;
    // Five bands, each with one point value per total answer, picked by answerRow.
    std::array<ForAges<std::array<int, QC::totalDavevizavuvOptions.size()>>, 5>
        totalDavevizavuvPoints;
    // For each systolic answer: with blood-pressure medicine ("Yes"), and without.
    std::array<std::array<int, QC::bpMedicineOptions.size()>, QC::systolicOptions.size()>
        bloodPressurePoints;
    std::array<ForAges<int>, 5> smokerPoints; // nothing for a non-smoker
    std::array<BandRow, 13> bands; // totals above the last: ">=30%"
};

// For each HDL answer, for both sexes.
constexpr std::array<int, QC::hdlOptions.size()> hdlPoints{-1, 0, 1, 2};

// clang-format off
constexpr SexTables menTables{
    .agePoints = {{
        {{Youngest, 34}, -9},
        {{35, 39}, -4},
        {{40, 44}, 0},
        {{45, 49}, 3},
        {{50, 54}, 6},
        {{55, 59}, 8},
        {{60, 64}, 10},
        {{65, 69}, 11},
        {{70, 74}, 12},
        {{75, Oldest}, 13},
    }},
    .totalDavevizavuvPoints = {{
        // Points for <160, 160-199, 200-239, 240-279 and 280+
        {{Youngest, 39}, {0, 4, 7, 9, 11}},
        {{40, 49}, {0, 3, 5, 6, 8}},
        {{50, 59}, {0, 2, 3, 4, 5}},
        {{60, 69}, {0, 1, 1, 2, 3}},
        {{70, Oldest}, {0, 0, 0, 1, 1}},
    }},
    .bloodPressurePoints = {{
        //           medicine, none
        /* <120 */ {0, 0},
        /* 120-129 */ {0, 1},
        /* 130-139 */ {1, 2},
        /* 140-159 */ {1, 2},
        /* 160+ */ {2, 3},
    }},
    .smokerPoints = {{
        {{Youngest, 39}, 8},
        {{40, 49}, 5},
        {{50, 59}, 3},
        {{60, 69}, 1},
        {{70, Oldest}, 1},
    }},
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

// Same shape as the men's tables; the first band row stops at 8, so a woman with 8 or less shows
// "<1%" where a man needs -1 or less.
constexpr SexTables womenTables{
    .agePoints = {{
        {{Youngest, 34}, -7},
        {{35, 39}, -3},
        {{40, 44}, 0},
        {{45, 49}, 3},
        {{50, 54}, 6},
        {{55, 59}, 8},
        {{60, 64}, 10},
        {{65, 69}, 12},
        {{70, 74}, 14},
        {{75, Oldest}, 16},
    }},
    .totalDavevizavuvPoints = {{
        // Points for <160, 160-199, 200-239, 240-279 and 280+
        {{Youngest, 39}, {0, 4, 8, 11, 13}},
        {{40, 49}, {0, 3, 6, 8, 10}},
        {{50, 59}, {0, 2, 4, 5, 7}},
        {{60, 69}, {0, 1, 2, 3, 4}},
        {{70, Oldest}, {0, 1, 1, 2, 2}},
    }},
    .bloodPressurePoints = {{
        //           medicine, none
        /* <120 */ {0, 0},
        /* 120-129 */ {1, 3},
        /* 130-139 */ {2, 4},
        /* 140-159 */ {3, 5},
        /* 160+ */ {4, 6},
    }},
    .smokerPoints = {{
        {{Youngest, 39}, 9},
        {{40, 49}, 7},
        {{50, 59}, 4},
        {{60, 69}, 2},
        {{70, Oldest}, 1},
    }},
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

// Each table's bands of ages follow one another, youngest first, and together hold exactly the
// ages the quiz takes.
template <typename Points, std::size_t N>
constexpr bool holdTheAcceptedAges(const std::array<ForAges<Points>, N> &table)
{
    // Worked: the men's age table sets next to 35, 40 and so on; its last band {75, Oldest} leaves
    // Oldest + 1, the only value that passes, while a gap, an overlap or a reversed band fails at
    // its entry.
    int next = Youngest;
    for (const ForAges<Points> &entry : table) {
        if (entry.ages.first != next || entry.ages.last < entry.ages.first)
            return false;
        next = entry.ages.last + 1;
    }
    return next == Oldest + 1;
}
constexpr bool holdTheAcceptedAges(const SexTables &tables)
{
    return holdTheAcceptedAges(tables.agePoints)
           && holdTheAcceptedAges(tables.totalDavevizavuvPoints)
           && holdTheAcceptedAges(tables.smokerPoints);
}
static_assert(holdTheAcceptedAges(menTables), "an entry for every accepted age, in order");
static_assert(holdTheAcceptedAges(womenTables), "an entry for every accepted age, in order");

// Shown for totals above every row's highestTotal: above 16 for men, above 24 for women.
constexpr char TopBand[] = ">=30%";

// An age in none of the bands (the quiz never passes one) takes the last entry.
template <typename Points, std::size_t N>
const Points &forAge(int age, const std::array<ForAges<Points>, N> &table)
{
    // Stops before the last entry, which serves its own band and any age outside the others.
    for (std::size_t i = 0; i + 1 < N; ++i) {
        if (age >= table[i].ages.first && age <= table[i].ages.last)
            return table[i].points;
    }
    return table[N - 1].points;
}

// The last entry is never compared: any text that matched none of the others takes its row.
std::size_t answerRow(const QString &answer, std::span<const QLatin1StringView> options)
{
    // Worked: for the smoker list, "Yes" gives row 0 and anything else, an empty or translated
    // text included, gives row 1; answers must therefore be source texts.
    for (std::size_t i = 0; i + 1 < options.size(); ++i) {
        if (answer == options[i])
            return i;
    }
    return options.size() - 1;
}

QString bandFor(int total, const SexTables &tables)
{
    // The rows rise in highestTotal, so the first that fits is the tightest: a man's 7 passes -1,
    // 4 and 6 and stops at 7, giving "3%".
    for (const BandRow &row : tables.bands) {
        if (total <= row.highestTotal)
            return QString::fromLatin1(row.band);
    }
    return QString::fromLatin1(TopBand);
}

std::optional<ResultTexts> calculate(const QuizAnswers &answers, ScoringState &state,
                                     const SexTables &tables)
{
    // Row 0 is Yes, so medicine is 0 with medicine and 1 without, the column order of
    // bloodPressurePoints.
    const std::size_t medicine
        = answerRow(answers.answer(QC::QuestionKey::BpMedicine), QC::bpMedicineOptions);
    const bool smokes = answerRow(answers.answer(QC::QuestionKey::Smoker), QC::smokerOptions) == 0;

    // Worked for a man of 52 answering 200-239, 50-59, 130-139, No medicine, smoker: 6 + 3 + 0 + 2
    // + 3 = 14 from a reset total of 0, band "16%". The LDL answer adds no points; it is only
    // judged in the texts.
    const int steps[] = {
        forAge(answers.age, tables.agePoints),
        forAge(answers.age, tables.totalDavevizavuvPoints)[answerRow(
            answers.answer(QC::QuestionKey::TotalDavevizavuv), QC::totalDavevizavuvOptions)],
        hdlPoints[answerRow(answers.answer(QC::QuestionKey::Hdl), QC::hdlOptions)],
        tables.bloodPressurePoints[answerRow(answers.answer(QC::QuestionKey::Systolic),
                                             QC::systolicOptions)][medicine],
        smokes ? forAge(answers.age, tables.smokerPoints) : 0,
    };
    // The first step whose sum leaves the qint16 range stops scoring, with the points as far as
    // they got and the band not updated.
    for (const int points : steps) {
        if (!addPoints(state.points, points))
            return std::nullopt;
    }
    // The band is kept in the state as well as put into the texts.
    state.band = bandFor(state.points, tables);
    return resultTexts(answers, state.band);
}

// The first entry reads Optimum and the last High; every other entry, and any unmatched text,
// reads Borderline High. For HDL the first entry is 60+, the highest level.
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
    // The sum is formed in int so it can go past the 16-bit range and be tested before it is
    // stored; on failure the total is left as it was.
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
    // Only the total, HDL and LDL answers are judged; the band is appended as its untranslated
    // table text after the translated sentence.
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
