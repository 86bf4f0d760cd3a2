/*
 * Builds the four input cases from the two same-as-front choices and picks the first case whose
 * choices match the boxes and whose required fields are all filled. makeCase lists each case's
 * required fields. wheelSourceOf maps a rear block to its front block when that rear's wheel is
 * taken from the front. selectInputCase keeps the four cases in a static array built once, on its
 * first call.
 */
#include "InputCases.h"

#include <array>

namespace kl {

namespace {

InputCase makeCase(bool rearBeforeFromFront, bool rearAfterFromFront) {
    InputCase c;
    c.rearBeforeFromFront = rearBeforeFromFront;
    c.rearAfterFromFront = rearAfterFromFront;
    // A block whose wheel comes from the front needs only its tyre fields. Any other block needs
    // its four wheel fields first, then the tyre's section width and aspect ratio.
    const auto add = [&c](SizeBlock block, bool wheelFromFront) {
        if (!wheelFromFront) {
            for (SizePart part :
                 {SizePart::RimDiameter, SizePart::RimWidth, SizePart::Direction, SizePart::Offset}) {
                c.requiredFields.push_back(sizeField(block, part));
            }
        }
        c.requiredFields.push_back(sizeField(block, SizePart::SectionWidth));
        c.requiredFields.push_back(sizeField(block, SizePart::AspectRatio));
    };
    add(SizeBlock::BeforeFront, false);
    add(SizeBlock::BeforeRear, rearBeforeFromFront);
    add(SizeBlock::AfterFront, false);
    add(SizeBlock::AfterRear, rearAfterFromFront);
    for (WheelPosition w : kAllWheels) {
        for (ClearanceKind k : kAllClearanceKinds) {
            c.requiredFields.push_back(clearanceField(w, k));
        }
    }
    return c;
}

} // namespace

SizeBlock InputCase::wheelSourceOf(SizeBlock block) const {
    if (block == SizeBlock::BeforeRear && rearBeforeFromFront) {
        return SizeBlock::BeforeFront;
    }
    if (block == SizeBlock::AfterRear && rearAfterFromFront) {
        return SizeBlock::AfterFront;
    }
    return block;
}

std::optional<InputCase> selectInputCase(bool rearBeforeSameAsFront, bool rearAfterSameAsFront,
                                         const std::function<bool(InputField)>& isFilled) {
    static const std::array<InputCase, 4> cases{makeCase(false, false), makeCase(true, false),
                                                makeCase(false, true), makeCase(true, true)};
    for (const InputCase& c : cases) {
        const bool boxesMatch =
            rearBeforeSameAsFront == c.rearBeforeFromFront && rearAfterSameAsFront == c.rearAfterFromFront;
        bool allFilled = true;
        for (InputField f : c.requiredFields) {
            // isFilled runs before the && test, so every field of every case is queried, even
            // after a miss or when the boxes don't match.
            allFilled = isFilled(f) && allFilled;
        }
        if (boxesMatch && allFilled) {
            return c;
        }
    }
    return std::nullopt;
}

} // namespace kl
