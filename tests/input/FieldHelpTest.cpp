/*
 * Checks the help text and picture set of every input field against fixed expected data. kFields
 * gives each field the shared base text it uses and the words that must replace the front-wheel
 * wording in it. expectedText builds the exact string for one row, and the EveryField suite
 * compares that string and the picture set with what fieldHelp or sameAsFrontHelp returns. Other
 * tests check that the table covers kInputFieldCount distinct fields and that the words go in only
 * where the field is named. The last suite turns the steps of pictureSetSteps into readable
 * strings and compares them, in order, with the expected steps.
 */
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "input/FieldHelp.h"

using namespace kl;
using namespace Qt::Literals::StringLiterals;

namespace {

// The ten texts, word for word, each for the old front wheel or the FL box where words go in.
const QString kRimDiameter =
    u"【ホイールリム径(inch)】\r\n"
    u"変更前の前輪ホイールリム径をドロップダウンリストから選択して下さい。\r\n\r\n"
    u"下図はホイールサイズ表記の代表的な例を示していて、下図②および図A「W」寸法に該当します。\r\n\r\n\r\n\r\n"
    u"【補足事項】\r\n"
    u"本ｿﾌﾄｳｪｱでは入力欄はありませんが、ﾎｲｰﾙ変更に際しては③ﾌﾗﾝｼﾞ形状、⑤ﾎﾞﾙﾄ穴数、⑥P.C.D（「Pitch Circle "
    u"Dia\r\n"
    u"meter」の略で、図Aの寸法\r\n"
    u"「P.C.D」箇所）を必ず整合させる必要があります。\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
    u"  【図A-ホイール寸法について】"_s;

// Everything after the first two lines matches kRimDiameter, including the 「W」 reference, so the
// two rim texts differ only in the item they name.
const QString kRimWidth =
    u"【ホイールリム幅(inch)】\r\n"
    u"変更前の前輪ホイールリム幅をドロップダウンリストから選択して下さい。\r\n\r\n"
    u"下図はホイールサイズ表記の代表的な例を示していて、下図②および図A「W」寸法に該当します。\r\n\r\n\r\n\r\n"
    u"【補足事項】\r\n"
    u"本ｿﾌﾄｳｪｱでは入力欄はありませんが、ﾎｲｰﾙ変更に際しては③ﾌﾗﾝｼﾞ形状、⑤ﾎﾞﾙﾄ穴数、⑥P.C.D（「Pitch Circle "
    u"Dia\r\n"
    u"meter」の略で、図Aの寸法\r\n"
    u"「P.C.D」箇所）を必ず整合させる必要があります。\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
    u"  【図A-ホイール寸法について】"_s;

// The heading matches kOffset's, so checking the heading alone cannot tell the two apart. They
// differ only in 方向 against 量 in the selection line and 方向 against 寸法 in the figure reference.
const QString kDirection =
    u"【ホイールオフセット(mm)】\r\n"
    u"変更前の前輪ホイールオフセット方向をドロップダウンリストから選択して下さい。\r\n\r\n"
    u"下図はホイールサイズ表記の代表的な例を示していて、下図④および図A「Wa」方向に該当します。（図Aの場合は取"
    u"付座面が"
    u"中心より外側にあることから＋ｵﾌｾｯﾄとなります）\r\n\r\n\r\n\r\n"
    u"【重要事項】\r\n"
    u"本項目は変更後におけるﾀｲﾔ\r\n"
    u"と車体との干渉を算出する上で非常に重要です。 不明な場合はﾎｲｰﾙ販売店等に問い合わせて確認して下さい。"
    u"\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
    u"  【図A-ホイール寸法について】"_s;

// The important-notes block says 変更後における. expectedText replaces only 変更前の前輪, so that phrase stays
// in every offset field's text, even for an old wheel.
const QString kOffset =
    u"【ホイールオフセット(mm)】\r\n"
    u"変更前の前輪ホイールオフセット量をドロップダウンリストから選択して下さい。\r\n\r\n"
    u"下図はホイールサイズ表記の代表的な例を示していて、下図④および図A「Wa」寸法に該当します。（図Aの場合は取"
    u"付座面が"
    u"中心より外側にあることから＋ｵﾌｾｯﾄとなります）\r\n\r\n\r\n\r\n"
    u"【重要事項】\r\n"
    u"本項目は変更後におけるﾀｲﾔ\r\n"
    u"と車体との干渉を算出する上で非常に重要です。 不明な場合はﾎｲｰﾙ販売店等に問い合わせて確認して下さい。"
    u"\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
    u"  【図A-ホイール寸法について】"_s;

// It holds neither a before/after word nor an axle word, and its rows carry no state, axle or
// side. So all four section-width fields expect this text exactly as written.
const QString kTyreWidth =
    u"【タイヤ断面幅サイズ(mm)】\r\n"
    u"タイヤ断面幅サイズをドロップダウンリストから選択して下さい。\r\n\r\n"
    u"下図は代表的なタイヤサイズ表記の例を示していて、図中①の表記部分に該当します。\r\n\r\n"
    u"【補足事項】\r\n"
    u"断面幅とは、サイドウォールの文字や模様を含まないタイヤ幅のことです。"_s;

// Like kTyreWidth, it names no wheel or state, and it ends on the height formula with no trailing
// line break.
const QString kAspect =
    u"【タイヤ扁平率(%)】\r\n"
    u"タイヤ扁平率をドロップダウンリストから選択して下さい。\r\n\r\n"
    u"下図は代表的なタイヤサイズ表記の例を示していて、図中②の表記部分に該当します。\r\n\r\n"
    u"【補足事項】\r\n"
    u"扁平率とは、タイヤ断面幅に対するタイヤの高さ（タイヤ断面の一番高い部分）比率のことです。\r\n"
    u"単位はパーセント(%)であることから、実際のタイヤ断面高さ(mm)"
    u"を知るには下記の計算が必要となります。\r\n\r\n"
    u"タイヤ断面高さ(mm)＝\r\n"
    u"タイヤ断面幅(mm)×扁平率(%) / 100"_s;

// The heading 【前輪 and the phrase 変更前の前輪左側 are the two places expectedText rewrites for each
// clearance box. For example, 前輪 becomes 後輪 and 左側 becomes 右側 for the rear-right box.
const QString kPullIn =
    u"【前輪フェンダークリアランス】\r\n"
    u"変更前の前輪左側のﾌｪﾝﾀﾞｰ\r\n"
    u"ｸﾘｱﾗﾝｽ引込量(mm)を直接入力して下さい。\r\n\r\n"
    u"図B「L1」寸法に該当します。\r\n"
    u"本寸法は車両を実際に計測した値を入力して下さい。\r\n\r\n"
    u"【補足事項】\r\n"
    u"計測にあたっては、車両を水平な場所に駐車した上でできるだけ正確に計測して下さい。\r\n"
    u"なお、ホイールの取付具合や車両個体差などがあるため、前後輪の左右4箇所各毎に計測する必要があります。\r\n"
    u"（入力欄も各毎に入力するようになっています）\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
    u" 【図B-ｸﾘｱﾗﾝｽ寸法について】"_s;

const QString kUpper =
    u"【前輪フェンダークリアランス】\r\n"
    u"変更前の前輪左側のﾌｪﾝﾀﾞｰ\r\n"
    u"ｸﾘｱﾗﾝｽ上部量(mm)を直接入力して下さい。\r\n\r\n"
    u"図B「L2」寸法に該当します。\r\n"
    u"本寸法は車両を実際に計測した値を入力して下さい。\r\n\r\n"
    u"【補足事項】\r\n"
    u"計測にあたっては、車両を水平な場所に駐車した上でできるだけ正確に計測して下さい。\r\n"
    u"なお、ホイールの取付具合や車両個体差などがあるため、前後輪の左右4箇所各毎に計測する必要があります。\r\n"
    u"（入力欄も各毎に入力するようになっています）\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
    u" 【図B-ｸﾘｱﾗﾝｽ寸法について】"_s;

// This text adds a line asking for the smaller of the two L3 measurements and points to figure C
// rather than figure B. Otherwise it has the same two rewritable places as kPullIn and kUpper.
const QString kForeAft =
    u"【前輪フェンダークリアランス】\r\n"
    u"変更前の前輪左側のﾌｪﾝﾀﾞｰ\r\n"
    u"ｸﾘｱﾗﾝｽ前後量(mm)を直接入力して下さい。\r\n\r\n"
    u"図C「L3」寸法に該当します。\r\n"
    u"本寸法は車両を実際に計測した値を入力して下さい。\r\n"
    u"（図C「L3」に示す2箇所を計測し、数値の小さかった方を入力して下さい）\r\n\r\n"
    u"【補足事項】\r\n"
    u"計測にあたっては、車両を水平な場所に駐車した上でできるだけ正確に計測して下さい。\r\n"
    u"なお、ホイールの取付具合や車両個体差などがあるため、前後輪の左右4箇所各毎に計測する必要があります。\r\n"
    u"（入力欄も各毎に入力するようになっています）\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
    u" 【図C-ｸﾘｱﾗﾝｽ寸法について】"_s;

// There is nothing to rewrite here; both same-as-front rows expect it unchanged.
const QString kSameAsFront =
    u"【前輪ホイールと同じ】\r\n"
    u"後輪に装着するホイールが前輪と全く同じ場合はチェックして下さい。 入力が省略でき便利です。"_s;

// One row of the parameterised catalogue. name becomes the gtest parameter name, so it must be
// unique and made only of letters, digits and underscores.
struct Field {
    const char* name;
    std::optional<InputField> field; // none: a same-as-front box
    // The row points at one of the constants above. They are defined earlier in this translation
    // unit, so they are initialised before kFields copies their addresses.
    const QString* text;
    // Replaces the words of the old front wheel (変更前の前輪) or of the FL box (前輪 ... 前輪左側).
    const char16_t* state;
    // The wheel word that replaces 前輪, used with state or with side; null on rows whose text names
    // no wheel.
    const char16_t* axle;
    // When this is non-null, expectedText uses the clearance rewrite (heading plus 変更前の…左側). When
    // it is null, it uses the state rewrite, and it uses none if state is null as well.
    const char16_t* side;
    PictureSet pictures;
};

// Builds the text one row should show from its shared base text; replace changes every occurrence
// of a pattern.
QString expectedText(const Field& f) {
    QString text = *f.text;
    // Side is tested first because clearance rows leave state null. Their text keeps 変更前 and
    // changes only the axle and side. Example: RRZengo turns 【前輪フェンダー into 【後輪フェンダー, and 変更前の前輪左側
    // into 変更前の後輪右側.
    if (f.side != nullptr) {
        const QString axle = QString::fromUtf16(f.axle);
        text.replace(u"【前輪"_s, u"【"_s + axle);
        text.replace(u"変更前の前輪左側"_s, u"変更前の"_s + axle + QString::fromUtf16(f.side));
    } else if (f.state != nullptr) {
        // Example: AfterRearRimDiameter (変更後, 後輪) turns 変更前の前輪ホイールリム径 into 変更後の後輪ホイールリム径. The rim
        // and offset headings hold no 前輪, so only the body changes.
        text.replace(u"変更前の前輪"_s, QString::fromUtf16(f.state) + u"の"_s + QString::fromUtf16(f.axle));
    }
    return text;
}

using PS = PictureSet;

// The table has 36 rows with a field (nine texts times four wheels or boxes) and two same-as-front
// rows without one. The section-width and aspect rows pass no words because their texts name no
// wheel.
const std::vector<Field> kFields{
    {"BeforeFrontRimDiameter", InputField::BeforeFrontRimDiameter, &kRimDiameter, u"変更前", u"前輪", nullptr,
     PS::Rim},
    {"BeforeRearRimDiameter", InputField::BeforeRearRimDiameter, &kRimDiameter, u"変更前", u"後輪", nullptr,
     PS::Rim},
    {"AfterFrontRimDiameter", InputField::AfterFrontRimDiameter, &kRimDiameter, u"変更後", u"前輪", nullptr,
     PS::Rim},
    {"AfterRearRimDiameter", InputField::AfterRearRimDiameter, &kRimDiameter, u"変更後", u"後輪", nullptr,
     PS::Rim},
    {"BeforeFrontRimWidth", InputField::BeforeFrontRimWidth, &kRimWidth, u"変更前", u"前輪", nullptr,
     PS::Rim},
    {"BeforeRearRimWidth", InputField::BeforeRearRimWidth, &kRimWidth, u"変更前", u"後輪", nullptr, PS::Rim},
    {"AfterFrontRimWidth", InputField::AfterFrontRimWidth, &kRimWidth, u"変更後", u"前輪", nullptr, PS::Rim},
    {"AfterRearRimWidth", InputField::AfterRearRimWidth, &kRimWidth, u"変更後", u"後輪", nullptr, PS::Rim},
    {"BeforeFrontDirection", InputField::BeforeFrontDirection, &kDirection, u"変更前", u"前輪", nullptr,
     PS::Offset},
    {"BeforeRearDirection", InputField::BeforeRearDirection, &kDirection, u"変更前", u"後輪", nullptr,
     PS::Offset},
    {"AfterFrontDirection", InputField::AfterFrontDirection, &kDirection, u"変更後", u"前輪", nullptr,
     PS::Offset},
    {"AfterRearDirection", InputField::AfterRearDirection, &kDirection, u"変更後", u"後輪", nullptr,
     PS::Offset},
    {"BeforeFrontOffset", InputField::BeforeFrontOffset, &kOffset, u"変更前", u"前輪", nullptr, PS::Offset},
    {"BeforeRearOffset", InputField::BeforeRearOffset, &kOffset, u"変更前", u"後輪", nullptr, PS::Offset},
    {"AfterFrontOffset", InputField::AfterFrontOffset, &kOffset, u"変更後", u"前輪", nullptr, PS::Offset},
    {"AfterRearOffset", InputField::AfterRearOffset, &kOffset, u"変更後", u"後輪", nullptr, PS::Offset},
    {"BeforeFrontSectionWidth", InputField::BeforeFrontSectionWidth, &kTyreWidth, nullptr, nullptr, nullptr,
     PS::TyreWidth},
    {"BeforeRearSectionWidth", InputField::BeforeRearSectionWidth, &kTyreWidth, nullptr, nullptr, nullptr,
     PS::TyreWidth},
    {"AfterFrontSectionWidth", InputField::AfterFrontSectionWidth, &kTyreWidth, nullptr, nullptr, nullptr,
     PS::TyreWidth},
    {"AfterRearSectionWidth", InputField::AfterRearSectionWidth, &kTyreWidth, nullptr, nullptr, nullptr,
     PS::TyreWidth},
    {"BeforeFrontAspectRatio", InputField::BeforeFrontAspectRatio, &kAspect, nullptr, nullptr, nullptr,
     PS::Aspect},
    {"BeforeRearAspectRatio", InputField::BeforeRearAspectRatio, &kAspect, nullptr, nullptr, nullptr,
     PS::Aspect},
    {"AfterFrontAspectRatio", InputField::AfterFrontAspectRatio, &kAspect, nullptr, nullptr, nullptr,
     PS::Aspect},
    {"AfterRearAspectRatio", InputField::AfterRearAspectRatio, &kAspect, nullptr, nullptr, nullptr,
     PS::Aspect},
    {"FLHikikomi", InputField::FLHikikomi, &kPullIn, nullptr, u"前輪", u"左側", PS::FigureB},
    {"FRHikikomi", InputField::FRHikikomi, &kPullIn, nullptr, u"前輪", u"右側", PS::FigureB},
    {"RLHikikomi", InputField::RLHikikomi, &kPullIn, nullptr, u"後輪", u"左側", PS::FigureB},
    {"RRHikikomi", InputField::RRHikikomi, &kPullIn, nullptr, u"後輪", u"右側", PS::FigureB},
    {"FLJoubu", InputField::FLJoubu, &kUpper, nullptr, u"前輪", u"左側", PS::FigureB},
    {"FRJoubu", InputField::FRJoubu, &kUpper, nullptr, u"前輪", u"右側", PS::FigureB},
    {"RLJoubu", InputField::RLJoubu, &kUpper, nullptr, u"後輪", u"左側", PS::FigureB},
    {"RRJoubu", InputField::RRJoubu, &kUpper, nullptr, u"後輪", u"右側", PS::FigureB},
    {"FLZengo", InputField::FLZengo, &kForeAft, nullptr, u"前輪", u"左側", PS::FigureC},
    {"FRZengo", InputField::FRZengo, &kForeAft, nullptr, u"前輪", u"右側", PS::FigureC},
    {"RLZengo", InputField::RLZengo, &kForeAft, nullptr, u"後輪", u"左側", PS::FigureC},
    {"RRZengo", InputField::RRZengo, &kForeAft, nullptr, u"後輪", u"右側", PS::FigureC},
    {"BeforeRearSameAsFront", std::nullopt, &kSameAsFront, nullptr, nullptr, nullptr, PS::None},
    {"AfterRearSameAsFront", std::nullopt, &kSameAsFront, nullptr, nullptr, nullptr, PS::None},
};

// A parameterised fixture; each kFields row becomes one test named after Field::name.
class EveryField : public ::testing::TestWithParam<Field> {};

TEST_P(EveryField, HasItsTextAndPictureSet) {
    const Field& f = GetParam();
    // Rows without an InputField are the same-as-front boxes, which all share the single
    // sameAsFrontHelp result.
    const FieldHelp& help = f.field ? fieldHelp(*f.field) : sameAsFrontHelp();
    // Both sides are converted to std::string so that gtest can print them as text when they
    // differ.
    EXPECT_EQ(help.text.toStdString(), expectedText(f).toStdString());
    EXPECT_EQ(help.pictures, f.pictures);
}

// The name generator returns Field::name, so a failure names the field rather than a parameter
// index.
INSTANTIATE_TEST_SUITE_P(Catalogue, EveryField, ::testing::ValuesIn(kFields),
                         [](const ::testing::TestParamInfo<Field>& info) {
                             return std::string(info.param.name);
                         });

// The set drops repeats, so a field listed twice or left out both make the size differ from
// kInputFieldCount. Rows without a field are not counted.
TEST(FieldHelp, TheTableHoldsEveryField) {
    std::set<InputField> fields;
    for (const Field& f : kFields) {
        if (f.field) {
            fields.insert(*f.field);
        }
    }
    EXPECT_EQ(fields.size(), kInputFieldCount);
}

// The words of a field replace those of the old front wheel, and nothing else.
TEST(FieldHelp, WordsGoInWhereTheTextNamesTheField) {
    // These checks read fieldHelp directly rather than going through expectedText, so a shared
    // mistake in expectedText and the table cannot hide a wrong substitution.
    EXPECT_TRUE(fieldHelp(InputField::AfterRearRimDiameter).text.contains(u"変更後の後輪ホイールリム径を"_s));
    EXPECT_TRUE(fieldHelp(InputField::RRZengo)
                    .text.startsWith(u"【後輪フェンダークリアランス】\r\n変更前の後輪右側のﾌｪﾝﾀﾞｰ"_s));
    // The offset text still says "変更後における" for an old wheel: that is part of the text.
    EXPECT_TRUE(fieldHelp(InputField::BeforeFrontOffset).text.contains(u"本項目は変更後におけるﾀｲﾔ"_s));
    // Every size block paired with both tyre parts covers all the section-width and aspect fields.
    // None of them may contain a state or axle word.
    for (SizeBlock block : kAllSizeBlocks) {
        for (SizePart tyre : {SizePart::SectionWidth, SizePart::AspectRatio}) {
            const QString& text = fieldHelp(sizeField(block, tyre)).text;
            for (const QString& word : {u"変更前"_s, u"変更後"_s, u"前輪"_s, u"後輪"_s}) {
                // On failure, the field's integer value is streamed so the message shows which
                // field's text held the word.
                EXPECT_FALSE(text.contains(word)) << static_cast<int>(sizeField(block, tyre));
            }
        }
    }
}

// A picture set paired with the exact steps pictureSetSteps must return for it, in order.
struct SetSteps {
    PictureSet set;
    std::vector<HelpStep> steps;
};

using Op = HelpStep::Op;
using I = HelpImage;
using P = HelpPicture;

// Builders for one HelpStep each; members not named in the designated initialiser keep their
// defaults.
HelpStep clear(I image) {
    return {.op = Op::Clear, .image = image};
}
HelpStep show(I image, P picture) {
    return {.op = Op::Show, .image = image, .picture = picture};
}
HelpStep move(I image, int left, int top) {
    return {.op = Op::Move, .image = image, .left = left, .top = top};
}
HelpStep height(I image, int h) {
    return {.op = Op::SetHeight, .image = image, .height = h};
}

// What the window reads of each step: the image, and the picture a Show loads, the place a Move goes to or
// the height a SetHeight gives.
std::vector<std::string> readByTheWindow(const std::vector<HelpStep>& steps) {
    // Indexed by the HelpImage value cast to int, so these names rely on that enum having the
    // values 0, 1 and 2 in this order.
    static const char* const images[] = {"tyre marking", "wheel marking", "figure"};
    std::vector<std::string> read;
    for (const HelpStep& s : steps) {
        const std::string image = images[static_cast<int>(s.image)];
        // Only the members that matter for the step's op are printed. A leftover left or height on
        // a Show step therefore changes nothing in the comparison.
        switch (s.op) {
        case Op::Clear:
            read.push_back("clear the " + image);
            break;
        case Op::Show:
            // The picture is printed by its integer value, so a wrong picture shows up as a
            // different number.
            read.push_back("show picture " + std::to_string(static_cast<int>(s.picture)) + " in the " +
                           image);
            break;
        case Op::Move:
            read.push_back("move the " + image + " to " + std::to_string(s.left) + ", " +
                           std::to_string(s.top));
            break;
        case Op::SetHeight:
            read.push_back("make the " + image + " " + std::to_string(s.height) + " high");
            break;
        }
    }
    return read;
}

class PictureSetSteps : public ::testing::TestWithParam<SetSteps> {};

// Both lists become strings so that order and content are compared together, and a failure points
// at the first step that reads differently.
TEST_P(PictureSetSteps, RunInTheirOrder) {
    EXPECT_EQ(readByTheWindow(pictureSetSteps(GetParam().set)), readByTheWindow(GetParam().steps));
}

// Positions in twips inside the help panel, placed for the substitute font so that no figure covers text.
INSTANTIATE_TEST_SUITE_P(
    Sets, PictureSetSteps,
    ::testing::Values(
        SetSteps{PS::Rim,
                 {clear(I::TyreMarking), show(I::WheelMarking, P::WheelNotation), show(I::Figure, P::FigureA),
                  move(I::WheelMarking, 107, 2170), move(I::Figure, 130, 4380), height(I::Figure, 2130)}},
        SetSteps{PS::Offset,
                 {clear(I::TyreMarking), show(I::WheelMarking, P::WheelNotation), show(I::Figure, P::FigureA),
                  move(I::WheelMarking, 107, 2570), move(I::Figure, 130, 4380), height(I::Figure, 2130)}},
        SetSteps{PS::TyreWidth,
                 {clear(I::WheelMarking), clear(I::Figure), show(I::TyreMarking, P::TyreNotation),
                  move(I::TyreMarking, 130, 2900)}},
        SetSteps{PS::Aspect,
                 {clear(I::WheelMarking), clear(I::Figure), show(I::TyreMarking, P::TyreNotation),
                  move(I::TyreMarking, 130, 4650)}},
        SetSteps{PS::FigureB,
                 {clear(I::TyreMarking), clear(I::WheelMarking), show(I::Figure, P::FigureB),
                  height(I::Figure, 2310), move(I::Figure, 130, 4150)}},
        SetSteps{PS::FigureC,
                 {clear(I::TyreMarking), clear(I::WheelMarking), show(I::Figure, P::FigureC),
                  height(I::Figure, 1890), move(I::Figure, 130, 4690)}},
        SetSteps{PS::None, {clear(I::TyreMarking), clear(I::WheelMarking), clear(I::Figure)}}));

} // namespace
