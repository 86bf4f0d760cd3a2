#pragma once

#include <optional>

#include "common/WheelTypes.h"
#include "judgement/ViewerJudgement.h"
#include "results/gui/WheelBoxes.h"

namespace kl {

// Writes the viewer's judgement of one wheel into that wheel's three grade boxes (text, fore and back
// colour) and its comment label (caption, fore colour) of the viewer window, all eleven every time. A wheel
// whose texts could not be graded has no judgement: its grade boxes and comment are emptied on white
// instead, so nothing of an earlier file stays beside this one. One routine for the four wheels: the wheel
// picks the controls.
void ReJudgeWheelClearance(const WheelBoxSet& wheels, WheelPosition wheel,
                           const std::optional<ViewerWheelJudgement>& judgement);

} // namespace kl
