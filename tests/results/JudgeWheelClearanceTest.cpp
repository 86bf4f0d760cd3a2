/*
 * Checks that judging one wheel's clearances writes grade texts, colours and a comment into that
 * wheel's controls on Form4 and into no other wheel's. It checks this both when
 * JudgeWheelClearance is called directly and when the whole analysis is started from the input
 * window Form2. Expected values are not literals: they come from judgeCell on a numbered test
 * cell, so the tests read the same judgement tables the code uses. A WriteRecorder fixes the order
 * of writes to the front-left controls. WindowTest::init must run before m_ctx and m_boxes are
 * read, because it builds the fresh context and scripted message boxes each test uses.
 */
#include <QtTest>

#include <memory>

#include "forms/AppContext.h"
#include "forms/Controls.h"
#include "input/gui/Form2.h"
#include "judgement/ClearanceRules.h"
#include "results/gui/Form4.h"
#include "results/gui/JudgeWheelClearance.h"
#include "support/ClearanceCells.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TestEnvironment.h"
#include "support/WindowTest.h"
#include "support/WriteRecorder.h"

using namespace Qt::StringLiterals;

using namespace kl;
using testing::need;

namespace {

// Builds the object name from the wheel and clearance codes, so FL with Hikikomi looks up
// F4_FC_FL_Hikikomi_JG_TXT, the same name writesInOrder_data spells out by hand.
TextBox& gradeBox(Form4& f, WheelPosition w, ClearanceKind k) {
    return need<TextBox>(f, u"F4_FC_%1_%2_JG_TXT"_s.arg(wheelCode(w), clearanceCode(k)));
}

// Each wheel has one comment label, the "Total" one, shared by its three clearance kinds.
Label& comment(Form4& f, WheelPosition w) {
    return need<Label>(f, u"F4_FC_%1_Total_JGCOM_LBL"_s.arg(wheelCode(w)));
}

// p, q and r are the clearances in the order of kAllClearanceKinds, as handed to judgeClearances
// and typed into the Old boxes; cell is the test cell whose judgement those three values are
// expected to fall into.
struct WheelValues {
    float p, q, r;
    int cell;
};

} // namespace

class JudgeWheelClearanceTest : public testing::WindowTest {
    Q_OBJECT

    AppContext* m_ctx = nullptr;
    testing::ScriptedMessageBoxes* m_boxes = nullptr;

    // The three grades are listed in the same order as kAllClearanceKinds, so index i pairs each
    // box with its own grade; the comment is checked against cellComment for the same cell.
    void expectWheel(Form4& f, WheelPosition w, const WheelValues& v) {
        const CellJudgement j = judgeCell(kl::testing::cellNumbered(v.cell));
        const BandGrade* grades[3] = {&j.hikikomi, &j.joubu, &j.zengo};
        for (std::size_t i = 0; i < 3; ++i) {
            TextBox& box = gradeBox(f, w, kAllClearanceKinds[i]);
            QCOMPARE(box.Text(), gradeText(grades[i]->grade));
            QCOMPARE(box.BackColor(), grades[i]->back);
            // Only an "NG" box gets a text colour; the others keep the window's own.
            QCOMPARE(box.ForeColor().has_value(), grades[i]->ngText);
            if (grades[i]->ngText) {
                QCOMPARE(*box.ForeColor(), ColourNgText);
            }
        }
        QCOMPARE(comment(f, w).Caption(), cellComment(v.cell));
        QCOMPARE(comment(f, w).ForeColor().has_value(), j.commentNgText);
    }

    // The state of a box nobody has written to: empty text, white back colour and no text colour
    // of its own.
    void expectUntouched(Form4& f, WheelPosition w) {
        for (ClearanceKind k : kAllClearanceKinds) {
            QVERIFY(gradeBox(f, w, k).Text().isEmpty());
            QCOMPARE(gradeBox(f, w, k).BackColor(), ColourWhite);
            QVERIFY(!gradeBox(f, w, k).ForeColor().has_value());
        }
        QVERIFY(comment(f, w).Caption().isEmpty());
        QVERIFY(!comment(f, w).ForeColor().has_value());
    }

    // Enters the same wheel and tyre before and after on both axles, so the new clearances equal
    // the measured ones, runs the analysis and returns the result window it filled; null when the
    // analysis warned instead.
    Form4* runAnalysis(const QString (&measured)[4][3]) {
        // get builds the window if needed; it is shown so its controls behave as they do for a
        // user.
        Form2& in = m_ctx->forms().get<Form2>();
        in.show();
        // Four blocks of six controls, all filled from the same six values; index 3 of each block
        // is a text box and every other entry is a combo box.
        const char* const fields[4][6] = {
            {"Combo11", "Combo12", "Combo1", "Text13", "Combo14", "Combo15"},
            {"Combo16", "Combo17", "Combo2", "Text18", "Combo19", "Combo20"},
            {"Combo21", "Combo22", "Combo3", "Text23", "Combo24", "Combo25"},
            {"Combo26", "Combo27", "Combo4", "Text28", "Combo29", "Combo30"},
        };
        // In field order: index 3 is typed as text, and every other value is picked from its
        // combo's list.
        const QString values[6] = {u"15"_s, u"6"_s, u"＋"_s, u"40"_s, u"195"_s, u"65"_s};
        for (const auto& block : fields) {
            for (int i = 0; i < 6; ++i) {
                const QString name = QLatin1String(block[i]);
                if (i == 3) {
                    need<TextBox>(in, name).setText(values[i]);
                } else {
                    auto& combo = need<ComboBox>(in, name);
                    // findText gives -1 for a missing item, and Qt's setCurrentIndex(-1) leaves
                    // the combo with no selection rather than failing.
                    combo.setCurrentIndex(combo.findText(values[i]));
                }
            }
        }
        // Rows follow kAllWheels and columns follow kAllClearanceKinds, matching the WheelValues
        // layout used by the callers.
        for (std::size_t w = 0; w < 4; ++w) {
            for (std::size_t k = 0; k < 3; ++k) {
                need<TextBox>(in, u"F2_FC_%1_%2_Old_TXT"_s.arg(wheelCode(kAllWheels[w]),
                                                               clearanceCode(kAllClearanceKinds[k])))
                    .setText(measured[w][k]);
            }
        }
        // The button starts the analysis; pending window unloads are flushed before the result
        // window is looked up.
        need<CommandButton>(in, u"Command1"_s).click();
        testing::flushUnloads();
        // Any message box the analysis raised counts as a warning, so the caller gets null instead
        // of a half-filled window.
        return m_boxes->asked.empty() ? m_ctx->forms().loaded<Form4>() : nullptr;
    }

private Q_SLOTS:
    // The base init comes first because it creates m_test, which the two pointers below are taken
    // from.
    void init() {
        testing::WindowTest::init();
        m_ctx = m_test->ctx.get();
        m_boxes = &m_test->boxes;
    }

    // After the i-th call, wheels 0 to i must show their own results and every later wheel must
    // still be untouched, so one call can neither overwrite an earlier wheel nor write ahead.
    void eachWheelWritesOnlyItsOwnControls() {
        const WheelValues values[4] = {
            {7, 40, 25, 49},    // H3 J1 Z1: all OK, pull-in on the caution colour
            {12, 0, 25, 37},    // H2 J4 Z1: upper CHECK
            {20, 40, 0, 4},     // H1 J1 Z4: fore-aft NG
            {-1, -20, -1, 120}, // H5 J6 Z4: all NG
        };
        Form4& f = m_ctx->forms().get<Form4>();
        for (std::size_t i = 0; i < 4; ++i) {
            JudgeWheelClearance(f.boxes().wheels, kAllWheels[i],
                                judgeClearances(values[i].p, values[i].q, values[i].r));
            for (std::size_t w = 0; w < 4; ++w) {
                if (w <= i) {
                    expectWheel(f, kAllWheels[w], values[w]);
                } else {
                    expectUntouched(f, kAllWheels[w]);
                }
            }
        }
        // Judging fills the window's controls without showing it.
        QVERIFY(!m_ctx->forms().loaded<Form4>()->isVisible());
    }

    void gradesTheUnroundedValue() {
        // Display rounding must not reach the grade: the back colour must be ColourAdequate, the
        // colour the unrounded 14.96 gets.
        const float p = 14.96f; // shown as 15.0, graded below 15
        Form4& f = m_ctx->forms().get<Form4>();
        JudgeWheelClearance(f.boxes().wheels, WheelPosition::FL, judgeClearances(p, 40.0f, 25.0f));
        QCOMPARE(gradeBox(f, WheelPosition::FL, ClearanceKind::Hikikomi).BackColor(), ColourAdequate);
    }

    // Texts, then the text colours of the "NG" grades, then the back colours, then the comment and its
    // colour on an "NG".
    void writesInOrder_data() {
        // Each expected write is "<kind> <control name>", e.g. "text F4_FC_FL_Hikikomi_JG_TXT".
        QTest::addColumn<int>("cell");
        QTest::addColumn<QStringList>("writes");
        const QString box = u"F4_FC_FL_%1_JG_TXT"_s;
        const QString h = box.arg(u"Hikikomi"_s);
        const QString j = box.arg(u"Joubu"_s);
        const QString z = box.arg(u"Zengo"_s);
        const QString c = u"F4_FC_FL_Total_JGCOM_LBL"_s;
        const auto w = [](const char* what, const QString& name) {
            return QLatin1String(what) + u' ' + name;
        };
        // Cell 120 grades all three NG, so the three fore writes come between the texts and the
        // back colours, and the comment also gets a fore write after its caption.
        QTest::newRow("every grade NG")
            << 120 << QStringList{w("text", h), w("text", j),    w("text", z), w("fore", h),
                                  w("fore", j), w("fore", z),    w("back", h), w("back", j),
                                  w("back", z), w("caption", c), w("fore", c)};
        // Cell 37 has no NG, so no fore colour is written anywhere, not even to clear one.
        QTest::newRow("upper CHECK") << 37
                                     << QStringList{w("text", h), w("text", j), w("text", z),   w("back", h),
                                                    w("back", j), w("back", z), w("caption", c)};
    }

    void writesInOrder() {
        QFETCH(int, cell);
        QFETCH(QStringList, writes);
        Form4& f = m_ctx->forms().get<Form4>();
        const WheelBoxes& fl = f.boxes().wheel(WheelPosition::FL);
        // rows[0] to rows[2] follow kAllClearanceKinds, so the recorder sees the Hikikomi, Joubu
        // and Zengo boxes in that order, plus the comment.
        testing::WriteRecorder recorder({&fl.rows[0].grade, &fl.rows[1].grade, &fl.rows[2].grade},
                                        {&fl.comment});
        JudgeWheelClearance(f.boxes().wheels, WheelPosition::FL, judgeCell(kl::testing::cellNumbered(cell)));
        QCOMPARE(recorder.writes(), writes);
        // Writing FL must leave its neighbour as it was.
        expectUntouched(f, WheelPosition::FR);
    }

    // Caption keeps the stored CR LF pairs, while the label's displayed text starts with a plain
    // LF; word wrap keeps long comments inside the label.
    void commentKeepsItsLineBreaks() {
        Form4& f = m_ctx->forms().get<Form4>();
        JudgeWheelClearance(f.boxes().wheels, WheelPosition::FR, judgeClearances(20.0f, 40.0f, 25.0f));
        Label& c = comment(f, WheelPosition::FR);
        QVERIFY(c.Caption().startsWith(u"\r\n"_s));
        QVERIFY(c.Caption().endsWith(u"\r\n【要確認】"_s));
        // Shown with real line breaks, wrapped to the label's width.
        QVERIFY(c.text().startsWith(u'\n'));
        QVERIFY(c.wordWrap());
    }

    // Each wheel gets different clearances, so a wheel graded from another wheel's values would
    // show the wrong cell.
    void analysisGradesEachWheelFromItsOwnClearances() {
        const WheelValues values[4] = {
            {20, 40, 25, 1}, // all OK
            {12, 0, 25, 37}, // upper CHECK
            {7, 40, 3, 51},  // fore-aft CHECK, pull-in on the caution colour
            {20, 40, 0, 4},  // fore-aft NG
        };
        QString measured[4][3];
        for (std::size_t w = 0; w < 4; ++w) {
            // QString::number writes these whole numbers without a decimal point, e.g. 20 becomes
            // "20", which is what a user would type.
            measured[w][0] = QString::number(double(values[w].p));
            measured[w][1] = QString::number(double(values[w].q));
            measured[w][2] = QString::number(double(values[w].r));
        }
        Form4* f = runAnalysis(measured);
        // Null here means the analysis raised a message box instead of filling the result window.
        QVERIFY(f != nullptr);
        for (std::size_t w = 0; w < 4; ++w) {
            expectWheel(*f, kAllWheels[w], values[w]);
        }
    }

    // Every other clearance is 20, 40 and 25, which grade all OK, so only the rear-right fore-aft
    // value decides the verdict; a single CHECK already gives "N G".
    void verdictThroughTheAnalysis_data() {
        QTest::addColumn<QString>("rrZengo");
        QTest::addColumn<QString>("rrZengoGrade");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("every grade OK") << u"25"_s << u"OK"_s << u"O K"_s;
        QTest::newRow("one CHECK") << u"4"_s << u"CHECK"_s << u"N G"_s;
        QTest::newRow("one NG") << u"0"_s << u"NG"_s << u"N G"_s;
    }

    void verdictThroughTheAnalysis() {
        QFETCH(QString, rrZengo);
        QFETCH(QString, rrZengoGrade);
        QFETCH(QString, verdict);
        QString measured[4][3];
        for (auto& wheel : measured) {
            wheel[0] = u"20"_s;
            wheel[1] = u"40"_s;
            wheel[2] = u"25"_s;
        }
        // Index 3 is RR in kAllWheels and index 2 is fore-aft, so only that one box changes
        // between rows.
        measured[3][2] = rrZengo;
        Form4* run = runAnalysis(measured);
        QVERIFY(run != nullptr);
        Form4& f = *run;
        QCOMPARE(gradeBox(f, WheelPosition::RR, ClearanceKind::Zengo).Text(), rrZengoGrade);
        TextBox& result = need<TextBox>(f, u"F4_RESULT_TXT"_s);
        QCOMPARE(result.Text(), verdict);
        // The verdict box gets a back colour but never a text colour.
        QCOMPARE(result.BackColor(), verdict == u"O K"_s ? ColourAmple : ColourNgBack);
        QVERIFY(!result.ForeColor().has_value());
        // A box graded "OK" or "CHECK", and a comment without "NG", keep the window's own text colour.
        for (WheelPosition w : kAllWheels) {
            bool anyNg = false;
            for (ClearanceKind k : kAllClearanceKinds) {
                TextBox& box = gradeBox(f, w, k);
                const bool ng = box.Text() == u"NG"_s;
                QCOMPARE(box.ForeColor().has_value(), ng);
                anyNg = anyNg || ng;
            }
            QCOMPARE(comment(f, w).ForeColor().has_value(), anyNg);
        }
    }
};

QTEST_MAIN(JudgeWheelClearanceTest)
#include "JudgeWheelClearanceTest.moc"
