/*
 * Checks how the result viewer grades a saved record. deviationText turns a new and an old tyre
 * diameter text into a one-decimal percentage. gradeDeviationText maps that text to a grade,
 * colours and caption for an axle. viewerOverallVerdict folds fourteen grade texts into O K or N
 * G, and gradeViewerRecord applies all of these to a whole ResultRecord. The record tests build
 * their input with record(), which places diameters and clearance texts at fixed indices, and read
 * the expected grades back in a matching index layout.
 */
#include "results/ViewerGrading.h"

#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "judgement/ClearanceRules.h"
#include "support/GTestPrinters.h"

using namespace Qt::StringLiterals;

namespace kl {
namespace {

// NgText is a slightly darker red than PureRed; the band tests expect NgText on grades and front
// labels and PureRed only on rear labels.
constexpr Rgb Black{0, 0, 0};
constexpr Rgb NgText{250, 0, 0};
constexpr Rgb PureRed{255, 0, 0};

QString q(const char16_t* s) {
    return QString::fromUtf16(s);
}

// ---- deviation texts ----

struct DeviationCase {
    const char16_t* newDiameter;
    const char16_t* oldDiameter;
    const char16_t* deviation; // nullptr: the axle cannot be graded
};

// The deviation is (new − old) / old × 100 on the parsed numbers. For 1026.0 against 1000.0 that
// is 26 / 1000 × 100 = 2.6, and 617.0 against 600.0 gives 2.8333…, shown as 2.8.
TEST(ViewerDeviation, ComputedFromTheOneDecimalTextsAndRoundedHalfAwayFromZero) {
    // Texts that are empty, are not numbers or use a thousands separator give no deviation; so
    // does an old diameter of zero in either sign, which would divide by zero.
    const std::vector<DeviationCase> cases{
        {u"597.0", u"597.0", u"0.0"},     {u"1026.0", u"1000.0", u"2.6"},
        {u"617.0", u"600.0", u"2.8"},     // 2.8333...
        {u"1000.5", u"1000.0", u"0.1"},   // 0.05 exactly: half away from zero
        {u"999.5", u"1000.0", u"-0.1"},   // -0.05
        {u"99999.8", u"99999.9", u"0.0"}, // a tiny negative deviation shows no sign
        {u" 630.0 ", u"+600.0", u"5.0"},  // blanks and a sign are read past
        {u"300", u"600", u"-50.0"},       {u"", u"600.0", nullptr},
        {u"600.0", u"", nullptr},         {u"未解析", u"600.0", nullptr},
        {u"600.0", u"abc", nullptr},      {u"600.0", u"0.0", nullptr},
        {u"600.0", u"-0.0", nullptr},     {u"0.0", u"0", nullptr},
        {u"1,000.0", u"600.0", nullptr},
    };
    for (const DeviationCase& c : cases) {
        const std::optional<QString> d = deviationText(q(c.newDiameter), q(c.oldDiameter));
        SCOPED_TRACE(q(c.newDiameter).toStdString() + " / " + q(c.oldDiameter).toStdString());
        if (c.deviation == nullptr) {
            EXPECT_FALSE(d);
        } else {
            ASSERT_TRUE(d);
            EXPECT_EQ(*d, q(c.deviation));
        }
    }
    // A deviation beyond a double cannot be graded either.
    const QString huge = u"1"_s + QString(300, u'0');
    const QString tiny = u"0."_s + QString(300, u'0') + u"1"_s;
    EXPECT_FALSE(deviationText(huge, tiny));
}

// ---- bands of the viewer ----

struct BandCase {
    const char16_t* newDiameter; // against an old diameter of 1000.0
    const char16_t* deviation;
    // Band 1 is no change, 2 up to ±3.0, 3 up to ±5.0, 4 up to +15.0 or down to −10.0, and 5
    // beyond those.
    int band;
    const char16_t* grade;
    Rgb gradeFore;
    Rgb back;
    Rgb frontLabel;
    Rgb rearLabel;
    const char16_t* message;
};

// Caption openings; each caption is the opening, then the deviation text, then a closing that the
// tests build separately.
const char16_t* const Same = u"変更前と同サイズです。（誤差：";
const char16_t* const Within3 = u"推奨値の±3%以内です。（誤差：";
const char16_t* const Prefer3 = u"可能ならば±3%以内を推奨。（誤差：";
const char16_t* const NotAdvised = u"車検範囲内も推奨できません。（誤差：";
const char16_t* const TooLarge = u"誤差大につき、要再検討。（誤差：";

// Bands meet at the tenth: 3.0 is band 2 and 3.1 is band 3; 5.0 is band 3 and 5.1 is band 4. Band
// 4 is not symmetric: 15.0 and −10.0 are still band 4, while 15.1 and −10.1 are band 5. Bands 1 to
// 3 grade OK, 4 and 5 grade NG.
TEST(ViewerDiameterBands, BandsCaptionsAndColoursOfBothAxles) {
    const std::vector<BandCase> cases{
        {u"1000.0", u"0.0", 1, u"OK", Black, ColourAmple, Black, Black, Same},
        {u"1026.0", u"2.6", 2, u"OK", Black, ColourAmple, Black, Black, Within3},
        {u"1030.0", u"3.0", 2, u"OK", Black, ColourAmple, Black, Black, Within3},
        {u"970.0", u"-3.0", 2, u"OK", Black, ColourAmple, Black, Black, Within3},
        {u"1031.0", u"3.1", 3, u"OK", Black, ColourAdequate, Black, Black, Prefer3},
        {u"1050.0", u"5.0", 3, u"OK", Black, ColourAdequate, Black, Black, Prefer3},
        {u"950.0", u"-5.0", 3, u"OK", Black, ColourAdequate, Black, Black, Prefer3},
        {u"1051.0", u"5.1", 4, u"NG", NgText, ColourCaution, NgText, PureRed, NotAdvised},
        {u"1150.0", u"15.0", 4, u"NG", NgText, ColourCaution, NgText, PureRed, NotAdvised},
        {u"900.0", u"-10.0", 4, u"NG", NgText, ColourCaution, NgText, PureRed, NotAdvised},
        {u"1151.0", u"15.1", 5, u"NG", NgText, ColourNgBack, NgText, PureRed, TooLarge},
        {u"899.0", u"-10.1", 5, u"NG", NgText, ColourNgBack, NgText, PureRed, TooLarge},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(q(c.deviation).toStdString());
        const std::optional<QString> d = deviationText(q(c.newDiameter), u"1000.0"_s);
        ASSERT_TRUE(d);
        // Each row first checks deviationText on the diameters, and grading then works on that
        // text rather than on a number.
        ASSERT_EQ(*d, q(c.deviation));
        for (const Axle axle : {Axle::Front, Axle::Rear}) {
            SCOPED_TRACE(axle == Axle::Front ? "front" : "rear");
            const ViewerDiameterGrade g = gradeDeviationText(axle, *d);
            EXPECT_EQ(g.gradeText, q(c.grade));
            EXPECT_EQ(g.gradeFore, c.gradeFore);
            EXPECT_EQ(g.gradeBack, c.back);
            // Both axles share grade, colours and caption; the one difference in colour is the
            // label in bands 4 and 5, which is pure red for the rear.
            EXPECT_EQ(g.labelFore, axle == Axle::Front ? c.frontLabel : c.rearLabel);
            // Only the rear axle in band 5 puts a blank before the percent sign.
            const QString closing = axle == Axle::Rear && c.band == 5 ? u" %）"_s : u"%）"_s;
            EXPECT_EQ(g.caption, q(c.message) + q(c.deviation) + closing);
        }
    }
}

// Whole captions spelled out, including the blank the rear axle adds in band 5 and its absence for
// the front.
TEST(ViewerDiameterBands, CaptionsWordForWord) {
    EXPECT_EQ(gradeDeviationText(Axle::Front, u"2.6"_s).caption, u"推奨値の±3%以内です。（誤差：2.6%）"_s);
    EXPECT_EQ(gradeDeviationText(Axle::Rear, u"16.0"_s).caption,
              u"誤差大につき、要再検討。（誤差：16.0 %）"_s);
    EXPECT_EQ(gradeDeviationText(Axle::Front, u"16.0"_s).caption,
              u"誤差大につき、要再検討。（誤差：16.0%）"_s);
    EXPECT_EQ(gradeDeviationText(Axle::Front, u"0.0"_s).caption, u"変更前と同サイズです。（誤差：0.0%）"_s);
}

// ---- overall verdict ----

VerdictGrades grades(std::initializer_list<const char16_t*> texts) {
    // Grades are placed by position in the order given; positions past the list keep their default
    // value.
    VerdictGrades g;
    std::size_t i = 0;
    for (const char16_t* t : texts) {
        g[i++] = q(t);
    }
    return g;
}

struct VerdictCase {
    const char* what;
    VerdictGrades grades;
    bool ok;
};

TEST(ViewerVerdict, AllOkOrBasicEditionDataWithOkPullIns) {
    // The full-width minus marks an ungraded clearance; the ASCII minus is not accepted in its
    // place.
    const char16_t* n = u"－";
    // The layout is the two diameters, then each wheel's pull-in, upper and fore-aft grades. O K
    // needs all fourteen to be exactly OK. The other way to O K is the basic-edition pattern: both
    // diameters and every pull-in OK, and every other clearance grade the full-width minus. A mix
    // of the two patterns is N G even when every present grade is OK, and so are blanks, case
    // differences and missing grades.
    const std::vector<VerdictCase> cases{
        {"all fourteen OK",
         grades({u"OK", u"OK", u"OK", u"OK", u"OK", u"OK", u"OK", u"OK", u"OK", u"OK", u"OK", u"OK", u"OK",
                 u"OK"}),
         true},
        {"basic edition, pull-ins OK",
         grades({u"OK", u"OK", u"OK", n, n, u"OK", n, n, u"OK", n, n, u"OK", n, n}), true},
        {"one CHECK",
         grades({u"OK", u"OK", u"OK", u"OK", u"CHECK", u"OK", u"OK", u"OK", u"OK", u"OK", u"OK", u"OK", u"OK",
                 u"OK"}),
         false},
        {"basic edition with one numeric wheel, all OK",
         grades({u"OK", u"OK", u"OK", n, n, u"OK", u"OK", u"OK", u"OK", n, n, u"OK", n, n}), false},
        {"basic edition, a diameter NG",
         grades({u"OK", u"NG", u"OK", n, n, u"OK", n, n, u"OK", n, n, u"OK", n, n}), false},
        {"basic edition, a pull-in NG",
         grades({u"OK", u"OK", u"OK", n, n, u"OK", n, n, u"NG", n, n, u"OK", n, n}), false},
        {"basic edition with the ASCII minus",
         grades({u"OK", u"OK", u"OK", u"-", u"-", u"OK", n, n, u"OK", n, n, u"OK", n, n}), false},
        {"a grade missing",
         grades({u"OK", u"OK", u"", u"", u"", u"OK", u"OK", u"OK", u"OK", u"OK", u"OK", u"OK", u"OK", u"OK"}),
         false},
        {"a blank after OK",
         grades({u"OK ", u"OK", u"OK", u"OK", u"OK", u"OK", u"OK", u"OK", u"OK", u"OK", u"OK", u"OK", u"OK",
                 u"OK"}),
         false},
        {"a lower-case ok", grades({u"OK", u"ok", u"OK", n, n, u"OK", n, n, u"OK", n, n, u"OK", n, n}),
         false},
        {"all empty", VerdictGrades{}, false},
    };
    for (const VerdictCase& c : cases) {
        const Verdict v = viewerOverallVerdict(c.grades);
        // The verdict spaces its letters, and its backgrounds are the band 1 and 2 colour for O K
        // and the band 5 colour for N G.
        EXPECT_EQ(v.text, c.ok ? u"O K"_s : u"N G"_s) << c.what;
        EXPECT_EQ(v.back, c.ok ? ColourAmple : ColourNgBack) << c.what;
    }
}

// ---- a whole record ----

// A record from its four diameters (front old, front new, rear old, rear new) and each wheel's six clearance
// texts (pull-in old, new, upper old, new, fore-aft old, new); the combinations and shifts do not count.
ResultRecord record(std::array<const char16_t*, 4> diameters,
                    std::array<std::array<const char16_t*, 6>, 4> wheels) {
    // Every field starts as ?, which is not a number, so the fields the caller does not set cannot
    // produce a grade.
    ResultRecord r;
    r.fill(u"?"_s);
    for (std::size_t i = 0; i < 4; ++i) {
        // Diameters go to fields 4 to 7, and wheel w's six texts start at 8 + 6w; the rear-right
        // fore-aft new text, for example, lands at 8 + 6 × 3 + 5 = 31.
        r[4 + i] = q(diameters[i]);
    }
    for (std::size_t w = 0; w < 4; ++w) {
        for (std::size_t k = 0; k < 6; ++k) {
            r[8 + 6 * w + k] = q(wheels[w][k]);
        }
    }
    return r;
}

struct RecordCase {
    const char* what;
    ResultRecord record;
    std::array<const char16_t*, 14> grades;         // empty where nothing is graded
    std::array<std::optional<QString>, 4> comments; // none where the wheel cannot be graded
    const char16_t* verdict;
};

// None of these six texts parse, so such a wheel gets no grades and no comment.
const std::array<const char16_t*, 6> Broken{u"?", u"?", u"?", u"?", u"?", u"?"};
// Upper and fore-aft have old values but unanalysed new ones, and the viewer grades them as the
// full-width minus.
const std::array<const char16_t*, 6> BasicWheel{u"20.0", u"15.0", u"30.0", u"未解析", u"25.0", u"未解析"};
// The comment of such a wheel, whose pull-in lies in H1.
const QString BasicWheelComment = u"車体内側（ﾌｪﾝﾀﾞｰ内）にタイヤ側面部が収まります。（余裕大）\r\n"
                                  u"【引込評価のみ】\r\n"
                                  u"読み込んだデータは「Brisolan」の解析結果データです。\r\n"
                                  u"「Zelmarovinth」での再解析をご推奨します。"_s;

// In the rear-only case the rear wheels' old texts are ?, yet both wheels are graded from their
// new texts. The front wheels, with nothing that parses, get no result, and the missing front
// diameters give no front grade. The verdict is then N G.
TEST(ViewerRecordGrading, DiametersWheelsAndVerdictOfAWholeRecord) {
    const char16_t* n = u"－";
    // In the saved analysis both axles deviate by 2.4 / 631.9 × 100 = 0.38, shown as 0.4, which is
    // band 2 and OK; the rear-right wheel's NG and CHECK grades make the verdict N G.
    const std::vector<RecordCase> cases{
        // FL and RL in the rule table's first cell, FR H4 J1 Z1, RR H5 J3 Z3.
        {"a saved analysis",
         record({u"631.9", u"634.3", u"631.9", u"634.3"},
                {{{u"25.0", u"15.0", u"40.0", u"38.8", u"30.0", u"28.8"},
                  {u"10.0", u"0.0", u"39.0", u"37.8", u"31.0", u"29.8"},
                  {u"30.0", u"20.0", u"45.0", u"43.8", u"35.0", u"33.8"},
                  {u"2.3", u"-7.7", u"12.0", u"10.8", u"6.0", u"4.8"}}}),
         {u"OK", u"OK", u"OK", u"OK", u"OK", u"OK", u"OK", u"OK", u"OK", u"OK", u"OK", u"NG", u"CHECK",
          u"CHECK"},
         {cellComment(1), cellComment(73), cellComment(1), cellComment(107)},
         u"N G"},
        {"basic edition, pull-ins OK",
         record({u"631.9", u"631.9", u"631.9", u"640.0"}, {{BasicWheel, BasicWheel, BasicWheel, BasicWheel}}),
         {u"OK", u"OK", u"OK", n, n, u"OK", n, n, u"OK", n, n, u"OK", n, n},
         {BasicWheelComment, BasicWheelComment, BasicWheelComment, BasicWheelComment},
         u"O K"},
        {"basic edition with one numeric wheel",
         record(
             {u"631.9", u"631.9", u"631.9", u"640.0"},
             {{BasicWheel, {u"20.0", u"15.0", u"30.0", u"38.8", u"25.0", u"28.8"}, BasicWheel, BasicWheel}}),
         {u"OK", u"OK", u"OK", n, n, u"OK", u"OK", u"OK", u"OK", n, n, u"OK", n, n},
         {BasicWheelComment, cellComment(1), BasicWheelComment, BasicWheelComment},
         u"N G"},
        {"nothing to grade",
         record({u"?", u"?", u"?", u"?"}, {{Broken, Broken, Broken, Broken}}),
         {},
         {},
         u"N G"},
        // Rear 5.0 %: band 3. Each rear wheel 20.0 / 20.0 / 20.0: H1, J2, Z1.
        {"the rear only",
         record({u"?", u"?", u"600.0", u"630.0"}, {{Broken,
                                                    Broken,
                                                    {u"?", u"20.0", u"?", u"20.0", u"?", u"20.0"},
                                                    {u"?", u"20.0", u"?", u"20.0", u"?", u"20.0"}}}),
         {nullptr, u"OK", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, u"OK", u"OK", u"OK", u"OK",
          u"OK", u"OK"},
         {std::nullopt, std::nullopt, cellComment(5), cellComment(5)},
         u"N G"},
    };
    // Diameter a's grade is at index a and wheel w's grade k at 2 + 3w + k, so the rear-right
    // fore-aft grade is 2 + 9 + 2 = 13; a diameter or wheel result must be present exactly where
    // the case expects a grade or a comment.
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ViewerGrades g = gradeViewerRecord(c.record);
        for (std::size_t a = 0; a < 2; ++a) {
            ASSERT_EQ(g.diameters[a].has_value(), c.grades[a] != nullptr) << a;
            if (g.diameters[a]) {
                EXPECT_EQ(g.diameters[a]->gradeText, q(c.grades[a])) << a;
            }
        }
        for (std::size_t w = 0; w < 4; ++w) {
            ASSERT_EQ(g.wheels[w].has_value(), c.comments[w].has_value()) << w;
            if (!g.wheels[w]) {
                continue;
            }
            EXPECT_EQ(g.wheels[w]->comment, *c.comments[w]) << w;
            for (std::size_t k = 0; k < 3; ++k) {
                EXPECT_EQ(g.wheels[w]->grades[k].text, q(c.grades[2 + 3 * w + k])) << w << ' ' << k;
            }
        }
        EXPECT_EQ(g.verdict.text, q(c.verdict));
        // The background follows the verdict text, as in the verdict test.
        EXPECT_EQ(g.verdict.back, q(c.verdict) == u"O K" ? ColourAmple : ColourNgBack);
    }
    // The diameter comments carry the record's deviation.
    const ViewerGrades basic = gradeViewerRecord(cases[1].record);
    EXPECT_EQ(basic.diameters[0]->caption, u"変更前と同サイズです。（誤差：0.0%）"_s);
    EXPECT_EQ(basic.diameters[1]->caption, u"推奨値の±3%以内です。（誤差：1.3%）"_s);
}

} // namespace
} // namespace kl
