/*
 * Holds the size arithmetic behind the analysis. Each function works in double from float inputs
 * and rounds only its result back to float. TyreOuterDiameter feeds both computeNewClearances and
 * GradeDiameterDeviation. The deviation is graded on its rounded one-decimal value into five fixed
 * bands, and the remaining functions build the sign and combination texts that are shown.
 */
#include "FitmentGeometry.h"

#include "common/NumberText.h"

using namespace Qt::StringLiterals;

namespace kl {

namespace {
constexpr double kMmPerInch = 25.4;

double d(float v) {
    return static_cast<double>(v);
}
} // namespace

// For 205/55 R16: each sidewall is 205×55/100 = 112.75, both together 225.5, the rim is 16×25.4 =
// 406.4, giving 631.9 mm.
float TyreOuterDiameter(const WheelTyreSize& size) {
    const double sidewall = d(size.sectionWidth) * d(size.aspectRatio) / 100.0;
    const double bothSidewalls = sidewall + sidewall;
    return static_cast<float>(bothSidewalls + d(size.rimDiameter) * kMmPerInch);
}

NewClearances computeNewClearances(double hikikomi, double joubu, double zengo, const WheelTyreSize& before,
                                   const WheelTyreSize& after, float outerBefore, float outerAfter) {
    NewClearances n;
    // The inner edge stays where it was, plus the offset change, minus the width change on that
    // side. For 205→225 at offset 45→45 with pull-in 45: 45+102.5−45+45−112.5 = 35.
    n.hikikomi = static_cast<float>(
        (((hikikomi + d(before.sectionWidth) / 2.0) - d(before.offset)) + d(after.offset)) -
        d(after.sectionWidth) / 2.0);
    // A larger tyre eats half its diameter growth on each side. For 631.9→634.3 (225/45 R17)
    // halfChange is −1.2, so both clearances shrink by 1.2.
    const double halfChange = (d(outerBefore) - d(outerAfter)) / 2.0;
    n.joubu = static_cast<float>(joubu + halfChange);
    n.zengo = static_cast<float>(zengo + halfChange);
    return n;
}

float InnerSideShift(double hikikomi, const WheelTyreSize& before, const WheelTyreSize& after) {
    // This reduces to after.offset − before.offset + (after.sectionWidth − before.sectionWidth)/2,
    // so hikikomi cancels out; 205→225 at equal offsets gives 10.
    const double t = (((hikikomi + d(before.sectionWidth) / 2.0) - d(before.offset)) + d(after.offset)) +
                     d(after.sectionWidth) / 2.0;
    return static_cast<float>(t - (hikikomi + d(before.sectionWidth)));
}

QString innerSideShiftText(float shift) {
    const QString number = formatOneDecimal(shift);
    // Positive shifts get "+" and zero gets "±"; negative ones get no prefix.
    if (shift > 0) {
        return u"+"_s + number;
    }
    if (shift == 0) {
        return u"±"_s + number;
    }
    return number;
}

DiameterGrade gradeRoundedDeviation(float e) {
    struct Band {
        int number;
        const char16_t* grade;
        Rgb back;
        bool ngText;
        const char16_t* message;
    };
    static const Band bands[] = {
        {1, u"OK", ColourAmple, false, u"変更前と同サイズです。（誤差："},
        {2, u"OK", ColourAmple, false, u"推奨値の±3%以内です。（誤差："},
        {3, u"OK", ColourAdequate, false, u"可能ならば±3%以内を推奨。（誤差："},
        {4, u"NG", ColourCaution, false, u"車検範囲内も推奨できません。（誤差："},
        {5, u"NG", ColourNgBack, true, u"誤差大につき、要再検討。（誤差："},
    };
    // This stays at the last band for anything below −10, above 15, or NaN, since every comparison
    // fails for NaN. The bands are asymmetric: −4 lands in band 3, while 12 lands in band 4.
    int index = 4;
    if (e == 0) {
        index = 0;
    } else if ((e >= -3 && e < 0) || (e > 0 && e <= 3)) {
        index = 1;
    } else if ((e >= -5 && e < -3) || (e > 3 && e <= 5)) {
        index = 2;
    } else if ((e >= -10 && e < -5) || (e > 5 && e <= 15)) {
        index = 3;
    }
    const Band& b = bands[index];
    DiameterGrade g;
    g.deviation = e;
    g.band = b.number;
    g.gradeText = QString::fromUtf16(b.grade);
    g.back = b.back;
    g.ngText = b.ngText;
    g.caption = QString::fromUtf16(b.message) + PlainNumberText(e) + u" %）"_s;
    return g;
}

DiameterGrade GradeDiameterDeviation(float outerBefore, float outerAfter) {
    // The deviation is a percentage of the old diameter; 634.3 against 631.9 gives about 0.38
    // before rounding.
    const float raw = static_cast<float>((d(outerAfter) / d(outerBefore) - 1.0) * 100.0);
    // The bands see the deviation as shown: rounded through the one-decimal form and read back.
    const float e = static_cast<float>(LeadingNumber(formatOneDecimal(raw)));
    return gradeRoundedDeviation(e);
}

// Returns an empty sign for negative offsets, and for NaN, which matches none of the branches.
QString offsetSignText(float offset) {
    QString sign;
    if (offset > 0) {
        sign = u"+"_s;
    }
    if (offset < 0) {
        sign = QString();
    }
    if (offset == 0) {
        sign = u"±"_s;
    }
    return sign;
}

// The text is the rim width × rim diameter, then the signed offset, then section width / aspect
// ratio - rim diameter.
QString CombinationText(const WheelTyreSize& s) {
    return u"ﾎｲｰﾙ："_s + PlainNumberText(s.rimWidth) + u"×"_s + PlainNumberText(s.rimDiameter) + u" "_s +
           offsetSignText(s.offset) + PlainNumberText(s.offset) + u"  "_s + u"ﾀｲﾔ："_s +
           PlainNumberText(s.sectionWidth) + u"/"_s + PlainNumberText(s.aspectRatio) + u"-"_s +
           PlainNumberText(s.rimDiameter);
}

} // namespace kl
