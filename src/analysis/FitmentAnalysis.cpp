/*
 * Turns one input record into a FitmentOutcome. selectInputCase first decides from the filled
 * fields whether the record can be analysed at all, and it also decides which block each size
 * takes its wheel from. The steps then run in a fixed order: read the sizes and measured
 * clearances, compute the outer diameters, compute each wheel's new clearances, shift and
 * judgement from its axle's diameters, grade each axle's diameter change, write the combination
 * texts, and last take the verdict from the fourteen grade texts. checked aborts the run with
 * FloatingPointFault at the first figure that is not finite.
 */
#include "FitmentAnalysis.h"

#include <cmath>

#include "analysis/InputCases.h"
#include "common/NumberText.h"

namespace kl {

namespace {

// Returns v unchanged; throws FloatingPointFault carrying `what` when v is NaN or infinite.
float checked(float v, const char* what) {
    if (!std::isfinite(v)) {
        throw FloatingPointFault(what);
    }
    return v;
}

// A size's tyre from its own block, its wheel from `wheel`.
WheelTyreSize readSize(const SizeTexts& tyre, const SizeTexts& wheel) {
    const auto value = [](const QString& text) { return static_cast<float>(leadingUnsignedNumber(text)); };
    WheelTyreSize s;
    s.rimDiameter = value(wheel.rimDiameter);
    s.rimWidth = value(wheel.rimWidth);
    s.sectionWidth = value(tyre.sectionWidth);
    s.aspectRatio = value(tyre.aspectRatio);
    // The offset text is read unsigned and the direction field gives its sign. For example, "45"
    // with kDirectionMinus gives -45, and any other direction gives +45.
    const double amount = leadingUnsignedNumber(wheel.offset);
    const bool minus = wheel.direction == kDirectionMinus;
    s.offset = static_cast<float>(minus ? amount * -1.0 : amount);
    return s;
}

} // namespace

std::optional<FitmentOutcome> analyseInput(const InputRecord& record) {
    const std::optional<InputCase> c =
        selectInputCase(record.rearBeforeSameAsFront, record.rearAfterSameAsFront,
                        [&record](InputField f) { return record.isFilled(f); });
    if (!c) {
        return std::nullopt;
    }
    FitmentOutcome o;
    const auto size = [&record, &c](SizeBlock b) {
        // The tyre comes from block b itself. The wheel comes from whichever block the selected
        // case names for b, which may be a different block.
        return readSize(record.size(b), record.size(c->wheelSourceOf(b)));
    };
    for (Axle a : kBothAxles) {
        AxleOutcome& axle = o.axles[indexOf(a)];
        axle.before = size(sizeBlockOf(a, false));
        axle.after = size(sizeBlockOf(a, true));
    }
    for (WheelPosition w : kAllWheels) {
        WheelOutcome& wheel = o.wheels[indexOf(w)];
        for (ClearanceKind k : kAllClearanceKinds) {
            wheel.measured[k] = leadingUnsignedNumber(record.clearance(w, k));
            // The box text is rebuilt from the parsed number rather than copied, so what the
            // window shows matches the value that was analysed.
            wheel.measuredTexts[k] = plainDoubleText(wheel.measured[k]);
        }
    }

    // The outer diameters are needed by every wheel's new clearances, so they are computed for
    // both axles before the wheel loop.
    for (AxleOutcome& a : o.axles) {
        a.outerBefore = checked(TyreOuterDiameter(a.before), "outer diameter");
        a.outerAfter = checked(TyreOuterDiameter(a.after), "outer diameter");
    }
    for (WheelPosition w : kAllWheels) {
        const AxleOutcome& a = o.axle(axleOf(w));
        WheelOutcome& wheel = o.wheels[indexOf(w)];
        const Clearances<double>& m = wheel.measured;
        NewClearances& n = wheel.next;
        n = computeNewClearances(m.hikikomi, m.joubu, m.zengo, a.before, a.after, a.outerBefore,
                                 a.outerAfter);
        // Only the throw matters here; the values are already stored in n.
        checked(n.hikikomi, "pull-in");
        checked(n.joubu, "upper clearance");
        checked(n.zengo, "fore-aft clearance");
        wheel.shift = checked(InnerSideShift(m.hikikomi, a.before, a.after), "shift");
        wheel.judgement = judgeClearances(n.hikikomi, n.joubu, n.zengo);
    }
    for (AxleOutcome& a : o.axles) {
        a.diameter = GradeDiameterDeviation(a.outerBefore, a.outerAfter);
        checked(a.diameter.deviation, "deviation");
    }
    for (AxleOutcome& a : o.axles) {
        a.combinationBefore = CombinationText(a.before);
        a.combinationAfter = CombinationText(a.after);
    }
    // Needs the diameter grades and the judgements complete, because gradeTexts reads both.
    o.verdict = OverallVerdict(gradeTexts(o));
    return o;
}

std::array<QString, 14> gradeTexts(const FitmentOutcome& o) {
    std::array<QString, 14> grades;
    auto next = grades.begin();
    // The fill order is front and rear diameters first, then FL, FR, RL, RR with three clearance
    // grades each: 2 + 4×3 = 14 slots.
    for (const AxleOutcome& a : o.axles) {
        *next++ = a.diameter.gradeText;
    }
    for (const WheelOutcome& w : o.wheels) {
        for (ClearanceKind k : kAllClearanceKinds) {
            *next++ = gradeText(w.judgement.grade(k).grade);
        }
    }
    return grades;
}

} // namespace kl
