/*
 * Writes one wheel's optional viewer judgement into the boxes that indexOf(wheel) picks from the
 * set, pairing grade row k with the judgement's grades[k].
 */
#include "ReJudgeWheelClearance.h"

#include "forms/Controls.h"
#include "results/gui/WheelBoxes.h"

namespace kl {

void ReJudgeWheelClearance(const WheelBoxSet& wheels, WheelPosition wheel,
                           const std::optional<ViewerWheelJudgement>& j) {
    const WheelBoxes& boxes = wheels[indexOf(wheel)];
    // The empty case blanks the texts, makes the backs white and empties the caption, but leaves
    // every fore colour as it was.
    if (!j) {
        for (const ResultRowBoxes& row : boxes.rows) {
            row.grade.setText(QString());
        }
        for (const ResultRowBoxes& row : boxes.rows) {
            row.grade.setBackColor(ColourWhite);
        }
        boxes.comment.setCaption(QString());
        return;
    }
    // Texts, fore colours, back colours, caption, caption colour: the order every judgement writes in.
    for (std::size_t k = 0; k < boxes.rows.size(); ++k) {
        boxes.rows[k].grade.setText(j->grades[k].text);
    }
    for (std::size_t k = 0; k < boxes.rows.size(); ++k) {
        boxes.rows[k].grade.setForeColor(j->grades[k].fore);
    }
    for (std::size_t k = 0; k < boxes.rows.size(); ++k) {
        boxes.rows[k].grade.setBackColor(j->grades[k].back);
    }
    boxes.comment.setCaption(j->comment);
    boxes.comment.setForeColor(j->commentFore);
}

} // namespace kl
