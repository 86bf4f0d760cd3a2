/*
 * Tests selectInputCase, which takes the two tick-box states and a predicate saying whether a
 * field is filled, and returns an InputCase, or nothing when a field the case needs is empty. A
 * case lists its required fields and, through wheelSourceOf, the block each size block's wheel is
 * read from. The tests cover all four tick combinations, the rule that a missing required field
 * stops the case, and the split whereby a ticked box moves only the rear wheel to the front block
 * while the rear tyre keeps its own fields.
 */
#include <gtest/gtest.h>

#include <set>

#include "analysis/InputCases.h"

using namespace kl;

namespace {

using F = InputField;

// The blocks the two rear wheels are read from: what the analysis takes of a case besides its fields.
struct RearWheelSources {
    SizeBlock before;
    SizeBlock after;
};

// Checks both rear blocks at once, so each case states its two wheel sources in a single braced
// pair.
void expectRearWheelSources(const InputCase& c, RearWheelSources expected) {
    EXPECT_EQ(c.wheelSourceOf(SizeBlock::BeforeRear), expected.before);
    EXPECT_EQ(c.wheelSourceOf(SizeBlock::AfterRear), expected.after);
}

TEST(InputCases, EachCaseNeedsItsFieldsAndItsBoxes) {
    // The four rear wheel fields before that a ticked first box drops; caseThreeSkips is the same
    // set for the after block and the second box.
    const std::set<F> caseTwoSkips{F::BeforeRearRimDiameter, F::BeforeRearRimWidth, F::BeforeRearDirection,
                                   F::BeforeRearOffset};
    const std::set<F> caseThreeSkips{F::AfterRearRimDiameter, F::AfterRearRimWidth, F::AfterRearDirection,
                                     F::AfterRearOffset};
    constexpr SizeBlock BR = SizeBlock::BeforeRear;
    constexpr SizeBlock BF = SizeBlock::BeforeFront;
    constexpr SizeBlock AR = SizeBlock::AfterRear;
    constexpr SizeBlock AF = SizeBlock::AfterFront;
    struct Case {
        bool check1, check2;
        RearWheelSources sources;
        std::size_t required;
    } cases[] = {{false, false, {BR, AR}, 36},
                 {true, false, {BF, AR}, 32},
                 {false, true, {BR, AF}, 32},
                 {true, true, {BF, AF}, 28}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.check1 << ' ' << c.check2);
        // Every field reports filled here, so only the box states decide which case comes back.
        const auto chosen = selectInputCase(c.check1, c.check2, [](F) { return true; });
        ASSERT_TRUE(chosen.has_value());
        expectRearWheelSources(*chosen, c.sources);
        EXPECT_EQ(chosen->requiredFields.size(), c.required);
        for (F f : chosen->requiredFields) {
            // A required field may never be one that a ticked box skips.
            EXPECT_FALSE(c.check1 && caseTwoSkips.count(f)) << static_cast<int>(f);
            EXPECT_FALSE(c.check2 && caseThreeSkips.count(f)) << static_cast<int>(f);
        }
    }
}

TEST(InputCases, AMissingFieldOfTheCaseStopsIt) {
    // Builds a predicate that reports every field filled except the one given.
    const auto allBut = [](F missing) { return [missing](F f) { return f != missing; }; };
    EXPECT_FALSE(selectInputCase(false, false, allBut(F::BeforeRearRimDiameter)).has_value());
    // With the box ticked, the rear wheel before is the front one and its own rim is not needed.
    const auto caseTwo = selectInputCase(true, false, allBut(F::BeforeRearRimDiameter));
    ASSERT_TRUE(caseTwo.has_value());
    expectRearWheelSources(*caseTwo, {SizeBlock::BeforeFront, SizeBlock::AfterRear});
    // The rear tyre is always needed.
    EXPECT_FALSE(selectInputCase(true, false, allBut(F::BeforeRearSectionWidth)).has_value());
    // Even with both boxes ticked, the rear right fore-aft clearance is still required.
    EXPECT_FALSE(selectInputCase(true, true, allBut(F::RRZengo)).has_value());
    EXPECT_FALSE(selectInputCase(false, false, allBut(F::AfterFrontOffset)).has_value());
}

TEST(InputCases, TickedBoxReadsTheRearWheelFromTheFrontButTheTyreFromTheRear) {
    const auto c = selectInputCase(true, true, [](F) { return true; });
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->wheelSourceOf(SizeBlock::BeforeRear), SizeBlock::BeforeFront);
    EXPECT_EQ(c->wheelSourceOf(SizeBlock::AfterRear), SizeBlock::AfterFront);
    // A front block always reads its wheel from itself.
    EXPECT_EQ(c->wheelSourceOf(SizeBlock::AfterFront), SizeBlock::AfterFront);
    const auto own = selectInputCase(false, false, [](F) { return true; });
    ASSERT_TRUE(own.has_value());
    EXPECT_EQ(own->wheelSourceOf(SizeBlock::BeforeRear), SizeBlock::BeforeRear);
    EXPECT_EQ(own->wheelSourceOf(SizeBlock::AfterRear), SizeBlock::AfterRear);
}

} // namespace
