/*
 * Loads a chosen result file into the viewer and grades it again. The path comes from the open
 * dialog, the whole file is read under kResultFileReadLimit and decoded, and every record text and
 * the verdict go into their boxes. reGradeViewer then grades from what the boxes now hold. A
 * cancelled dialog or a failed read leaves the boxes as they were.
 */
#include "OpenResultFile.h"

#include "common/ProgramTitle.h"
#include "common/WholeFile.h"
#include "forms/Controls.h"
#include "results/ResultFile.h"
#include "results/ViewerGrading.h"
#include "results/gui/Form7.h"
#include "results/gui/ReJudgeWheelClearance.h"
#include "results/gui/ResultFileDialog.h"
#include "results/gui/ResultLayout.h"

using namespace Qt::StringLiterals;

namespace kl {

namespace {

void tellUnreadable(AppContext& context, Form7& viewer, const QString& path, const QString& reason) {
    context.platform().messageBoxes.show(
        platform::notice(fileReadFailureMessage(u"解析結果データを読み込めませんでした。"_s, path, reason),
                         platform::MsgIcon::Exclamation, viewerTitle()),
        &viewer);
}

// ReGradeDiameter for one axle.
void ReGradeDiameter(const AxleBoxes& a, const std::optional<ViewerDiameterGrade>& g) {
    // Without a grade, the text, back colour and caption are blanked; the fore colours keep
    // whatever the last file set.
    TextBox& grade = a.row.grade;
    if (!g) {
        grade.setText(QString());
        grade.setBackColor(ColourWhite);
        a.comment.setCaption(QString());
        return;
    }
    grade.setText(g->gradeText);
    grade.setForeColor(g->gradeFore);
    grade.setBackColor(g->gradeBack);
    a.comment.setForeColor(g->labelFore);
    a.comment.setCaption(g->caption);
}

} // namespace

void reGradeViewer(Form7& viewer) {
    const ResultBoxes& boxes = viewer.boxes();
    // Grades the boxes' texts rather than the file's, so it serves after any write into the record
    // boxes.
    const ViewerGrades grades = gradeViewerRecord(boxes.record());
    for (Axle a : kBothAxles) {
        ReGradeDiameter(boxes.axle(a), grades.diameters[indexOf(a)]);
    }
    for (WheelPosition w : kAllWheels) {
        ReJudgeWheelClearance(boxes.wheels, w, grades.wheels[indexOf(w)]);
    }
    boxes.verdict.setText(grades.verdict.text);
    boxes.verdict.setBackColor(grades.verdict.back);
}

void openResultFile(AppContext& context, Form7& viewer) {
    const std::optional<QString> path = context.platform().fileDialogs.openFile(resultFileDialog(), &viewer);
    if (!path || path->isEmpty()) {
        return;
    }
    const WholeFileRead file = readWholeFile(*path, kResultFileReadLimit);
    if (file.failure) {
        tellUnreadable(context, viewer, *path, *file.failure);
        return;
    }

    // Every field is read before the first box is written.
    const ResultFileSlots slots = decodeResultFile(file.bytes);
    const ResultBoxes& boxes = viewer.boxes();
    const std::array<TextBox*, kResultRecordSize> recordBoxes = boxes.recordBoxes();
    for (std::size_t slot = 0; slot < recordBoxes.size(); ++slot) {
        recordBoxes[slot]->setText(slots[slot]);
    }
    // The slot after the record holds the file's verdict text; reGradeViewer below replaces it
    // with the verdict it computes.
    boxes.verdict.setText(slots[kResultRecordSize]);

    reGradeViewer(viewer);
}

} // namespace kl
