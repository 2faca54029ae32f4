/*
 * Chooses, from a random fraction r, the co-brand label to show and which of four promotion
 * messages to display. The messages are marked for translation in the rori context and kept as
 * their source texts.
 */
#pragma once

#include <QLatin1StringView>

#include <array>

namespace rori::PromotionChoice {

// Worked: r = 0.25 gives 2.5, which rounds to the even 2, full-brand; r = 0.4 gives 3.4, rounded
// 3, co-brand; an r near 1 gives 7, Unchanged.
enum class CoBrandLabel { Cobrand, FullBrand, Unchanged };

// n = r * 6 + 1 rounded half to even: 1, 3 and 5 pick the co-brand label, 2, 4 and 6 the
// full-brand label, 7 changes nothing.
CoBrandLabel coBrandLabelFor(double r);

// promotionMessageIndex picks one entry: r = 0.6 gives floor(2.4) = 2, the third message.
inline constexpr std::array<QLatin1StringView, 4> PromotionMessages{
    QLatin1StringView(QT_TRANSLATE_NOOP(
        "rori", "Dezezuve Softwares, such as this can be created and maintained only with "
                "your support. The best way to support Dezezuve Board is to visit "
                "VevadedeZaviv regularly and take part in the discussions and other "
                "activities on the board.")),
    QLatin1StringView(QT_TRANSLATE_NOOP(
        "rori", "Visit VevadedeZaviv regularly. Support VevadedeZaviv by taking part in the "
                "discussions and other activities. These softwares cannot be supported and "
                "maintained, without you regularly visiting VevadedeZaviv")),
    QLatin1StringView(QT_TRANSLATE_NOOP(
        "rori", "VevadedeZaviv is a FREE online discussion forum for all things dezezuve. "
                "To help VevadedeZaviv develop and maintain this software visit "
                "VevadedeZaviv regularly.")),
    QLatin1StringView(QT_TRANSLATE_NOOP(
        "rori", "VevadedeZaviv needs your help. All you need to do is visit VevadedeZaviv "
                "regularly and take part in the various discussions and activites to help "
                "us maintain and develop more Dezezuve Softwares.")),
};

// floor(r * 4): each message a quarter of the time.
int promotionMessageIndex(double r);

} // namespace rori::PromotionChoice
