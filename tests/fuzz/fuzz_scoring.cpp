// Scoring on any age, sex and answer texts: the band is always one of the band texts and the
// total stays within what the tables can add up from zero.
#include "scoring/RiskScoring.h"

#include <QByteArrayList>

#include <cstdint>
#include <cstdlib>

using namespace rori;
using namespace rori::RiskScoring;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    QuizAnswers answers;
    answers.age = qint16(uint16_t(data[0]) | uint16_t(data[1]) << 8);
    const QByteArrayList parts
        = QByteArray(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2)).split('\0');
    for (int i = 0; i < 6; ++i)
        answers.answers[i] = QString::fromUtf8(parts.value(i));

    static const QStringList bands{"<1%", "1%",  "2%",  "3%",  "4%",   "5%",  "6%",
                                   "8%",  "10%", "11%", "12%", "14%",  "16%", "17%",
                                   "20%", "22%", "25%", "27%", ">=30%"};
    for (const bool male : {true, false}) {
        ScoringState state;
        const auto texts = male ? scoreMale(answers, state) : scoreFemale(answers, state);
        if (!texts || !bands.contains(state.band))
            abort();
        const int lowest = male ? -10 : -8;
        const int highest = male ? 21 : 28;
        if (state.points < lowest || state.points > highest)
            abort();
        if (!(*texts)[3].endsWith(state.band))
            abort();
    }
    return 0;
}
