#include "PromotionChoice.h"

#include <algorithm>
#include <cmath>

namespace rori::PromotionChoice {

namespace {
long roundHalfToEven(double x)
{
    const double below = std::floor(x);
    const double fraction = x - below;
    const long n = static_cast<long>(below);
    if (fraction > 0.5 || (fraction == 0.5 && n % 2 != 0))
        return n + 1;
    return n;
}
} // namespace

CoBrandLabel coBrandLabelFor(double r)
{
    const long n = roundHalfToEven(r * 6 + 1);
    if (n >= 7)
        return CoBrandLabel::Unchanged;
    return n % 2 != 0 ? CoBrandLabel::Cobrand : CoBrandLabel::FullBrand;
}

int promotionMessageIndex(double r)
{
    // r < 1 keeps the index below 4; the clamp guards against a generator that breaks that.
    return std::clamp(static_cast<int>(std::floor(r * 4)), 0, int(PromotionMessages.size()) - 1);
}

} // namespace rori::PromotionChoice
