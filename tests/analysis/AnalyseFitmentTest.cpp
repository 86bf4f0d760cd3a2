/*
 * Checks the OK run from the data-entry window (Form2) to the result window (Form4), driving both
 * by control name. Each test fills Form2 from an Entry through enter(), presses Command1 through
 * clickOk(), then reads the loaded Form4 back through result(). The scripted message boxes record
 * every request in asked, so an empty list shows the run raised no dialog. Some tests replace the
 * Form4 factory, either to log when the window loads and which boxes are written, or to make
 * loading fail.
 */
#include <QtTest>

#include <memory>
#include <optional>

#include "analysis/gui/AnalyseFitment.h"
#include "forms/AppContext.h"
#include "forms/Controls.h"
#include "input/gui/Form2.h"
#include "results/gui/Form4.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TestEnvironment.h"
#include "support/WindowTest.h"

using namespace Qt::StringLiterals;

using namespace kl;
using testing::need;

// Lets Rgb serve as a QTest data column in diameterGradesReachTheWindow_data.
Q_DECLARE_METATYPE(kl::Rgb)

namespace {

// One block of the data-entry window: rim diameter, rim width, direction, offset, tyre width, aspect.
struct Block {
    // Held as combo and text strings exactly as they are typed or picked; an empty string leaves
    // the control unselected or blank.
    QString rim, width, direction, offset, tyre, aspect;
};

// Full-width signs, as the direction combos list them; the result text shows them as "+", "-" and
// "±".
const QString kPlus = u"＋"_s;
const QString kMinus = u"－"_s;
const QString kPlusMinus = u"±"_s;

struct Entry {
    Block beforeFront, beforeRear, afterFront, afterRear;
    // FL, FR, RL, RR, each pull-in, upper, fore-aft.
    QStringList clearances;
    // Values for the two boxes that, when ticked, take the rear wheel's rim, width, direction and
    // offset from the front (before and after respectively).
    int check1 = 0;
    int check2 = 0;
};

// A 6.5×16 205/55 wheel replaced by 7.5×17 225/45, the same on both axles with the same offset;
// several tests start from this and change parts.
Entry upsizing() {
    Entry e;
    e.beforeFront = {u"16"_s, u"6.5"_s, kPlus, u"45"_s, u"205"_s, u"55"_s};
    e.beforeRear = e.beforeFront;
    e.afterFront = {u"17"_s, u"7.5"_s, kPlus, u"45"_s, u"225"_s, u"45"_s};
    e.afterRear = e.afterFront;
    e.clearances = QStringList{u"25"_s, u"40"_s, u"30"_s, u"24.5"_s, u"39"_s, u"31"_s,
                               u"30"_s, u"45"_s, u"35"_s, u"2.34"_s, u"12"_s, u"6"_s};
    return e;
}

// Rows follow the order enter() walks the blocks (before front, before rear, after front, after
// rear); columns follow the Block fields, and only column 3, the offset, is a text box.
const char* const kBlockFields[4][6] = {
    {"Combo11", "Combo12", "Combo1", "Text13", "Combo14", "Combo15"},
    {"Combo16", "Combo17", "Combo2", "Text18", "Combo19", "Combo20"},
    {"Combo21", "Combo22", "Combo3", "Text23", "Combo24", "Combo25"},
    {"Combo26", "Combo27", "Combo4", "Text28", "Combo29", "Combo30"},
};

// Twelve names, wheels FL, FR, RL, RR each with pull-in, upper, fore-aft, in the same order as
// Entry::clearances and the expected lists.
QStringList clearanceNames(const QString& form, const QString& state) {
    QStringList names;
    for (const char* w : {"FL", "FR", "RL", "RR"}) {
        for (const char* k : {"Hikikomi", "Joubu", "Zengo"}) {
            names << u"%1_FC_%2_%3_%4_TXT"_s.arg(form, QLatin1String(w), QLatin1String(k), state);
        }
    }
    return names;
}

// An empty item sets index -1 so a test can leave a field unchosen; a missing item fails with the
// control name in the message.
void choose(Form2& f, const QString& name, const QString& item) {
    auto& combo = need<ComboBox>(f, name);
    if (item.isEmpty()) {
        combo.setCurrentIndex(-1);
        return;
    }
    const int index = combo.findText(item);
    QVERIFY2(index >= 0, qPrintable(name + u" has no item "_s + item));
    combo.setCurrentIndex(index);
}

void type(Form2& f, const QString& name, const QString& text) {
    need<TextBox>(f, name).setText(text);
}

void enter(Form2& f, const Entry& e) {
    const Block* blocks[4] = {&e.beforeFront, &e.beforeRear, &e.afterFront, &e.afterRear};
    for (int b = 0; b < 4; ++b) {
        const Block& blk = *blocks[b];
        const QString values[6] = {blk.rim, blk.width, blk.direction, blk.offset, blk.tyre, blk.aspect};
        for (int i = 0; i < 6; ++i) {
            const QString name = QLatin1String(kBlockFields[b][i]);
            // Column 3 is typed; the other five are picked from their combos.
            if (i == 3) {
                type(f, name, values[i]);
            } else {
                choose(f, name, values[i]);
            }
        }
    }
    const QStringList names = clearanceNames(u"F2"_s, u"Old"_s);
    for (int i = 0; i < names.size(); ++i) {
        // value() yields an empty string past the list's end, so a short list leaves the remaining
        // clearance boxes blank.
        type(f, names[i], e.clearances.value(i));
    }
    need<CheckBox>(f, u"Check1"_s).setValue(e.check1);
    need<CheckBox>(f, u"Check2"_s).setValue(e.check2);
}

// Every text and check value of the data-entry window, by control name.
QStringList snapshot(Form2& f) {
    // Compared before and after a warning, it shows that a rejected run changed no control of the
    // window.
    QStringList fields;
    for (const ComboBox* c : f.findChildren<ComboBox*>()) {
        fields << c->objectName() + u"="_s + c->Text();
    }
    for (const TextBox* t : f.findChildren<TextBox*>()) {
        fields << t->objectName() + u"="_s + t->Text();
    }
    for (const CheckBox* c : f.findChildren<CheckBox*>()) {
        fields << c->objectName() + u"="_s + QString::number(c->Value());
    }
    return fields;
}

// Reads a Form4 text box, failing the test if the name is absent.
QString text(Form4& f, const QString& name) {
    return need<TextBox>(f, name).Text();
}

} // namespace

// Each test gets a fresh context from WindowTest::init, with Form2 shown and no result window
// loaded.
class AnalyseFitmentTest : public testing::WindowTest {
    Q_OBJECT

    AppContext* m_ctx = nullptr;
    testing::ScriptedMessageBoxes* m_boxes = nullptr;

    Form2& input() { return m_ctx->forms().get<Form2>(); }

    // Unloads are flushed after each click so the checks see the forms as the run left them, e.g.
    // no Form2 after a complete run.
    void clickOk() {
        need<CommandButton>(input(), u"Command1"_s).click();
        testing::flushUnloads();
    }

    // Aborts the whole run rather than hand back a null window when a test expects the result
    // window.
    Form4& result() {
        Form4* f = m_ctx->forms().loaded<Form4>();
        if (f == nullptr) {
            qFatal("no result window");
        }
        return *f;
    }

private Q_SLOTS:
    void init() {
        testing::WindowTest::init();
        m_ctx = m_test->ctx.get();
        m_boxes = &m_test->boxes;
        input().show();
    }

    // Diameters follow rim × 25.4 + 2 × width × aspect / 100: 406.4 + 225.5 = 631.9 before, 431.8
    // + 202.5 = 634.3 after.
    void completeRunFillsTheResultWindow() {
        enter(input(), upsizing());
        clickOk();

        QVERIFY(m_boxes->asked.empty());
        QVERIFY(m_ctx->forms().loaded<Form2>() == nullptr);
        Form4& r = result();
        QVERIFY(r.isVisible());
        int visibleForms = 0;
        // Only the result window may be visible once the run has shown it.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            visibleForms += (qobject_cast<Form*>(w) != nullptr && w->isVisible()) ? 1 : 0;
        }
        QCOMPARE(visibleForms, 1);

        QCOMPARE(text(r, u"F4_TD_FA_Old_TXT"_s), u"631.9"_s);
        QCOMPARE(text(r, u"F4_TD_RA_Old_TXT"_s), u"631.9"_s);
        QCOMPARE(text(r, u"F4_TD_FA_New_TXT"_s), u"634.3"_s);
        QCOMPARE(text(r, u"F4_TD_RA_New_TXT"_s), u"634.3"_s);

        const QStringList oldShown{u"25.0"_s, u"40.0"_s, u"30.0"_s, u"24.5"_s, u"39.0"_s, u"31.0"_s,
                                   u"30.0"_s, u"45.0"_s, u"35.0"_s, u"2.3"_s,  u"12.0"_s, u"6.0"_s};
        // Pull-in 10 less, upper and fore-aft 1.2 less.
        const QStringList newShown{u"15.0"_s, u"38.8"_s, u"28.8"_s, u"14.5"_s, u"37.8"_s, u"29.8"_s,
                                   u"20.0"_s, u"43.8"_s, u"33.8"_s, u"-7.7"_s, u"10.8"_s, u"4.8"_s};
        const QStringList oldNames = clearanceNames(u"F4"_s, u"Old"_s);
        const QStringList newNames = clearanceNames(u"F4"_s, u"New"_s);
        // The radius grows by half of 634.3 − 631.9 = 2.4, i.e. 1.2, hence the upper and fore-aft
        // values; rounding to one place turns 2.34 into 2.3 and 2.34 − 10 = −7.66 into −7.7.
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(text(r, oldNames[i]), oldShown[i]);
            QCOMPARE(text(r, newNames[i]), newShown[i]);
        }
        // Every wheel has the same shift of +10.0, the figure taken off each pull-in.
        for (const char* w : {"FL", "FR", "RL", "RR"}) {
            QCOMPARE(text(r, u"F4_FC_%1_ZOUKA_New_TXT"_s.arg(QLatin1String(w))), u"+10.0"_s);
        }

        // 634.3 / 631.9 is 0.4 % more.
        for (const char* a : {"FA", "RA"}) {
            // 634.3 / 631.9 ≈ 1.0038, inside the ±3 % band, so both axles get "OK" on the ample
            // colour with no text colour.
            auto& grade = need<TextBox>(r, u"F4_TD_%1_JG_TXT"_s.arg(QLatin1String(a)));
            QCOMPARE(grade.Text(), u"OK"_s);
            QCOMPARE(grade.BackColor(), ColourAmple);
            QVERIFY(!grade.ForeColor().has_value());
            auto& comment = need<Label>(r, u"F4_TD_%1_JGCOM_LBL"_s.arg(QLatin1String(a)));
            QCOMPARE(comment.Caption(), u"推奨値の±3%以内です。（誤差：0.4 %）"_s);
            QVERIFY(!comment.ForeColor().has_value());
        }

        QCOMPARE(text(r, u"F4_WTF_Kumiawase_Old_TXT"_s), u"ﾎｲｰﾙ：6.5×16 +45  ﾀｲﾔ：205/55-16"_s);
        QCOMPARE(text(r, u"F4_WTF_Kumiawase_New_TXT"_s), u"ﾎｲｰﾙ：7.5×17 +45  ﾀｲﾔ：225/45-17"_s);
        QCOMPARE(text(r, u"F4_WTR_Kumiawase_Old_TXT"_s), u"ﾎｲｰﾙ：6.5×16 +45  ﾀｲﾔ：205/55-16"_s);
        QCOMPARE(text(r, u"F4_WTR_Kumiawase_New_TXT"_s), u"ﾎｲｰﾙ：7.5×17 +45  ﾀｲﾔ：225/45-17"_s);

        // The wheel judgements graded the unrounded new clearances; only RR has an "NG".
        const QStringList grades{u"OK"_s, u"OK"_s, u"OK"_s, u"OK"_s, u"OK"_s,    u"OK"_s,
                                 u"OK"_s, u"OK"_s, u"OK"_s, u"NG"_s, u"CHECK"_s, u"CHECK"_s};
        // RR's pull-in of −7.66 is graded "NG"; its upper 10.8 and fore-aft 4.8 are graded
        // "CHECK", while every other clearance is "OK".
        const QStringList gradeNames = clearanceNames(u"F4"_s, u"JG"_s);
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(text(r, gradeNames[i]), grades[i]);
        }
        for (const char* w : {"FL", "FR", "RL", "RR"}) {
            auto& comment = need<Label>(r, u"F4_FC_%1_Total_JGCOM_LBL"_s.arg(QLatin1String(w)));
            QVERIFY(!comment.Caption().isEmpty());
            // Each wheel gets a comment, but only RR's, the one with an "NG", gets a text colour.
            QCOMPARE(comment.ForeColor().has_value(), QLatin1String(w) == QLatin1String("RR"));
        }

        // RR's pull-in is below zero: the verdict cannot be "O K".
        QCOMPARE(text(r, u"F4_RESULT_TXT"_s), u"N G"_s);
        // The verdict writes a back colour only; no text colour is set.
        QCOMPARE(need<TextBox>(r, u"F4_RESULT_TXT"_s).BackColor(), ColourNgBack);
        QVERIFY(!need<TextBox>(r, u"F4_RESULT_TXT"_s).ForeColor().has_value());
    }

    void inputCases_data() {
        QTest::addColumn<int>("check1");
        QTest::addColumn<int>("check2");
        QTest::addColumn<QString>("rearBefore");
        QTest::addColumn<QString>("rearAfter");
        // The front block stays 7×15 +45 205/55 before and 7.5×17 −35 215/45 after in each row;
        // the rows differ only in which rear line is taken from the front.
        QTest::newRow("case 1: rear from its own fields")
            << 0 << 0 << u"ﾎｲｰﾙ：6×15 -10  ﾀｲﾔ：225/50-15"_s << u"ﾎｲｰﾙ：8×18 ±0  ﾀｲﾔ：245/40-18"_s;
        QTest::newRow("case 2: rear before from the front")
            << 1 << 0 << u"ﾎｲｰﾙ：7×15 +45  ﾀｲﾔ：225/50-15"_s << u"ﾎｲｰﾙ：8×18 ±0  ﾀｲﾔ：245/40-18"_s;
        // With the box ticked the rear line takes the front's 7.5×17 −35 but keeps its own 245/40
        // tyre and, hence, the rim size 17 in the tyre text.
        QTest::newRow("case 3: rear after from the front")
            << 0 << 1 << u"ﾎｲｰﾙ：6×15 -10  ﾀｲﾔ：225/50-15"_s << u"ﾎｲｰﾙ：7.5×17 -35  ﾀｲﾔ：245/40-17"_s;
        QTest::newRow("case 4: both from the front")
            << 1 << 1 << u"ﾎｲｰﾙ：7×15 +45  ﾀｲﾔ：225/50-15"_s << u"ﾎｲｰﾙ：7.5×17 -35  ﾀｲﾔ：245/40-17"_s;
    }

    void inputCases() {
        QFETCH(int, check1);
        QFETCH(int, check2);
        QFETCH(QString, rearBefore);
        QFETCH(QString, rearAfter);
        Entry e = upsizing();
        e.beforeFront = {u"15"_s, u"7"_s, kPlus, u"45"_s, u"205"_s, u"55"_s};
        e.afterFront = {u"17"_s, u"7.5"_s, kMinus, u"35"_s, u"215"_s, u"45"_s};
        e.beforeRear = {u"15"_s, u"6"_s, kMinus, u"10"_s, u"225"_s, u"50"_s};
        e.afterRear = {u"18"_s, u"8"_s, kPlusMinus, u"0"_s, u"245"_s, u"40"_s};
        // A ticked box leaves the rear wheel's own fields empty, as the window does.
        if (check1 == 1) {
            // Tyre width and aspect stay filled, since the expected rear text keeps the rear's own
            // tyre.
            e.beforeRear.rim = e.beforeRear.width = e.beforeRear.direction = e.beforeRear.offset = QString();
        }
        if (check2 == 1) {
            e.afterRear.rim = e.afterRear.width = e.afterRear.direction = e.afterRear.offset = QString();
        }
        e.check1 = check1;
        e.check2 = check2;
        enter(input(), e);
        clickOk();
        QVERIFY(m_boxes->asked.empty());
        Form4& r = result();
        // The front lines are the same in every row; only the rear lines depend on the ticks.
        QCOMPARE(text(r, u"F4_WTF_Kumiawase_Old_TXT"_s), u"ﾎｲｰﾙ：7×15 +45  ﾀｲﾔ：205/55-15"_s);
        QCOMPARE(text(r, u"F4_WTF_Kumiawase_New_TXT"_s), u"ﾎｲｰﾙ：7.5×17 -35  ﾀｲﾔ：215/45-17"_s);
        QCOMPARE(text(r, u"F4_WTR_Kumiawase_Old_TXT"_s), rearBefore);
        QCOMPARE(text(r, u"F4_WTR_Kumiawase_New_TXT"_s), rearAfter);
    }

    // The same wheel and tyre before and after: every clearance is unchanged, so each box after the change
    // must read as the box before it, also where the measured value lies on a halfway point that its
    // single-precision copy holds a hair below (2.35, 9.45, 4.95, 8.65, 3.85, 6.35) or above (0.05, 5.05,
    // 0.15, 1.45, 7.55). The boxes take four characters from the keyboard; an input file can bring five
    // (14.95), which the program writes into the box whole.
    void anUnchangedWheelReadsTheSameBeforeAndAfter_data() {
        QTest::addColumn<int>("ticked");
        QTest::addColumn<QStringList>("measured");
        QTest::addColumn<QStringList>("shown");
        const QStringList halfway{u"2.35"_s, u"0.05"_s, u"0.25"_s, u"9.45"_s, u"4.95"_s, u"5.05"_s,
                                  u"0.15"_s, u"1.45"_s, u"7.55"_s, u"8.65"_s, u"3.85"_s, u"6.35"_s};
        const QStringList halfwayShown{u"2.4"_s, u"0.1"_s, u"0.3"_s, u"9.5"_s, u"5.0"_s, u"5.1"_s,
                                       u"0.2"_s, u"1.5"_s, u"7.6"_s, u"8.7"_s, u"3.9"_s, u"6.4"_s};
        // Ticking both boxes must give the same rounding, so the rear values pass the same way
        // when the wheel comes from the front.
        QTest::newRow("halfway points") << 0 << halfway << halfwayShown;
        QTest::newRow("halfway points, rear wheels from the front") << 1 << halfway << halfwayShown;
        QTest::newRow("five characters, as an input file brings them")
            << 0 << QStringList{u"14.95"_s, u"30.65"_s, u"12.45"_s, u"40.05"_s, u"10.15"_s, u"50.55"_s,
                                u"60.85"_s, u"21.65"_s, u"99.95"_s, u"19.95"_s, u"25.35"_s, u"0.35"_s}
            << QStringList{u"15.0"_s, u"30.7"_s, u"12.5"_s,  u"40.1"_s, u"10.2"_s, u"50.6"_s,
                           u"60.9"_s, u"21.7"_s, u"100.0"_s, u"20.0"_s, u"25.4"_s, u"0.4"_s};
        QTest::newRow("whole, one-decimal and just below halfway")
            << 0 << QStringList{u"15"_s,   u"30"_s,   u"20"_s,  u"0"_s,    u"10.5"_s, u"5"_s,
                                u"2.34"_s, u"9.44"_s, u".45"_s, u"4.94"_s, u"0.04"_s, u"99.9"_s}
            << QStringList{u"15.0"_s, u"30.0"_s, u"20.0"_s, u"0.0"_s, u"10.5"_s, u"5.0"_s,
                           u"2.3"_s,  u"9.4"_s,  u"0.5"_s,  u"4.9"_s, u"0.0"_s,  u"99.9"_s};
    }

    void anUnchangedWheelReadsTheSameBeforeAndAfter() {
        QFETCH(int, ticked);
        QFETCH(QStringList, measured);
        QFETCH(QStringList, shown);
        Entry e;
        e.beforeFront = {u"16"_s, u"6.5"_s, kPlus, u"45"_s, u"205"_s, u"55"_s};
        e.beforeRear = e.beforeFront;
        e.afterFront = e.beforeFront;
        e.afterRear = e.beforeFront;
        // Both ticks clear the rear wheel fields so the rear lines are built from the front block.
        if (ticked == 1) {
            e.beforeRear.rim = e.beforeRear.width = e.beforeRear.direction = e.beforeRear.offset = QString();
            e.afterRear.rim = e.afterRear.width = e.afterRear.direction = e.afterRear.offset = QString();
        }
        e.check1 = e.check2 = ticked;
        e.clearances = measured;
        enter(input(), e);
        clickOk();
        QVERIFY(m_boxes->asked.empty());
        Form4& r = result();

        const QStringList oldNames = clearanceNames(u"F4"_s, u"Old"_s);
        const QStringList newNames = clearanceNames(u"F4"_s, u"New"_s);
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(text(r, oldNames[i]), shown[i]);
            QCOMPARE(text(r, newNames[i]), shown[i]);
        }
        for (const char* w : {"FL", "FR", "RL", "RR"}) {
            // No change at all is shown as ±0.0, not +0.0 or −0.0.
            QCOMPARE(text(r, u"F4_FC_%1_ZOUKA_New_TXT"_s.arg(QLatin1String(w))), u"±0.0"_s);
        }
        for (const char* a : {"FA", "RA"}) {
            // Same diameter before and after gives the "same size" comment with an error of 0 %.
            QCOMPARE(text(r, u"F4_TD_%1_Old_TXT"_s.arg(QLatin1String(a))), u"631.9"_s);
            QCOMPARE(text(r, u"F4_TD_%1_New_TXT"_s.arg(QLatin1String(a))), u"631.9"_s);
            QCOMPARE(need<Label>(r, u"F4_TD_%1_JGCOM_LBL"_s.arg(QLatin1String(a))).Caption(),
                     u"変更前と同サイズです。（誤差：0 %）"_s);
        }
    }

    // A single just below a halfway point still rounds down. An offset of 45.1 is held as 45.099998, so a
    // pull-in of 2.35 becomes 2.4499986 after the change: 2.4, not the 2.5 of the decimal sum.
    void aSingleJustBelowHalfwayRoundsDown() {
        Entry e = upsizing();
        e.afterFront = e.beforeFront;
        e.afterFront.offset = u"45.1"_s;
        e.afterRear = e.beforeRear;
        e.clearances = QStringList{u"2.35"_s, u"40"_s, u"30"_s, u"9.45"_s, u"39"_s, u"31"_s,
                                   u"30"_s,   u"45"_s, u"35"_s, u"2.34"_s, u"12"_s, u"6"_s};
        enter(input(), e);
        clickOk();
        QVERIFY(m_boxes->asked.empty());
        Form4& r = result();
        QCOMPARE(text(r, u"F4_FC_FL_Hikikomi_Old_TXT"_s), u"2.4"_s);
        QCOMPARE(text(r, u"F4_FC_FL_Hikikomi_New_TXT"_s), u"2.4"_s);
        QCOMPARE(text(r, u"F4_FC_FR_Hikikomi_Old_TXT"_s), u"9.5"_s);
        QCOMPARE(text(r, u"F4_FC_FR_Hikikomi_New_TXT"_s), u"9.5"_s);
        // Only the front offset changed, by 0.1, so the front shift is +0.1 and the rear shift
        // stays ±0.0.
        QCOMPARE(text(r, u"F4_FC_FL_ZOUKA_New_TXT"_s), u"+0.1"_s);
        QCOMPARE(text(r, u"F4_FC_RL_ZOUKA_New_TXT"_s), u"±0.0"_s);
    }

    void missingInputWarns_data() {
        QTest::addColumn<int>("check1");
        QTest::addColumn<QString>("emptied");
        // One row per kind of gap: a rear combo with and without the tick, the offset text box and
        // a clearance box.
        QTest::newRow("rear rim unchosen, box unticked") << 0 << u"Combo16"_s;
        QTest::newRow("rear tyre unchosen, box ticked") << 1 << u"Combo19"_s;
        QTest::newRow("offset empty") << 0 << u"Text23"_s;
        QTest::newRow("clearance empty") << 0 << u"F2_FC_RR_Zengo_Old_TXT"_s;
    }

    void missingInputWarns() {
        QFETCH(int, check1);
        QFETCH(QString, emptied);
        Entry e = upsizing();
        e.check1 = check1;
        // ".5" is rewritten as "0.5" on a full run, so finding it unchanged afterwards shows the
        // warning came before any rewrite.
        e.clearances[0] = u".5"_s;
        enter(input(), e);
        if (emptied.startsWith(u"Combo"_s)) {
            choose(input(), emptied, QString());
        } else {
            type(input(), emptied, QString());
        }
        const QStringList before = snapshot(input());
        clickOk();

        // Exactly one exclamation box with an OK button and the application title; the run then
        // stops.
        QCOMPARE(m_boxes->asked.size(), std::size_t{1});
        const platform::MessageBoxRequest& box = m_boxes->asked.front();
        QCOMPARE(box.text, u"項目に未選択または未入力の項目があります。　　"_s);
        QCOMPARE(box.title, u"Kavor Lintep 2005"_s);
        QVERIFY(box.icon == platform::MsgIcon::Exclamation);
        QVERIFY(box.buttons == platform::MsgButtons::Ok);
        // Nothing changed: no result window, the typed text not rewritten.
        QVERIFY(m_ctx->forms().loaded<Form4>() == nullptr);
        QVERIFY(m_ctx->forms().loaded<Form2>() != nullptr);
        // The clearance box still reads ".5", so no clearance was rewritten.
        QCOMPARE(need<TextBox>(input(), u"F2_FC_FL_Hikikomi_Old_TXT"_s).Text(), u".5"_s);
        QCOMPARE(snapshot(input()), before);
    }

    // A warning must not block a later run: after Combo30 is chosen again the second click opens
    // the result window with no new message.
    void secondClickAfterTheWarningRuns() {
        Entry e = upsizing();
        enter(input(), e);
        choose(input(), u"Combo30"_s, QString());
        clickOk();
        QCOMPARE(m_boxes->asked.size(), std::size_t{1});
        choose(input(), u"Combo30"_s, u"45"_s);
        clickOk();
        QCOMPARE(m_boxes->asked.size(), std::size_t{1});
        QVERIFY(result().isVisible());
    }

    void clearancesAreRewrittenAndReadBack() {
        Entry e = upsizing();
        e.clearances[0] = u".5"_s;
        // Expected result boxes: "1,5" reads as 1.0, "007" as 7.0, and a lone "." as 0.0.
        e.clearances[1] = u"1,5"_s;
        e.clearances[2] = u"007"_s;
        e.clearances[3] = u"2.50"_s;
        e.clearances[4] = u"."_s;
        Form2& f = input();
        enter(f, e);
        // Keep a handle on the boxes: the run unloads the window afterwards.
        QStringList rewritten;
        // Hooking FR's pull-in box ("2.50") shows it is written once, as "2.5".
        QObject::connect(&need<TextBox>(f, u"F2_FC_FR_Hikikomi_Old_TXT"_s), &QLineEdit::textChanged,
                         [&rewritten](const QString& t) { rewritten << t; });
        clickOk();
        QCOMPARE(rewritten, QStringList{u"2.5"_s});
        Form4& r = result();
        QCOMPARE(text(r, u"F4_FC_FL_Hikikomi_Old_TXT"_s), u"0.5"_s);
        QCOMPARE(text(r, u"F4_FC_FL_Joubu_Old_TXT"_s), u"1.0"_s);
        QCOMPARE(text(r, u"F4_FC_FL_Zengo_Old_TXT"_s), u"7.0"_s);
        QCOMPARE(text(r, u"F4_FC_FR_Joubu_Old_TXT"_s), u"0.0"_s);
        // The new pull-in is computed from 0.5.
        QCOMPARE(text(r, u"F4_FC_FL_Hikikomi_New_TXT"_s), u"-9.5"_s);
    }

    void offsetDirections_data() {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plus") << kPlus << u"45"_s << u"+45"_s;
        QTest::newRow("minus") << kMinus << u"45"_s << u"-45"_s;
        QTest::newRow("plus-minus") << kPlusMinus << u"0"_s << u"±0"_s;
        // A zero offset is shown as ±0 whatever direction was picked.
        QTest::newRow("plus with zero") << kPlus << u"0"_s << u"±0"_s;
        QTest::newRow("minus with zero") << kMinus << u"0"_s << u"±0"_s;
        QTest::newRow("half") << kPlus << u"12.5"_s << u"+12.5"_s;
    }

    void offsetDirections() {
        QFETCH(QString, direction);
        QFETCH(QString, offset);
        QFETCH(QString, shown);
        Entry e = upsizing();
        e.beforeFront.direction = direction;
        e.beforeFront.offset = offset;
        enter(input(), e);
        clickOk();
        QCOMPARE(text(result(), u"F4_WTF_Kumiawase_Old_TXT"_s),
                 u"ﾎｲｰﾙ：6.5×16 "_s + shown + u"  ﾀｲﾔ：205/55-16"_s);
    }

    // The result window is loaded by the run's first write, after the clearance rewrite; it stays hidden
    // while it is filled, and every box is written once, in the order of the run.
    void resultIsWrittenInRunOrderIntoAHiddenWindow() {
        // The factory logs the clearance text at load time and every later box write, prefixed
        // with "shown " if the window was visible during the write.
        QStringList events;
        m_ctx->forms().setFactory<Form4>([this, &events](AppContext& ctx) -> std::unique_ptr<Form> {
            events << u"load after rewrite to "_s +
                          need<TextBox>(input(), u"F2_FC_FL_Hikikomi_Old_TXT"_s).Text();
            auto f = std::make_unique<Form4>(ctx);
            for (TextBox* box : f->findChildren<TextBox*>()) {
                QObject::connect(box, &QLineEdit::textChanged, box, [&events, box] {
                    events << (box->window()->isVisible() ? u"shown "_s : QString()) + box->objectName();
                });
            }
            return f;
        });
        Entry e = upsizing();
        e.clearances[0] = u".5"_s;
        enter(input(), e);
        clickOk();

        // Order: old diameters, old clearances, new diameters, new clearances, shifts, diameter
        // grades, clearance grades, combination lines, verdict; no entry carries the "shown "
        // prefix.
        QStringList expected{u"load after rewrite to 0.5"_s, u"F4_TD_FA_Old_TXT"_s, u"F4_TD_RA_Old_TXT"_s};
        expected << clearanceNames(u"F4"_s, u"Old"_s) << u"F4_TD_FA_New_TXT"_s << u"F4_TD_RA_New_TXT"_s
                 << clearanceNames(u"F4"_s, u"New"_s);
        for (const char* w : {"FL", "FR", "RL", "RR"}) {
            expected << u"F4_FC_%1_ZOUKA_New_TXT"_s.arg(QLatin1String(w));
        }
        expected << u"F4_TD_FA_JG_TXT"_s << u"F4_TD_RA_JG_TXT"_s << clearanceNames(u"F4"_s, u"JG"_s)
                 << u"F4_WTF_Kumiawase_Old_TXT"_s << u"F4_WTF_Kumiawase_New_TXT"_s
                 << u"F4_WTR_Kumiawase_Old_TXT"_s << u"F4_WTR_Kumiawase_New_TXT"_s << u"F4_RESULT_TXT"_s;
        QCOMPARE(events, expected);
        // The window is shown only after all the writes.
        QVERIFY(result().isVisible());
    }

    void diameterGradesReachTheWindow_data() {
        QTest::addColumn<QString>("rearTyre");
        QTest::addColumn<QString>("rearAspect");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<Rgb>("back");
        QTest::addColumn<bool>("red");
        QTest::addColumn<QString>("caption");
        // The rear before is 381 + 253.5 = 634.5; 20-inch 295/35 gives 508 + 206.5 = 714.5, 714.5
        // / 634.5 ≈ 1.126, so 12.6 %.
        QTest::newRow("rear in band 4") << u"295"_s << u"35"_s << u"NG"_s << ColourCaution << false
                                        << u"車検範囲内も推奨できません。（誤差：12.6 %）"_s;
        // 285/40 gives 508 + 228 = 736, and 736 / 634.5 ≈ 1.16, so 16 %, the band that also sets
        // the red text.
        QTest::newRow("rear in band 5") << u"285"_s << u"40"_s << u"NG"_s << ColourNgBack << true
                                        << u"誤差大につき、要再検討。（誤差：16 %）"_s;
    }

    // Each axle is graded on its own; only band 5 writes a text colour, on both the grade and the comment.
    void diameterGradesReachTheWindow() {
        QFETCH(QString, rearTyre);
        QFETCH(QString, rearAspect);
        QFETCH(QString, grade);
        QFETCH(Rgb, back);
        QFETCH(bool, red);
        QFETCH(QString, caption);
        Entry e = upsizing();
        e.beforeRear = {u"15"_s, u"6"_s, kPlus, u"45"_s, u"195"_s, u"65"_s};
        e.afterRear = {u"20"_s, u"8.5"_s, kPlus, u"45"_s, rearTyre, rearAspect};
        enter(input(), e);
        clickOk();
        Form4& r = result();

        auto& frontGrade = need<TextBox>(r, u"F4_TD_FA_JG_TXT"_s);
        auto& frontComment = need<Label>(r, u"F4_TD_FA_JGCOM_LBL"_s);
        QCOMPARE(frontGrade.Text(), u"OK"_s);
        QCOMPARE(frontGrade.BackColor(), ColourAmple);
        QVERIFY(!frontGrade.ForeColor().has_value());
        QVERIFY(!frontComment.ForeColor().has_value());

        auto& rearGrade = need<TextBox>(r, u"F4_TD_RA_JG_TXT"_s);
        auto& rearComment = need<Label>(r, u"F4_TD_RA_JGCOM_LBL"_s);
        QCOMPARE(rearGrade.Text(), grade);
        QCOMPARE(rearGrade.BackColor(), back);
        QCOMPARE(rearComment.Caption(), caption);
        // No text colour is expected outside band 5, so ForeColor must then be empty.
        const std::optional<Rgb> textColour = red ? std::optional<Rgb>(ColourNgText) : std::nullopt;
        QVERIFY(rearGrade.ForeColor() == textColour);
        QVERIFY(rearComment.ForeColor() == textColour);
        // The text colour must also reach the box's palette, not just the stored value.
        QCOMPARE(rearGrade.palette().color(QPalette::Text) == ColourNgText.toColor(), red);
    }

    // A factory that throws stands for any failure while loading the result window.
    void aFailingRunShowsAMessageAndKeepsTheInputs() {
        m_ctx->forms().setFactory<Form4>([](AppContext&) -> std::unique_ptr<Form> {
            throw std::runtime_error("cannot create the result window");
        });
        enter(input(), upsizing());
        clickOk();
        QCOMPARE(m_boxes->asked.size(), std::size_t{1});
        QVERIFY(m_boxes->asked.front().icon == platform::MsgIcon::Critical);
        QCOMPARE(m_boxes->asked.front().title, u"Kavor Lintep 2005"_s);
        QVERIFY(m_ctx->forms().loaded<Form4>() == nullptr);
        // Form2 stays loaded and visible and keeps its entered values, so the user can try again.
        QVERIFY(m_ctx->forms().loaded<Form2>() != nullptr);
        QVERIFY(input().isVisible());
        QCOMPARE(need<ComboBox>(input(), u"Combo11"_s).Text(), u"16"_s);
    }

    // Deleting the verdict box lets the run fill every other box before failing at the last write.
    void aResultWindowBrokenHalfwayIsNotShown() {
        // A result window without a box the run writes: it cannot load, and the run names the box.
        m_ctx->forms().setFactory<Form4>([](AppContext& ctx) -> std::unique_ptr<Form> {
            auto f = std::make_unique<Form4>(ctx);
            delete f->findChild<TextBox*>(u"F4_RESULT_TXT"_s);
            return f;
        });
        enter(input(), upsizing());
        clickOk();
        QCOMPARE(m_boxes->asked.size(), std::size_t{1});
        // The message names the missing box, and no result window is left loaded.
        QVERIFY(m_boxes->asked.front().text.contains(u"F4_RESULT_TXT"_s));
        QVERIFY(m_ctx->forms().loaded<Form4>() == nullptr);
        QVERIFY(input().isVisible());
    }
};

// Runs every private slot of the class, each data-driven test once for each of its rows.
QTEST_MAIN(AnalyseFitmentTest)
#include "AnalyseFitmentTest.moc"
