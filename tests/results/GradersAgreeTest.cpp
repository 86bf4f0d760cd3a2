#include <array>
#include <memory>
#include <optional>

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "Form7TestSupport.h"
#include "common/GradePalette.h"
#include "forms/AppContext.h"
#include "forms/Controls.h"
#include "input/Form2Testing.h"
#include "input/gui/Form2.h"
#include "judgement/ClearanceRules.h"
#include "results/gui/Form4.h"
#include "results/gui/Form7.h"
#include "support/TestEnvironment.h"
#include "support/WindowTest.h"

using namespace Qt::StringLiterals;
using namespace kl;
using testing::viewer::colourText;

// One input, two graders: the analysis grades its own figures into the result window, the viewer grades
// the texts of the file that window saved. Both must show the same answer, box by box, except where the
// viewer has always differed on purpose; those places are written out here as they must read.
namespace {

constexpr QStringView Plus = u"＋";
constexpr QStringView Minus = u"－";
constexpr QStringView PlusMinus = u"±";

// The viewer's rear diameter comment turns pure red, not ColourNgText.
constexpr Rgb PureRed{255, 0, 0};

// One size block of the data-entry window. A rear block whose box is ticked leaves its wheel empty.
struct Block {
    QStringView rim, width, direction, offset, tyre, aspect;
};

// One axle's diameter deviation: its band, the viewer's "0.0" text and the result window's figure.
struct Deviation {
    int band;
    QStringView shown;
    QStringView plain;
};

struct Case {
    const char* name;
    std::array<Block, 4> blocks; // before front, before rear, after front, after rear
    // Measured: FL, FR, RL, RR, each pull-in, upper, fore-aft.
    std::array<QStringView, 12> clearances;
    bool rearBeforeSameAsFront;
    bool rearAfterSameAsFront;
    Deviation front;
    Deviation rear;
    // The bands each wheel's new clearances fall in, FL, FR, RL, RR: "H2 J1 Z4".
    std::array<const char*, 4> wheels;
    QStringView verdict;
};

// Worked out by hand: outer diameter 2 * width * aspect / 100 + rim * 25.4, new pull-in measured + old
// width / 2 - old offset + new offset - new width / 2, new upper and fore-aft measured + (old diameter -
// new diameter) / 2. Where a new clearance lands on a band limit, its axle keeps its diameter or changes
// between whole and half millimetres, so that the analysis's single-precision figures hit the limit as
// exactly as the saved one-decimal texts do. No new clearance and no deviation lies near a half tenth,
// where the two could round apart.
const Case Cases[] = {
    // Front 631.9 -> 631.9 mm, pull-in unchanged, upper and fore-aft unchanged.
    // Rear 631.9 -> 631.9 mm, pull-in unchanged, upper and fore-aft unchanged.
    {"same sizes, both boxes ticked: every grade OK",
     {{{u"16", u"7", Plus, u"48", u"205", u"55"},
       {{}, {}, {}, {}, u"205", u"55"},
       {u"16", u"7", Plus, u"48", u"205", u"55"},
       {{}, {}, {}, {}, u"205", u"55"}}},
     {u"15", u"30", u"20", u"10", u"15", u"5.1", u"5", u"29.9", u"19.9", u"0", u"30", u"20"},
     true,
     true,
     {1, u"0.0", u"0"},
     {1, u"0.0", u"0"},
     {"H1 J1 Z1", "H2 J2 Z2", "H3 J2 Z2", "H4 J1 Z1"},
     u"O K"},
    // Front 724.0 -> 725.0 mm, pull-in +5, upper and fore-aft -0.5.
    // Rear 725.0 -> 724.0 mm, pull-in -10, upper and fore-aft +0.5.
    {"front +0.1 %, rear -0.1 %, rear before from the front",
     {{{u"15", u"7.5", Plus, u"40", u"245", u"70"},
       {{}, {}, {}, {}, u"215", u"80"},
       {u"15", u"7.5", Plus, u"30", u"215", u"80"},
       {u"15", u"8", Plus, u"45", u"245", u"70"}}},
     {u"9.9", u"30.5", u"20.5", u"0", u"0.4", u"0.4", u"9.9", u"14.4", u"4.5", u"10", u"14.5", u"4.6"},
     true,
     false,
     {2, u"0.1", u"0.1"},
     {2, u"-0.1", u"-0.1"},
     {"H2 J1 Z1", "H3 J5 Z4", "H5 J3 Z3", "H4 J2 Z2"},
     u"N G"},
    // Front 725.0 -> 724.0 mm, pull-in -10, upper and fore-aft +0.5.
    // Rear 724.0 -> 725.0 mm, pull-in +15, upper and fore-aft -0.5.
    {"front -0.1 %, rear +0.1 %",
     {{{u"15", u"7", Plus, u"45", u"215", u"80"},
       {u"15", u"8", PlusMinus, u"0", u"245", u"70"},
       {u"15", u"8", Plus, u"50", u"245", u"70"},
       {u"15", u"7", PlusMinus, u"0", u"215", u"80"}}},
     {u"20", u"29.4", u"19.4", u"14.9", u"14.5", u"19.5", u"0", u"0.4", u"0.5", u"5", u"0.5", u"0.6"},
     false,
     false,
     {2, u"-0.1", u"-0.1"},
     {2, u"0.1", u"0.1"},
     {"H2 J2 Z2", "H4 J2 Z1", "H1 J5 Z4", "H1 J4 Z3"},
     u"N G"},
    // Front 529.0 -> 545.0 mm, pull-in -10, upper and fore-aft -8.
    // Rear 537.0 -> 521.0 mm, pull-in +10, upper and fore-aft +8.
    {"front +3.0 %, rear -3.0 %: every grade OK",
     {{{u"15", u"6", Plus, u"45", u"185", u"40"},
       {u"15", u"6.5", Plus, u"40", u"195", u"40"},
       {u"15", u"7", Plus, u"45", u"205", u"40"},
       {u"15", u"6", Plus, u"40", u"175", u"40"}}},
     {u"25", u"38", u"28", u"20", u"23", u"13.1", u"15", u"22", u"11.9", u"4.9", u"21.9", u"12"},
     false,
     false,
     {2, u"3.0", u"3"},
     {2, u"-3.0", u"-3"},
     {"H1 J1 Z1", "H2 J2 Z2", "H1 J1 Z2", "H2 J2 Z1"},
     u"O K"},
    // Front 537.0 -> 521.0 mm, pull-in +10, upper and fore-aft +8.
    // Rear 529.0 -> 545.0 mm, pull-in -15, upper and fore-aft -8.
    {"front -3.0 %, rear +3.0 %, rear after from the front",
     {{{u"15", u"6.5", Plus, u"40", u"195", u"40"},
       {u"15", u"6", Plus, u"45", u"185", u"40"},
       {u"15", u"6", Plus, u"40", u"175", u"40"},
       {{}, {}, {}, {}, u"205", u"40"}}},
     {u"2", u"0", u"2", u"0", u"22", u"0", u"20", u"8", u"13", u"10", u"7.9", u"27.9"},
     false,
     true,
     {2, u"-3.0", u"-3"},
     {2, u"3.0", u"3"},
     {"H2 J3 Z2", "H2 J1 Z2", "H3 J4 Z3", "H5 J5 Z2"},
     u"N G"},
    // Front 521.0 -> 537.0 mm, pull-in -10, upper and fore-aft -8.
    // Rear 574.5 -> 556.5 mm, pull-in +10, upper and fore-aft +9.
    {"front +3.1 %, rear -3.1 %",
     {{{u"15", u"6", Minus, u"12", u"175", u"40"},
       {u"15", u"7", Plus, u"45", u"215", u"45"},
       {u"15", u"6.5", Minus, u"12", u"195", u"40"},
       {u"15", u"6.5", Plus, u"45", u"195", u"45"}}},
     {u"10", u"0", u"27.9", u"9.9", u"38", u"28", u"0", u"21", u"0", u"4.9", u"6", u"16"},
     false,
     false,
     {3, u"3.1", u"3.1"},
     {3, u"-3.1", u"-3.1"},
     {"H4 J5 Z2", "H5 J1 Z1", "H2 J1 Z2", "H2 J2 Z1"},
     u"N G"},
    // Front 574.5 -> 556.5 mm, pull-in +10, upper and fore-aft +9.
    // Rear 521.0 -> 537.0 mm, pull-in -10, upper and fore-aft -8.
    {"front -3.1 %, rear +3.1 %, both boxes ticked",
     {{{u"15", u"7", Plus, u"45", u"215", u"45"},
       {{}, {}, {}, {}, u"175", u"40"},
       {u"15", u"6.5", Plus, u"45", u"195", u"45"},
       {{}, {}, {}, {}, u"195", u"40"}}},
     {u"5", u"5.9", u"1", u"1", u"0", u"11", u"9.9", u"0", u"0", u"14.9", u"8", u"8"},
     true,
     true,
     {3, u"-3.1", u"-3.1"},
     {3, u"3.1", u"3.1"},
     {"H1 J3 Z2", "H2 J3 Z1", "H5 J5 Z4", "H4 J4 Z4"},
     u"N G"},
    // Front 538.5 -> 565.5 mm, pull-in -10, upper and fore-aft -13.5.
    // Rear 596.0 -> 566.0 mm, pull-in +20, upper and fore-aft +15.
    {"front +5.0 %, rear -5.0 %, both boxes ticked",
     {{{u"15", u"6", Plus, u"40", u"175", u"45"},
       {{}, {}, {}, {}, u"215", u"50"},
       {u"15", u"7", Plus, u"45", u"205", u"45"},
       {{}, {}, {}, {}, u"185", u"50"}}},
     {u"19.9", u"0", u"13.6", u"15", u"43.5", u"13.5", u"0", u"0", u"10", u"4.5", u"5", u"0"},
     true,
     true,
     {3, u"5.0", u"5"},
     {3, u"-5.0", u"-5"},
     {"H3 J5 Z3", "H3 J1 Z4", "H1 J2 Z1", "H1 J2 Z2"},
     u"N G"},
    // Front 596.0 -> 566.0 mm, pull-in +15, upper and fore-aft +15.
    // Rear 538.5 -> 565.5 mm, pull-in -15, upper and fore-aft -13.5.
    {"front -5.0 %, rear +5.0 %",
     {{{u"15", u"7", Plus, u"45", u"215", u"50"},
       {u"15", u"6", Plus, u"40", u"175", u"45"},
       {u"15", u"6", Plus, u"45", u"185", u"50"},
       {u"15", u"7", Plus, u"40", u"205", u"45"}}},
     {u"1", u"15", u"0.5", u"0", u"2", u"5", u"15", u"13.6", u"18.5", u"13", u"30", u"10"},
     false,
     false,
     {3, u"-5.0", u"-5"},
     {3, u"5.0", u"5"},
     {"H1 J1 Z2", "H1 J2 Z1", "H4 J3 Z3", "H5 J2 Z4"},
     u"N G"},
    // Front 586.0 -> 616.0 mm, pull-in -15, upper and fore-aft -15.
    // Rear 586.0 -> 556.0 mm, pull-in +10, upper and fore-aft +15.
    {"front +5.1 %, rear -5.1 %, rear after from the front",
     {{{u"15", u"7", Plus, u"45", u"205", u"50"},
       {u"15", u"7", Plus, u"50", u"205", u"50"},
       {u"15", u"8", Plus, u"45", u"235", u"50"},
       {{}, {}, {}, {}, u"175", u"50"}}},
     {u"15", u"0", u"0", u"25", u"0.1", u"20", u"4.9", u"0", u"5", u"20", u"30", u"10"},
     false,
     true,
     {4, u"5.1", u"5.1"},
     {4, u"-5.1", u"-5.1"},
     {"H4 J6 Z4", "H2 J5 Z3", "H2 J2 Z1", "H1 J1 Z1"},
     u"N G"},
    // Front 586.0 -> 556.0 mm, pull-in +10, upper and fore-aft +15.
    // Rear 586.0 -> 616.0 mm, pull-in -12, upper and fore-aft -15.
    {"front -5.1 %, rear +5.1 %",
     {{{u"15", u"7", Plus, u"5", u"205", u"50"},
       {u"15", u"7", Plus, u"45", u"205", u"50"},
       {u"15", u"6", PlusMinus, u"0", u"175", u"50"},
       {u"15", u"8", Plus, u"48", u"235", u"50"}}},
     {u"0", u"0", u"0", u"2.5", u"5", u"20", u"0", u"0", u"0", u"15", u"0.1", u"15.1"},
     false,
     false,
     {4, u"-5.1", u"-5.1"},
     {4, u"5.1", u"5.1"},
     {"H2 J2 Z2", "H2 J2 Z1", "H5 J6 Z4", "H4 J5 Z3"},
     u"N G"},
    // Front 628.5 -> 565.5 mm, pull-in +10, upper and fore-aft +31.5.
    // Rear 566.0 -> 651.0 mm, pull-in -20, upper and fore-aft -42.5.
    {"front -10.0 %, rear +15.0 %",
     {{{u"15", u"7.5", Plus, u"45", u"225", u"55"},
       {u"15", u"6", Minus, u"10", u"185", u"50"},
       {u"15", u"7", Plus, u"45", u"205", u"45"},
       {u"15", u"7.5", Minus, u"10", u"225", u"60"}}},
     {u"0", u"0", u"0", u"10", u"8.5", u"8.5", u"25", u"27.5", u"42.4", u"24.9", u"10", u"45"},
     false,
     false,
     {4, u"-10.0", u"-10"},
     {4, u"15.0", u"15"},
     {"H2 J1 Z1", "H1 J1 Z1", "H3 J6 Z4", "H4 J6 Z3"},
     u"N G"},
    // Front 566.0 -> 651.0 mm, pull-in -20, upper and fore-aft -42.5.
    // Rear 628.5 -> 565.5 mm, pull-in +5, upper and fore-aft +31.5.
    {"front +15.0 %, rear -10.0 %, rear before from the front",
     {{{u"15", u"6", Plus, u"45", u"185", u"50"},
       {{}, {}, {}, {}, u"225", u"55"},
       {u"15", u"7.5", Plus, u"45", u"225", u"60"},
       {u"15", u"7", Plus, u"40", u"205", u"45"}}},
     {u"35", u"27.5", u"62.5", u"29.9", u"27.6", u"47.6", u"0", u"0", u"0", u"7", u"8.5", u"0"},
     true,
     false,
     {4, u"15.0", u"15"},
     {4, u"-10.0", u"-10"},
     {"H1 J6 Z1", "H3 J5 Z2", "H3 J1 Z1", "H2 J1 Z1"},
     u"N G"},
    // Front 606.0 -> 545.0 mm, pull-in +10, upper and fore-aft +30.5.
    // Rear 562.5 -> 647.5 mm, pull-in -15, upper and fore-aft -42.5.
    {"front -10.1 %, rear +15.1 %",
     {{{u"15", u"7", Plus, u"45", u"225", u"50"},
       {u"15", u"6", Minus, u"5", u"165", u"55"},
       {u"15", u"7", Plus, u"45", u"205", u"40"},
       {u"15", u"7", PlusMinus, u"0", u"205", u"65"}}},
     {u"1", u"0", u"4.5", u"5", u"30.5", u"30.5", u"15", u"27.5", u"42.5", u"14.9", u"22.5", u"42.4"},
     false,
     false,
     {5, u"-10.1", u"-10.1"},
     {5, u"15.1", u"15.1"},
     {"H2 J1 Z1", "H1 J1 Z1", "H4 J6 Z4", "H5 J6 Z4"},
     u"N G"},
    // Front 562.5 -> 647.5 mm, pull-in -15, upper and fore-aft -42.5.
    // Rear 606.0 -> 545.0 mm, pull-in +10, upper and fore-aft +30.5.
    {"front +15.1 %, rear -10.1 %, rear after from the front",
     {{{u"15", u"6", Plus, u"40", u"165", u"55"},
       {u"15", u"7.5", Plus, u"45", u"225", u"50"},
       {u"15", u"7", Plus, u"45", u"205", u"65"},
       {{}, {}, {}, {}, u"205", u"40"}}},
     {u"19.9", u"42.5", u"42.6", u"10", u"57.5", u"62.5", u"5", u"0", u"4.5", u"0", u"5", u"30.5"},
     false,
     true,
     {5, u"15.1", u"15.1"},
     {5, u"-10.1", u"-10.1"},
     {"H4 J4 Z3", "H5 J2 Z1", "H1 J1 Z1", "H2 J1 Z1"},
     u"N G"},
    // Front 595.8 -> 596.0 mm, pull-in -10, upper and fore-aft -0.1.
    // Rear 626.0 -> 675.0 mm, pull-in -35, upper and fore-aft -24.5.
    {"front rounds to 0.0 %, rear +7.8 %: only a diameter is NG",
     {{{u"17", u"7", Plus, u"48", u"205", u"40"},
       {u"15", u"6", Plus, u"45", u"175", u"70"},
       {u"15", u"6.5", Plus, u"43", u"215", u"50"},
       {u"15", u"8", Plus, u"45", u"245", u"60"}}},
     {u"30", u"40", u"25", u"22", u"35", u"12", u"50", u"60", u"45", u"42", u"45", u"40"},
     false,
     false,
     {1, u"0.0", u"0"},
     {4, u"7.8", u"7.8"},
     {"H1 J1 Z1", "H2 J1 Z2", "H1 J1 Z1", "H3 J2 Z2"},
     u"N G"},
};

// The one place where the two graders part, as each has always graded: a new clearance within a twentieth
// of a millimetre below a band's bound is shown on the bound, rounded to its tenth. The analysis grades the
// figure itself, the viewer the saved text. Front-left pull-in 9.96 mm, unchanged: the result window shows
// 10.0 in band H3, the viewer reads 10.0 back in band H2.
const Case RoundedOntoABound{
    "a pull-in of 9.96 shown as 10.0",
    {{{u"16", u"7", Plus, u"48", u"205", u"55"},
      {u"16", u"7", Plus, u"48", u"205", u"55"},
      {u"16", u"7", Plus, u"48", u"205", u"55"},
      {u"16", u"7", Plus, u"48", u"205", u"55"}}},
    {u"9.96", u"40", u"25", u"20", u"40", u"25", u"20", u"40", u"25", u"20", u"40", u"25"},
    false,
    false,
    {1, u"0.0", u"0"},
    {1, u"0.0", u"0"},
    {"H3 J1 Z1", "H1 J1 Z1", "H1 J1 Z1", "H1 J1 Z1"},
    u"O K"};

QString gradeOfBand(int band) {
    return band <= 3 ? u"OK"_s : u"NG"_s;
}

Rgb backOfBand(int band) {
    static constexpr Rgb backs[] = {ColourAmple, ColourAmple, ColourAdequate, ColourCaution, ColourNgBack};
    return backs[band - 1];
}

QString messageOfBand(int band) {
    static const QString messages[] = {
        u"変更前と同サイズです。（誤差："_s,    u"推奨値の±3%以内です。（誤差："_s,
        u"可能ならば±3%以内を推奨。（誤差："_s, u"車検範囲内も推奨できません。（誤差："_s,
        u"誤差大につき、要再検討。（誤差："_s,
    };
    return messages[band - 1];
}

// The grade, back colour and text colour of a clearance box in its band, as the result window shows it.
struct ClearanceLook {
    QString grade;
    Rgb back;
    bool ng;
};

ClearanceLook clearanceLook(QChar kind, int band) {
    const ClearanceLook ok[] = {{u"OK"_s, ColourAmple, false}, {u"OK"_s, ColourAdequate, false}};
    const ClearanceLook caution{u"OK"_s, ColourCaution, false};
    const ClearanceLook check{u"CHECK"_s, ColourCaution, false};
    const ClearanceLook ng{u"NG"_s, ColourNgBack, true};
    if (band <= 2) {
        return ok[band - 1];
    }
    if (kind == u'H') {
        return band == 5 ? ng : caution;
    }
    return (kind == u'J' && band == 6) || (kind == u'Z' && band == 4) ? ng : check;
}

QString boxLook(const QString& text, Rgb back, std::optional<Rgb> fore) {
    return u"\"%1\" on %2 in %3"_s.arg(text, colourText(back.toColor()), colourText(fore));
}

QString boxLook(const TextBox& box) {
    return boxLook(box.Text(), box.BackColor(), box.ForeColor());
}

// A caption with its line breaks visible, for a failure's message.
QString captionText(QString caption) {
    return u'"' + caption.replace(u"\r\n"_s, u"\\r\\n"_s) + u'"';
}

void choose(Form2& f, const QString& name, QStringView item) {
    auto& list = f.control<ComboBox>(name);
    const int index = list.findText(item.toString());
    QVERIFY2(index >= 0, qPrintable(name + u" has no item "_s + item.toString()));
    list.setCurrentIndex(index);
}

void enter(Form2& f, const Case& c) {
    // Rim diameter, rim width, tyre width and aspect ratio of each block, in block order.
    const QStringList lists = testing::form2SizeLists();
    const QStringList directions = testing::form2DirectionLists();
    // The four offsets, then the twelve clearances.
    const QStringList typed = testing::form2TypedBoxes();
    for (qsizetype b = 0; b < 4; ++b) {
        const Block& block = c.blocks[std::size_t(b)];
        if (!block.rim.isEmpty()) {
            choose(f, lists[4 * b], block.rim);
            choose(f, lists[4 * b + 1], block.width);
            choose(f, directions[b], block.direction);
            f.control<TextBox>(typed[b]).setText(block.offset.toString());
        }
        choose(f, lists[4 * b + 2], block.tyre);
        choose(f, lists[4 * b + 3], block.aspect);
    }
    for (qsizetype i = 0; i < 12; ++i) {
        f.control<TextBox>(typed[4 + i]).setText(c.clearances[std::size_t(i)].toString());
    }
    f.control<CheckBox>(u"Check1"_s).setValue(c.rearBeforeSameAsFront ? 1 : 0);
    f.control<CheckBox>(u"Check2"_s).setValue(c.rearAfterSameAsFront ? 1 : 0);
}

} // namespace

class GradersAgreeTest : public testing::WindowTest {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QStringList m_differences;

    void expect(const QString& what, const QString& shown, const QString& expected) {
        if (shown != expected) {
            m_differences << u"%1 shows %2, expected %3"_s.arg(what, shown, expected);
        }
    }

    void expectLabel(const Label& label, const QString& caption, std::optional<Rgb> fore) {
        expect(label.objectName(), captionText(label.Caption()), captionText(caption));
        expect(label.objectName() + u" colour"_s, colourText(label.ForeColor()), colourText(fore));
    }

    // The result window after "O K" on the data-entry window filled with `c`.
    Form4* analyse(const Case& c) {
        Form2& input = ctx().forms().get<Form2>();
        input.show();
        enter(input, c);
        if (QTest::currentTestFailed()) {
            return nullptr;
        }
        input.control<CommandButton>(u"Command1"_s).click();
        testing::flushUnloads();
        return ctx().forms().loaded<Form4>();
    }

    // What the analysis wrote, checked against the bands the case was worked out for.
    void expectAnalysis(Form4& result, const Case& c) {
        for (const auto& [code, d] : {std::pair{u"FA"_s, c.front}, std::pair{u"RA"_s, c.rear}}) {
            const QString grade = u"F4_TD_%1_JG_TXT"_s.arg(code);
            const QString comment = u"F4_TD_%1_JGCOM_LBL"_s.arg(code);
            // Only band 5 writes a text colour.
            const std::optional<Rgb> fore = d.band == 5 ? std::optional(ColourNgText) : std::nullopt;
            expect(grade, boxLook(result.control<TextBox>(grade)),
                   boxLook(gradeOfBand(d.band), backOfBand(d.band), fore));
            expectLabel(result.control<Label>(comment),
                        messageOfBand(d.band) + d.plain.toString() + u" %）"_s, fore);
        }
        const QStringList wheelCodes = testing::viewer::WheelCodes;
        const QStringList kinds = testing::viewer::Kinds;
        for (qsizetype w = 0; w < 4; ++w) {
            const QString bands = QString::fromLatin1(c.wheels[std::size_t(w)]);
            bool anyNg = false;
            bool anyCheck = false;
            for (qsizetype k = 0; k < 3; ++k) {
                const ClearanceLook look = clearanceLook(bands[3 * k], bands[3 * k + 1].digitValue());
                const QString name = u"F4_FC_%1_%2_JG_TXT"_s.arg(wheelCodes[w], kinds[k]);
                expect(name, boxLook(result.control<TextBox>(name)),
                       boxLook(look.grade, look.back, look.ng ? std::optional(ColourNgText) : std::nullopt));
                anyNg = anyNg || look.ng;
                anyCheck = anyCheck || look.grade == u"CHECK"_s;
            }
            // The comment closes with the tag of the wheel's worst grade.
            const QString tag = anyNg ? u"【要再検討】"_s : anyCheck ? u"【要詳細検討】"_s : u"【要確認】"_s;
            const Label& comment = result.control<Label>(u"F4_FC_%1_Total_JGCOM_LBL"_s.arg(wheelCodes[w]));
            expect(comment.objectName() + u" ends"_s, comment.Caption().right(tag.size()), tag);
            expect(comment.objectName() + u" colour"_s, colourText(comment.ForeColor()),
                   colourText(anyNg ? std::optional(ColourNgText) : std::nullopt));
        }
        const Rgb verdictBack = c.verdict == u"O K" ? ColourAmple : ColourNgBack;
        expect(u"F4_RESULT_TXT"_s, boxLook(result.control<TextBox>(u"F4_RESULT_TXT"_s)),
               boxLook(c.verdict.toString(), verdictBack, std::nullopt));
    }

    // The viewer against the result window: the same everywhere but in the diameter comments and colours,
    // and the black the viewer writes where the result window keeps its initial text colour.
    void expectViewerAgrees(Form4& result, Form7& viewer, const Case& c) {
        for (const TextBox* box : result.findChildren<TextBox*>()) {
            const QString name = box->objectName();
            const bool diameterGrade = name.startsWith(u"F4_TD_"_s) && name.endsWith(u"_JG_TXT"_s);
            if (!name.startsWith(u"F4_"_s) || diameterGrade) {
                continue;
            }
            const QString twin = u"F7_"_s + name.mid(3);
            const std::optional<Rgb> fore =
                name.endsWith(u"_JG_TXT"_s) ? box->ForeColor().value_or(ColourBlack) : box->ForeColor();
            expect(twin, boxLook(viewer.control<TextBox>(twin)),
                   boxLook(box->Text(), box->BackColor(), fore));
        }
        for (const QString& wheel : testing::viewer::WheelCodes) {
            const Label& comment = result.control<Label>(u"F4_FC_%1_Total_JGCOM_LBL"_s.arg(wheel));
            const QString twin = u"F7_FC_%1_Total_JGCOM_LBL"_s.arg(wheel);
            expectLabel(viewer.control<Label>(twin), comment.Caption(),
                        comment.ForeColor().value_or(ColourBlack));
        }
        for (const auto& [code, d] : {std::pair{u"FA"_s, c.front}, std::pair{u"RA"_s, c.rear}}) {
            const bool rear = code == u"RA"_s;
            const QString grade = u"F7_TD_%1_JG_TXT"_s.arg(code);
            const QString comment = u"F7_TD_%1_JGCOM_LBL"_s.arg(code);
            // The viewer's deviation stands as its "0.0" text, closed without a blank but on the rear
            // axle's band 5; bands 4 and 5 are red on both boxes, the rear comment in pure red.
            const bool ng = d.band >= 4;
            const Rgb labelFore = !ng ? ColourBlack : rear ? PureRed : ColourNgText;
            const QString closing = rear && d.band == 5 ? u" %）"_s : u"%）"_s;
            expect(grade, boxLook(viewer.control<TextBox>(grade)),
                   boxLook(gradeOfBand(d.band), backOfBand(d.band), ng ? ColourNgText : ColourBlack));
            expectLabel(viewer.control<Label>(comment), messageOfBand(d.band) + d.shown.toString() + closing,
                        labelFore);
        }
    }

private Q_SLOTS:
    void init() {
        testing::WindowTest::init();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_differences.clear();
    }

    void cleanup() {
        testing::WindowTest::cleanup();
        m_dir.reset();
    }

    void viewerShowsWhatTheAnalysisShowed_data() {
        QTest::addColumn<int>("row");
        for (int row = 0; row < int(std::size(Cases)); ++row) {
            QTest::newRow(Cases[row].name) << row;
        }
    }

    void viewerShowsWhatTheAnalysisShowed() {
        QFETCH(int, row);
        const Case& c = Cases[row];

        Form4* result = analyse(c);
        if (QTest::currentTestFailed()) {
            return;
        }
        QVERIFY2(result != nullptr, "the analysis did not run");
        expectAnalysis(*result, c);

        const QString path = m_dir->filePath(u"graders.rdw"_s);
        test().fileDialogs.answers.push_back(path);
        result->control<QAction>(u"mnuFileSave"_s).trigger();
        QVERIFY(QFile::exists(path));

        Form7& viewer = ctx().forms().get<Form7>();
        test().fileDialogs.answers.push_back(path);
        viewer.control<QAction>(u"mnuFileOpen"_s).trigger();
        QVERIFY(test().boxes.asked.empty());

        expectViewerAgrees(*result, viewer, c);
        QVERIFY2(m_differences.isEmpty(), qPrintable(u"\n"_s + m_differences.join(u'\n')));
    }

    void figureRoundedOntoABoundIsGradedApart() {
        const Case& c = RoundedOntoABound;
        Form4* result = analyse(c);
        if (QTest::currentTestFailed()) {
            return;
        }
        QVERIFY2(result != nullptr, "the analysis did not run");
        expectAnalysis(*result, c);
        QCOMPARE(result->control<TextBox>(u"F4_FC_FL_Hikikomi_New_TXT"_s).Text(), u"10.0"_s);

        const QString path = m_dir->filePath(u"bound.rdw"_s);
        test().fileDialogs.answers.push_back(path);
        result->control<QAction>(u"mnuFileSave"_s).trigger();
        Form7& viewer = ctx().forms().get<Form7>();
        test().fileDialogs.answers.push_back(path);
        viewer.control<QAction>(u"mnuFileOpen"_s).trigger();
        QVERIFY(test().boxes.asked.empty());

        // The pull-in's grade and the wheel's comment, and nothing else.
        expectViewerAgrees(*result, viewer, c);
        QCOMPARE(m_differences.size(), 2);
        QVERIFY2(m_differences[0].startsWith(u"F7_FC_FL_Hikikomi_JG_TXT shows"_s),
                 qPrintable(m_differences[0]));
        QVERIFY2(m_differences[1].startsWith(u"F7_FC_FL_Total_JGCOM_LBL shows"_s),
                 qPrintable(m_differences[1]));
        QCOMPARE(boxLook(viewer.control<TextBox>(u"F7_FC_FL_Hikikomi_JG_TXT"_s)),
                 boxLook(u"OK"_s, ColourAdequate, ColourBlack));
        const ClearanceCell h2{HikikomiBand::H2, JoubuBand::J1, ZengoBand::Z1};
        QCOMPARE(viewer.control<Label>(u"F7_FC_FL_Total_JGCOM_LBL"_s).Caption(), cellComment(h2.number()));
    }
};

QTEST_MAIN(GradersAgreeTest)
#include "GradersAgreeTest.moc"
