/*
 * Checks the clearance rule table. Each of the three clearances (pull-in H, upper J, fore-aft Z)
 * falls into a band, and the three bands select one of 120 numbered cells. Each cell yields a
 * grade and background colour for each band, plus a shared comment text. The band tests feed every
 * bound, its neighbouring floats and the extremes through hikikomiBandOf, joubuBandOf and
 * zengoBandOf. The same case tables then drive findClearanceCell over all their combinations. The
 * remaining tests walk cells 1 to 120 through judgeCell, commentIdOfCell and cellComment, checking
 * grades, closing tags, the 81 distinct texts and their exact characters.
 */
#include "judgement/ClearanceRules.h"

#include <cmath>
#include <iomanip>
#include <limits>
#include <ostream>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include "support/ClearanceCells.h"
#include "support/GTestPrinters.h"

using namespace Qt::StringLiterals;

namespace kl {

// Lets gtest name a band in failure output by its letter and enum value, so HikikomiBand value 1
// prints as H1; the next three overloads do the same for J, Z and the grade text.
inline void PrintTo(HikikomiBand b, std::ostream* os) {
    *os << 'H' << static_cast<int>(b);
}
inline void PrintTo(JoubuBand b, std::ostream* os) {
    *os << 'J' << static_cast<int>(b);
}
inline void PrintTo(ZengoBand b, std::ostream* os) {
    *os << 'Z' << static_cast<int>(b);
}
inline void PrintTo(ClearanceGrade g, std::ostream* os) {
    *os << gradeText(g).toStdString();
}

namespace {

// kMax and -kMax stand for the largest finite measurements, which the open-ended bands must still
// accept; the infinities feed below, above and the non-finite test.
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kMax = std::numeric_limits<float>::max();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// The nearest floats either side: the bounds are compared exactly, with no tolerance.
float below(float x) {
    // Steps toward minus infinity, so below(15) is about 14.999999 and below(0) is the smallest
    // negative subnormal.
    return std::nextafter(x, -kInf);
}
float above(float x) {
    return std::nextafter(x, kInf);
}

::testing::Message valueTrace(float v) {
    // Nine significant digits print any float distinctly, so a trace of below(15) cannot read as
    // 15.
    return ::testing::Message() << std::setprecision(9) << "value " << v;
}

template <typename Band> struct BandCase {
    float value;
    Band band;
};

// Holds every bound, its nearest floats on both sides, a value well inside and the largest finite
// values. The vector is built once and reused by the combination test. -0.0 compares equal to 0
// and lands in H4.
const std::vector<BandCase<HikikomiBand>>& hikikomiCases() {
    using enum HikikomiBand;
    static const std::vector<BandCase<HikikomiBand>> cases{
        {kMax, H1}, {above(15), H1}, {15, H1}, {below(15), H2}, {14.96f, H2},   {10, H2},     {below(10), H3},
        {5, H3},    {below(5), H4},  {0, H4},  {-0.0f, H4},     {below(0), H5}, {-0.01f, H5}, {-kMax, H5},
    };
    return cases;
}

// Unlike H, J gives exactly zero a band of its own (J4, with -0.0), leaves 0 open on both sides
// for J3 and J5, and puts -15 itself into the lower band J6.
const std::vector<BandCase<JoubuBand>>& joubuCases() {
    using enum JoubuBand;
    static const std::vector<BandCase<JoubuBand>> cases{
        {kMax, J1},    {30, J1},         {below(30), J2}, {15, J2},         {below(15), J3},
        {0.01f, J3},   {above(0), J3},   {0, J4},         {-0.0f, J4},      {below(0), J5},
        {-14.99f, J5}, {above(-15), J5}, {-15, J6},       {below(-15), J6}, {-kMax, J6},
    };
    return cases;
}

// Z's bounds fall the other way: 5 goes to Z3 while the next float above goes to Z2, and zero
// shares Z4 with every negative value.
const std::vector<BandCase<ZengoBand>>& zengoCases() {
    using enum ZengoBand;
    static const std::vector<BandCase<ZengoBand>> cases{
        {kMax, Z1},  {20, Z1},       {below(20), Z2}, {5.01f, Z2}, {above(5), Z2}, {5, Z3},
        {0.01f, Z3}, {above(0), Z3}, {0, Z4},         {-0.0f, Z4}, {-1, Z4},       {-kMax, Z4},
    };
    return cases;
}

// Z runs fastest, over 6 J bands of 4 Z each; e.g. H2, J1, Z1 gives 24*1 + 4*0 + 1 = 25, and H5,
// J6, Z4 gives 96 + 20 + 4 = 120.
int expectedNumber(HikikomiBand h, JoubuBand j, ZengoBand z) {
    return 24 * (static_cast<int>(h) - 1) + 4 * (static_cast<int>(j) - 1) + static_cast<int>(z);
}

const QString kCrLf = u"\r\n"_s;
// The review tags that close the comments, by the worst grade of the cell.
const QString kTagAllOk = u"【要確認】"_s;
const QString kTagCheck = u"【要詳細検討】"_s;
const QString kTagNg = u"【要再検討】"_s;

// Takes the largest enum value as the worst, so it assumes ClearanceGrade orders OK before CHECK
// before NG.
ClearanceGrade worstGrade(const CellJudgement& j) {
    return std::max({j.hikikomi.grade, j.joubu.grade, j.zengo.grade});
}

QString tagFor(ClearanceGrade worst) {
    switch (worst) {
    case ClearanceGrade::OK:
        return kTagAllOk;
    case ClearanceGrade::CHECK:
        return kTagCheck;
    case ClearanceGrade::NG:
        return kTagNg;
    }
    // Reached only by a value outside the three enumerators.
    return {};
}

} // namespace

// --- bands ---------------------------------------------------------------------------------------

TEST(ClearanceRulesBands, HikikomiBoundsBelongToTheBandAbove) {
    for (const auto& c : hikikomiCases()) {
        SCOPED_TRACE(valueTrace(c.value));
        EXPECT_EQ(hikikomiBandOf(c.value), c.band);
    }
}

TEST(ClearanceRulesBands, JoubuZeroIsItsOwnBandAndMinusFifteenIsJ6) {
    for (const auto& c : joubuCases()) {
        SCOPED_TRACE(valueTrace(c.value));
        EXPECT_EQ(joubuBandOf(c.value), c.band);
    }
}

TEST(ClearanceRulesBands, ZengoFiveIsZ3AndZeroIsZ4) {
    for (const auto& c : zengoCases()) {
        SCOPED_TRACE(valueTrace(c.value));
        EXPECT_EQ(zengoBandOf(c.value), c.band);
    }
}

// An infinite value would pass the open-ended tests (H1, H5, J1, J6, Z1, Z4) and be graded as if
// it were a measurement.
TEST(ClearanceRulesBands, NotAFiniteNumberFallsInNoBandAndNoCell) {
    // NaN and both infinities must be refused by each band function, and by findClearanceCell
    // whichever argument they occupy; the other arguments are the valid values of cell 1.
    for (const float bad : {kNaN, -kNaN, kInf, -kInf}) {
        SCOPED_TRACE(valueTrace(bad));
        EXPECT_EQ(hikikomiBandOf(bad), std::nullopt);
        EXPECT_EQ(joubuBandOf(bad), std::nullopt);
        EXPECT_EQ(zengoBandOf(bad), std::nullopt);
        EXPECT_EQ(findClearanceCell(bad, 40, 25), std::nullopt);
        EXPECT_EQ(findClearanceCell(20, bad, 25), std::nullopt);
        EXPECT_EQ(findClearanceCell(20, 40, bad), std::nullopt);
    }
    // Proves the base values find a cell, so each nullopt above comes from the bad argument alone;
    // judgeClearances is then expected to throw rather than return a judgement.
    ASSERT_TRUE(findClearanceCell(20, 40, 25).has_value());
    EXPECT_THROW(judgeClearances(kNaN, 40, 25), std::bad_optional_access);
    EXPECT_THROW(judgeClearances(20, 40, -kInf), std::bad_optional_access);
}

// The bands can only leave a gap at their bounds: every value on and either side of every bound, and the
// largest values of both signs, have a cell. So the analysis, which refuses every value that is not
// finite, always has a judgement for each wheel.
TEST(ClearanceRulesBands, CellOfEveryCombinationOfBoundValues) {
    // 14 H cases by 15 J cases by 12 Z cases make 2520 triples; ASSERT_EQ stops at the first wrong
    // number and prints the three values.
    for (const auto& hc : hikikomiCases()) {
        for (const auto& jc : joubuCases()) {
            for (const auto& zc : zengoCases()) {
                const auto cell = findClearanceCell(hc.value, jc.value, zc.value);
                ASSERT_TRUE(cell.has_value());
                EXPECT_EQ(cell->h, hc.band);
                EXPECT_EQ(cell->j, jc.band);
                EXPECT_EQ(cell->z, zc.band);
                ASSERT_EQ(cell->number(), expectedNumber(hc.band, jc.band, zc.band))
                    << hc.value << ' ' << jc.value << ' ' << zc.value;
            }
        }
    }
}

// --- cell numbers --------------------------------------------------------------------------------

TEST(ClearanceRulesCells, NumberedWithTheForeAftBandFastest) {
    // The running count must equal number() for each cell, and cellNumbered must invert it; the
    // final count gives 5*6*4 = 120.
    int expected = 0;
    for (int h = 1; h <= 5; ++h) {
        for (int j = 1; j <= 6; ++j) {
            for (int z = 1; z <= 4; ++z) {
                ++expected;
                const ClearanceCell cell{static_cast<HikikomiBand>(h), static_cast<JoubuBand>(j),
                                         static_cast<ZengoBand>(z)};
                EXPECT_EQ(cell.number(), expected);
                const ClearanceCell back = kl::testing::cellNumbered(expected);
                EXPECT_EQ(back.h, cell.h);
                EXPECT_EQ(back.j, cell.j);
                EXPECT_EQ(back.z, cell.z);
            }
        }
    }
    EXPECT_EQ(expected, 120);
}

// --- grades --------------------------------------------------------------------------------------

TEST(ClearanceRulesGrades, EachBandShowsItsGradeAndColours) {
    using G = ClearanceGrade;
    struct Row {
        const char* band;
        BandGrade actual;
        G grade;
        Rgb back;
    };
    // The backgrounds follow each band's position: the first band is ample, the second adequate,
    // middle bands caution and the last NG, whatever the grade.
    const Row rows[] = {
        {"H1", bandGrade(HikikomiBand::H1), G::OK, ColourAmple},
        {"H2", bandGrade(HikikomiBand::H2), G::OK, ColourAdequate},
        // A small pull-in is still "OK", only on the caution colour.
        {"H3", bandGrade(HikikomiBand::H3), G::OK, ColourCaution},
        {"H4", bandGrade(HikikomiBand::H4), G::OK, ColourCaution},
        {"H5", bandGrade(HikikomiBand::H5), G::NG, ColourNgBack},
        {"J1", bandGrade(JoubuBand::J1), G::OK, ColourAmple},
        {"J2", bandGrade(JoubuBand::J2), G::OK, ColourAdequate},
        {"J3", bandGrade(JoubuBand::J3), G::CHECK, ColourCaution},
        {"J4", bandGrade(JoubuBand::J4), G::CHECK, ColourCaution},
        {"J5", bandGrade(JoubuBand::J5), G::CHECK, ColourCaution},
        {"J6", bandGrade(JoubuBand::J6), G::NG, ColourNgBack},
        {"Z1", bandGrade(ZengoBand::Z1), G::OK, ColourAmple},
        {"Z2", bandGrade(ZengoBand::Z2), G::OK, ColourAdequate},
        {"Z3", bandGrade(ZengoBand::Z3), G::CHECK, ColourCaution},
        {"Z4", bandGrade(ZengoBand::Z4), G::NG, ColourNgBack},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.band);
        EXPECT_EQ(row.actual.grade, row.grade);
        EXPECT_EQ(row.actual.back, row.back);
        EXPECT_EQ(row.actual.ngText, row.grade == G::NG);
    }
}

// --- judging a wheel -----------------------------------------------------------------------------

TEST(ClearanceRulesJudge, ClearancesGiveTheirCellsGradesAndColours) {
    using G = ClearanceGrade;
    // The clearances p, q and r are given in H, J, Z order, followed by the cell they must reach
    // and the grade and background of each box.
    struct Case {
        float p, q, r;
        int cell;
        G grade[3];
        Rgb back[3];
        bool commentNg;
    };
    // E.g. 12, 0, 3 is H2 (10 ≤ 12 < 15), J4 (exactly 0) and Z3 (0 < 3 ≤ 5), giving cell 24 + 12 +
    // 3 = 39.
    const Case cases[] = {
        {20, 40, 25, 1, {G::OK, G::OK, G::OK}, {ColourAmple, ColourAmple, ColourAmple}, false},
        {7, 40, 25, 49, {G::OK, G::OK, G::OK}, {ColourCaution, ColourAmple, ColourAmple}, false},
        {14.96f, 20, 25, 29, {G::OK, G::OK, G::OK}, {ColourAdequate, ColourAdequate, ColourAmple}, false},
        {12, 0, 25, 37, {G::OK, G::CHECK, G::OK}, {ColourAdequate, ColourCaution, ColourAmple}, false},
        {12, 0, 3, 39, {G::OK, G::CHECK, G::CHECK}, {ColourAdequate, ColourCaution, ColourCaution}, false},
        {20, 40, 0, 4, {G::OK, G::OK, G::NG}, {ColourAmple, ColourAmple, ColourNgBack}, true},
        {10, -15, 20, 45, {G::OK, G::NG, G::OK}, {ColourAdequate, ColourNgBack, ColourAmple}, true},
        {-1, 40, 0, 100, {G::NG, G::OK, G::NG}, {ColourNgBack, ColourAmple, ColourNgBack}, true},
        {-1, -20, -1, 120, {G::NG, G::NG, G::NG}, {ColourNgBack, ColourNgBack, ColourNgBack}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.p << ", " << c.q << ", " << c.r);
        const auto cell = findClearanceCell(c.p, c.q, c.r);
        ASSERT_TRUE(cell.has_value());
        EXPECT_EQ(cell->number(), c.cell);

        // judgeCell takes only the cell, so any two wheels in one cell are judged alike.
        const CellJudgement j = judgeCell(*cell);
        const BandGrade boxes[] = {j.hikikomi, j.joubu, j.zengo};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(boxes[i].grade, c.grade[i]);
            EXPECT_EQ(boxes[i].back, c.back[i]);
            EXPECT_EQ(boxes[i].ngText, c.grade[i] == G::NG);
        }
        EXPECT_EQ(j.commentNgText, c.commentNg);
        // The comment is the stored text itself, shared, not a copy of its characters.
        EXPECT_EQ(j.comment, cellComment(c.cell));
        EXPECT_EQ(j.comment.constData(), cellComment(c.cell).constData());
    }
}

// --- the whole comment table ---------------------------------------------------------------------

TEST(ClearanceRulesTable, EveryCommentClosesWithTheTagOfItsWorstGrade) {
    // All three are OK only in H1–H4, J1–J2 and Z1–Z2, which is 4*2*2 = 16 cells. NG is avoided
    // only by H1–H4, J1–J5 and Z1–Z3, which is 60 cells. That leaves 60 NG cells and 120 − 16 − 60
    // = 44 ending in the CHECK tag.
    int allOk = 0;
    int check = 0;
    int ng = 0;
    int coloured = 0;
    for (int n = 1; n <= 120; ++n) {
        SCOPED_TRACE(n);
        const CellJudgement j = judgeCell(kl::testing::cellNumbered(n));
        const ClearanceGrade worst = worstGrade(j);
        EXPECT_TRUE(j.comment.endsWith(tagFor(worst))) << j.comment.toStdString();
        // The tag stands once, at the end, and nowhere else.
        EXPECT_EQ(j.comment.count(u'【'), 1);
        EXPECT_EQ(j.commentNgText, worst == ClearanceGrade::NG);
        allOk += j.comment.endsWith(kTagAllOk);
        check += j.comment.endsWith(kTagCheck);
        ng += j.comment.endsWith(kTagNg);
        // A bool adds as 0 or 1, so the count of red comments must match the NG tag count.
        coloured += j.commentNgText;
    }
    EXPECT_EQ(allOk, 16);
    EXPECT_EQ(check, 44);
    EXPECT_EQ(ng, 60);
    EXPECT_EQ(coloured, 60);
}

TEST(ClearanceRulesTable, EightyOneDistinctTextsNumberedInCellOrderOfFirstUse) {
    // Requiring each id to be at most one above the highest seen forces ids to first appear in
    // cell order 1, 2, 3 with no gaps.
    int highest = 0;
    for (int n = 1; n <= 120; ++n) {
        const int id = commentIdOfCell(n);
        // A cell either reuses an earlier text or introduces the next id.
        EXPECT_TRUE(id >= 1 && id <= highest + 1) << "cell " << n << " id " << id;
        highest = std::max(highest, id);
    }
    EXPECT_EQ(highest, 81);

    // Every id must have text, and a set of 81 entries proves no two ids share one.
    QSet<QString> texts;
    for (int id = 1; id <= 81; ++id) {
        EXPECT_FALSE(commentText(id).isEmpty()) << id;
        texts.insert(commentText(id));
    }
    EXPECT_EQ(texts.size(), 81);

    // Over all 7140 pairs, equal ids and equal texts must go together.
    for (int a = 1; a <= 120; ++a) {
        for (int b = a + 1; b <= 120; ++b) {
            EXPECT_EQ(commentIdOfCell(a) == commentIdOfCell(b), cellComment(a) == cellComment(b))
                << "cells " << a << " and " << b;
        }
    }
}

TEST(ClearanceRulesTable, OutOfRangeGivesNoText) {
    // Cells outside 1 to 120 give id 0, and ids outside 1 to 81 give an empty text.
    EXPECT_EQ(commentIdOfCell(0), 0);
    EXPECT_EQ(commentIdOfCell(121), 0);
    EXPECT_TRUE(commentText(0).isEmpty());
    EXPECT_TRUE(commentText(82).isEmpty());
}

TEST(ClearanceRulesTable, SharedTexts) {
    // Uses expectedNumber, so the expected ids do not lean on number().
    auto id = [](int h, int j, int z) {
        return commentIdOfCell(expectedNumber(static_cast<HikikomiBand>(h), static_cast<JoubuBand>(j),
                                              static_cast<ZengoBand>(z)));
    };

    // Tyre running into the fender: one text for cells 12, 16, 20, 24 and every Z4 cell of H2 to H4.
    std::set<int> expectedC12{12, 16, 20, 24};
    // Adds the Z4 cell of each J band for H2 to H4 (18 cells) to the four H1 cells J3–J6 in Z4,
    // for 22 in all.
    for (int h = 2; h <= 4; ++h) {
        for (int j = 1; j <= 6; ++j) {
            expectedC12.insert(
                expectedNumber(static_cast<HikikomiBand>(h), static_cast<JoubuBand>(j), ZengoBand::Z4));
        }
    }
    std::set<int> servedByC12;
    // Collecting every cell with id 12 lets both a missing and an extra cell fail the comparison.
    for (int n = 1; n <= 120; ++n) {
        if (commentIdOfCell(n) == 12) {
            servedByC12.insert(n);
        }
    }
    EXPECT_EQ(servedByC12, expectedC12);
    EXPECT_EQ(servedByC12.size(), 22u);

    // J1 and J2 share texts in H2 to H4 only (an H5 wheel in Z4 gets one text anyway, below).
    for (int z = 1; z <= 4; ++z) {
        SCOPED_TRACE(z);
        EXPECT_NE(id(1, 1, z), id(1, 2, z));
        EXPECT_EQ(id(2, 1, z), id(2, 2, z));
        EXPECT_EQ(id(3, 1, z), id(3, 2, z));
        EXPECT_EQ(id(4, 1, z), id(4, 2, z));
        // H5 in Z4 is skipped because its J1 to J4 cells share one text, checked at the end.
        if (z < 4) {
            EXPECT_NE(id(5, 1, z), id(5, 2, z));
        }
    }

    // H5 texts serve no other band.
    std::set<int> h5Ids;
    std::set<int> otherIds;
    // Cells above 96 (24*4, the last H4 cell) are the 24 H5 cells.
    for (int n = 1; n <= 120; ++n) {
        (n > 96 ? h5Ids : otherIds).insert(commentIdOfCell(n));
    }
    for (const int h5 : h5Ids) {
        EXPECT_EQ(otherIds.count(h5), 0u) << h5;
    }
    // With the tyre outside and the fender over it, the fore-aft space no longer matters.
    for (int z = 2; z <= 4; ++z) {
        EXPECT_EQ(id(5, 5, z), id(5, 5, 1));
        EXPECT_EQ(id(5, 6, z), id(5, 6, 1));
    }
    for (int j = 2; j <= 4; ++j) {
        EXPECT_EQ(id(5, j, 4), id(5, 1, 4));
    }
}

TEST(ClearanceRulesTable, TextsHoldNoSpaceAndBreakLinesOnlyWithCrLf) {
    for (int id = 1; id <= 81; ++id) {
        SCOPED_TRACE(id);
        const QString& t = commentText(id);
        EXPECT_FALSE(t.contains(u' '));
        EXPECT_FALSE(t.contains(u'\u3000'));
        EXPECT_FALSE(t.contains(u'\t'));
        // Each CR must precede an LF and each LF follow a CR, so CRLF is the only line break.
        for (qsizetype i = 0; i < t.size(); ++i) {
            if (t[i] == u'\r') {
                EXPECT_TRUE(i + 1 < t.size() && t[i + 1] == u'\n') << "lone CR at " << i;
            }
            if (t[i] == u'\n') {
                EXPECT_TRUE(i > 0 && t[i - 1] == u'\r') << "lone LF at " << i;
            }
        }
        EXPECT_FALSE(t.endsWith(kCrLf));
        EXPECT_FALSE(t.contains(kCrLf + kCrLf));
        // Only the all-clear comment opens with an empty line.
        EXPECT_EQ(t.startsWith(kCrLf), id == 1);
    }
}

TEST(ClearanceRulesTable, CharacterFormsAreKept) {
    for (int id = 1; id <= 81; ++id) {
        SCOPED_TRACE(id);
        // t is its own QString, so the removals below change only this copy.
        QString t = commentText(id);
        // The only ASCII is the line break and the NG of 「NG」.
        t.remove(u"「NG」"_s).remove(kCrLf);
        for (const QChar c : t) {
            EXPECT_GE(int{c.unicode()}, 0x80) << "ASCII " << int{c.unicode()};
        }
        // Full-width katakana only in リスク; everything else is half-width.
        t.remove(u"リスク"_s);
        // U+30A0 to U+30FF is the full-width katakana block; half-width katakana lie outside both
        // tested ranges.
        for (const QChar c : t) {
            const int u = c.unicode();
            EXPECT_FALSE(u >= 0x30A0 && u <= 0x30FF) << "full-width kana U+" << std::hex << u;
            // Half-width 。「」、 would be U+FF61 to U+FF64.
            EXPECT_FALSE(u >= 0xFF61 && u <= 0xFF64) << "half-width mark U+" << std::hex << u;
        }
    }
}

TEST(ClearanceRulesTable, TagOnALineOfItsOwnOnlyInSevenTexts) {
    std::set<int> own;
    for (int id = 1; id <= 81; ++id) {
        // The last line equals a tag exactly only when a break precedes the tag.
        const QStringList lines = commentText(id).split(kCrLf);
        const QString& last = lines.back();
        if (last == kTagAllOk || last == kTagCheck || last == kTagNg) {
            own.insert(id);
        }
    }
    EXPECT_EQ(own, (std::set<int>{1, 3, 16, 34, 55, 58, 81}));
}

TEST(ClearanceRulesTable, LineBreaksInsideWordsStayWhereTheyAre) {
    struct Case {
        int cell;
        qsizetype lineCount;
        qsizetype line; // this line ends with `end`, the next starts with `start`
        QString end;
        QString start;
    };
    // Each case names a line that ends part-way through a word and the line that continues it, so
    // re-wrapping the texts fails here.
    const Case cases[] = {
        {4, 3, 0, u"ﾀｲﾔ前後が完全にﾌｪ"_s, u"ﾝﾀﾞｰ干渉する為"_s},
        {26, 2, 0, u"干渉が、ﾀ"_s, u"ｲﾔ幅"_s},
        {35, 3, 1, u"ﾀｲ"_s, u"ﾔ旋回時"_s},
        {59, 2, 0, u"ﾌ"_s, u"ｪﾝﾀﾞｰ爪折り"_s},
        {71, 3, 1, u"ﾌｪ"_s, u"ﾝﾀﾞｰ干渉する"_s},
        {91, 4, 2, u"ﾌｪ"_s, u"ﾝﾀﾞｰ干渉する"_s},
        {99, 2, 0, u"ﾌｪﾝﾀﾞ"_s, u"ｰ干渉する"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        // Asserting the line count first keeps lines[c.line + 1] within range.
        const QStringList lines = cellComment(c.cell).split(kCrLf);
        ASSERT_EQ(lines.size(), c.lineCount);
        EXPECT_TRUE(lines[c.line].endsWith(c.end)) << lines[c.line].toStdString();
        EXPECT_TRUE(lines[c.line + 1].startsWith(c.start)) << lines[c.line + 1].toStdString();
    }
}

TEST(ClearanceRulesTable, SampleCellsWordForWord) {
    struct Case {
        int cell;
        QStringList lines;
    };
    // The empty first line of cell 1 becomes its leading CRLF once joined.
    const Case cases[] = {
        {1,
         {QString(), u"引込、上部、前後とも十分な余裕があり、問題はありません。"_s,
          u"ただし、念の為ｻｽ移動量は確認しておいて下さい。"_s, u"【要確認】"_s}},
        {4,
         {u"引込、上部には十分な余裕がありますが、ﾀｲﾔ前後が完全にﾌｪ"_s,
          u"ﾝﾀﾞｰ干渉する為、取付自体不可です。"_s,
          u"干渉要因の一つとして、ﾀｲﾔ外径で「NG」となっていないか確認して下さい。【要再検討】"_s}},
        {37,
         {u"上部余裕が全くありません。引込余裕から強化ｻｽ等でｻｽ移動量を小さくすればﾀｲﾔﾊｳｽ内での"
          u"移動量確保も可能ですが、ﾌｪ"_s,
          u"ﾝﾀﾞｰ爪干渉が懸念されます。ｻｽ移動量やﾌｪﾝﾀﾞｰ爪長さを確認して下さい。【要詳細検討】"_s}},
        {49,
         {u"引込余裕が非常に少なく、ﾌｪﾝﾀﾞｰ爪とﾀｲﾔが接近している状態です。上部余裕はありますが"
          u"、ｻｽ移動量が大きい場合はﾌｪﾝﾀﾞｰ"_s,
          u"爪に干渉します。ｻｽ移動量やﾌｪﾝﾀﾞｰ爪長さを確認して下さい。【要確認】"_s}},
        {100,
         {u"引込余裕が全く無く、逆にﾀｲﾔが車体外側となっており道交法違反の上、ﾀｲﾔ前後が完全にﾌｪ"
          u"ﾝﾀﾞｰ干渉する為、取付自体不可です。【要再検討】"_s}},
        {120,
         {u"引込余裕が全く無く、逆にﾀｲﾔが車体外側となっている上、上部余裕はﾀｲﾔにﾌｪﾝﾀﾞｰが深く被"
          u"っている状態です。この状態において既にﾌｪﾝﾀﾞｰ干渉している為、取付自体不可です。"_s,
          u"【要再検討】"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(cellComment(c.cell), c.lines.join(kCrLf));
    }
}

} // namespace kl
