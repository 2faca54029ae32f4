#pragma once

namespace rori::PromotionChoice {

enum class CoBrandLabel { Cobrand, FullBrand, Unchanged };

// n = r * 6 + 1 rounded half to even: 1, 3 and 5 pick the co-brand label, 2, 4 and 6 the
// full-brand label, 7 changes nothing.
CoBrandLabel coBrandLabelFor(double r);

} // namespace rori::PromotionChoice
