#include "Fonts.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace kl::platform {

QFont uiGothic(double pointSize, bool bold) {
    QFont f(u"MS UI Gothic"_s);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

void installFontSubstitutions() {
    // IPA P Gothic is the closest free match; the others are fallbacks if it is missing.
    const QStringList candidates{u"IPAPGothic"_s, u"IPAGothic"_s, u"Noto Sans CJK JP"_s, u"VL PGothic"_s};
    QFont::insertSubstitutions(u"MS UI Gothic"_s, candidates);
    QFont::insertSubstitutions(u"ＭＳ Ｐゴシック"_s, candidates);
    // A condensed heavy grotesque for the version labels, a rounded gothic for the top menu's frame.
    QFont::insertSubstitutions(u"Haettenschweiler"_s, {u"Roboto Condensed"_s, u"DejaVu Sans Condensed"_s});
    QFont::insertSubstitutions(u"HG丸ｺﾞｼｯｸM-PRO"_s, {u"MotoyaLMaru"_s, u"IPAPGothic"_s, u"IPAGothic"_s});
}

bool isHeavyOnlyFace(const QString& family) {
    // Haettenschweiler's only weight is black; its condensed stand-ins are thin in their regular weight.
    return family == u"Haettenschweiler";
}

} // namespace kl::platform
