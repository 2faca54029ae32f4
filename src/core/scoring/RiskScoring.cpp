#include "RiskScoring.h"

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

// Closed ranges tested youngest first; an age in none of them takes the last column.
constexpr std::array<AgeRange, 9> agePointBands{
    {{20, 34}, {35, 39}, {40, 44}, {45, 49}, {50, 54}, {55, 59}, {60, 64}, {65, 69}, {70, 74}}};
constexpr std::array<AgeRange, 4> decadeBands{{{20, 39}, {40, 49}, {50, 59}, {60, 69}}};

struct BandRow
{
    int highestTotal;
    const char *band;
};

struct SexTables
{
    std::array<int, 10> agePoints;
    std::array<std::array<int, 5>, 5> totalDavevizavuvPoints; // [answer row][decade column]
    std::array<std::array<int, 2>, 5> bloodPressurePoints; // [systolic row][medicine "Yes", other]
    std::array<int, 5> smokerPoints; // [decade column]
    std::array<BandRow, 13> bands; // totals above the last: ">=30%"
};

constexpr std::array<int, 4> hdlPoints{-1, 0, 1, 2};

constexpr SexTables menTables{
    {-9, -4, 0, 3, 6, 8, 10, 11, 12, 13},
    {{{0, 0, 0, 0, 0}, {4, 3, 2, 1, 0}, {7, 5, 3, 1, 0}, {9, 6, 4, 2, 1}, {11, 8, 5, 3, 1}}},
    {{{0, 0}, {0, 1}, {1, 2}, {1, 2}, {2, 3}}},
    {8, 5, 3, 1, 1},
    {{{-1, "<1%"},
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
    {-7, -3, 0, 3, 6, 8, 10, 12, 14, 16},
    {{{0, 0, 0, 0, 0}, {4, 3, 2, 1, 1}, {8, 6, 4, 2, 1}, {11, 8, 5, 3, 2}, {13, 10, 7, 4, 2}}},
    {{{0, 0}, {1, 3}, {2, 4}, {3, 5}, {4, 6}}},
    {9, 7, 4, 2, 1},
    {{{8, "<1%"},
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

constexpr char TopBand[] = ">=30%";

template <std::size_t N> std::size_t ageColumn(int age, const std::array<AgeRange, N> &ranges)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (age >= ranges[i].first && age <= ranges[i].last)
            return i;
    }
    return N;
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
    const std::size_t medicine = answerRow(answers.bpMedicine(), QC::bpMedicineOptions);
    const bool smokes = answerRow(answers.smoker(), QC::smokerOptions) == 0;

    const int steps[] = {
        tables.agePoints[ageColumn(answers.age, agePointBands)],
        tables.totalDavevizavuvPoints[answerRow(answers.totalDavevizavuv(),
                                                QC::totalDavevizavuvOptions)][decade],
        hdlPoints[answerRow(answers.hdl(), QC::hdlOptions)],
        tables.bloodPressurePoints[answerRow(answers.systolic(), QC::systolicOptions)][medicine],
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
        return QStringLiteral("Optimum");
    if (answer == high)
        return QStringLiteral("High");
    return QStringLiteral("Borderline High");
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
    const QString total = verdict(answers.totalDavevizavuv(), QC::totalDavevizavuvOptions.front(),
                                  QC::totalDavevizavuvOptions.back());
    const QString hdl = verdict(answers.hdl(), QC::hdlOptions.front(), QC::hdlOptions.back());
    const QString ldl = verdict(answers.ldl(), QC::ldlOptions.front(), QC::ldlOptions.back());
    return {
        QStringLiteral("Your Total Davevizavuv Level is at a %1 Level").arg(total),
        QStringLiteral("Your HDL 'Good' Davevizavuv Level is at a %1 Level").arg(hdl),
        QStringLiteral("Your LDL 'Bad' Davevizavuv Level is at a %1 Level").arg(ldl),
        QStringLiteral("Your Rori of Having a Heart Attack based on your Davevizavuv Level in "
                       "the Next 10 Years is ")
            + band,
    };
}

} // namespace rori::RiskScoring
