#pragma once

#include "judgement/ClearanceRules.h"

namespace kl::testing {

// The cell of the rule table with a given number (1..120): the fore-aft band changes fastest, the pull-in
// band slowest. Written out here so that the tests name cells by the numbers the comments are listed by.
inline ClearanceCell cellNumbered(int cell) {
    const int index = cell - 1;
    return ClearanceCell{static_cast<HikikomiBand>(index / 24 + 1),
                         static_cast<JoubuBand>(index % 24 / 4 + 1), static_cast<ZengoBand>(index % 4 + 1)};
}

} // namespace kl::testing
