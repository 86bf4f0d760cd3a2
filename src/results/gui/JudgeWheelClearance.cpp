#include "JudgeWheelClearance.h"

#include "forms/Controls.h"
#include "results/gui/WheelBoxes.h"

namespace kl {

void JudgeWheelClearance(const WheelBoxSet& wheels, WheelPosition wheel, const CellJudgement& j) {
    const WheelBoxes& boxes = wheels[indexOf(wheel)];

    // The order of the writes is part of the behaviour: texts, NG text colours, back colours, comment.
    for (ClearanceKind k : kAllClearanceKinds) {
        boxes.row(k).grade.setText(gradeText(j.grade(k).grade));
    }
    for (ClearanceKind k : kAllClearanceKinds) {
        if (j.grade(k).ngText) {
            boxes.row(k).grade.setForeColor(ColourNgText);
        }
    }
    for (ClearanceKind k : kAllClearanceKinds) {
        boxes.row(k).grade.setBackColor(j.grade(k).back);
    }
    boxes.comment.setCaption(j.comment);
    if (j.commentNgText) {
        boxes.comment.setForeColor(ColourNgText);
    }
}

} // namespace kl
