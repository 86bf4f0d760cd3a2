#pragma once

#include "common/WheelTypes.h"
#include "judgement/ClearanceRules.h"
#include "results/gui/WheelBoxes.h"

namespace kl {

// Writes one wheel's judgement by the rule table, its grades, colours and comment, into that wheel's four
// controls of the result window. One routine for the four wheels: the wheel picks the controls.
void JudgeWheelClearance(const WheelBoxSet& wheels, WheelPosition wheel, const CellJudgement& judgement);

} // namespace kl
