/*
 * Checks ResultBoxes, the controls that Form4 and the viewer Form7 collect when they load. These
 * are the record boxes in file order, the grade boxes in the order the verdict reads them, the
 * comment labels and the verdict box. Also checks that a window built without one of those
 * controls fails to load: it throws MissingControl naming "Window.control" and neither window is
 * left loaded. Each test gets a fresh FormTestContext, and cleanup fails the test if any form
 * outlives that context.
 */
#include <memory>

#include <QTest>

#include "forms/Controls.h"
#include "results/ResultFile.h"
#include "results/gui/Form4.h"
#include "results/gui/Form7.h"
#include "results/gui/ResultBoxes.h"
#include "support/TestEnvironment.h"

using namespace Qt::StringLiterals;
using namespace kl;

namespace {

// Makes the next load of the window build it without one of its controls.
template <class Window> void damage(FormRegistry& forms, const QString& missing) {
    // The factory builds the window normally and then deletes the named child, so the next get
    // sees a window that lacks exactly that control.
    forms.setFactory<Window>([missing](AppContext& ctx) -> std::unique_ptr<Form> {
        auto f = std::make_unique<Window>(ctx);
        // The template keyword is required because findChild is a member template called on a type
        // that depends on Window.
        delete f->template findChild<QWidget*>(missing);
        return f;
    });
}

} // namespace

class ResultBoxesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::FormTestContext> m_test;

    // Object names in the order recordBoxes gives them, so a comparison checks order as well as
    // membership.
    static QStringList recordBoxNames(const ResultBoxes& boxes) {
        QStringList names;
        for (const TextBox* box : boxes.recordBoxes()) {
            names << box->objectName();
        }
        return names;
    }

private Q_SLOTS:
    // Runs once before any test in the class.
    void initTestCase() { testing::prepareWidgetTests(); }
    void init() { m_test = std::make_unique<testing::FormTestContext>(); }
    void cleanup() {
        // The context is dropped first so its forms are destroyed before leftoverForm checks for
        // survivors; any name found goes into the failure message.
        m_test.reset();
        const QString left = testing::leftoverForm();
        QVERIFY2(left.isEmpty(), qPrintable(left));
    }

    // The boxes the result file is written from and read into, in file order.
    void recordBoxesFollowTheFileOrder() {
        // 36 names: 4 combinations, 4 diameters, 24 clearances (4 wheels, 3 kinds, old and new)
        // and 4 shifts, which is the 36 lines of a result file.
        const QStringList expected{
            u"F4_WTF_Kumiawase_Old_TXT"_s,  u"F4_WTF_Kumiawase_New_TXT"_s, u"F4_WTR_Kumiawase_Old_TXT"_s,
            u"F4_WTR_Kumiawase_New_TXT"_s,  u"F4_TD_FA_Old_TXT"_s,         u"F4_TD_FA_New_TXT"_s,
            u"F4_TD_RA_Old_TXT"_s,          u"F4_TD_RA_New_TXT"_s,         u"F4_FC_FL_Hikikomi_Old_TXT"_s,
            u"F4_FC_FL_Hikikomi_New_TXT"_s, u"F4_FC_FL_Joubu_Old_TXT"_s,   u"F4_FC_FL_Joubu_New_TXT"_s,
            u"F4_FC_FL_Zengo_Old_TXT"_s,    u"F4_FC_FL_Zengo_New_TXT"_s,   u"F4_FC_FR_Hikikomi_Old_TXT"_s,
            u"F4_FC_FR_Hikikomi_New_TXT"_s, u"F4_FC_FR_Joubu_Old_TXT"_s,   u"F4_FC_FR_Joubu_New_TXT"_s,
            u"F4_FC_FR_Zengo_Old_TXT"_s,    u"F4_FC_FR_Zengo_New_TXT"_s,   u"F4_FC_RL_Hikikomi_Old_TXT"_s,
            u"F4_FC_RL_Hikikomi_New_TXT"_s, u"F4_FC_RL_Joubu_Old_TXT"_s,   u"F4_FC_RL_Joubu_New_TXT"_s,
            u"F4_FC_RL_Zengo_Old_TXT"_s,    u"F4_FC_RL_Zengo_New_TXT"_s,   u"F4_FC_RR_Hikikomi_Old_TXT"_s,
            u"F4_FC_RR_Hikikomi_New_TXT"_s, u"F4_FC_RR_Joubu_Old_TXT"_s,   u"F4_FC_RR_Joubu_New_TXT"_s,
            u"F4_FC_RR_Zengo_Old_TXT"_s,    u"F4_FC_RR_Zengo_New_TXT"_s,   u"F4_FC_FL_ZOUKA_New_TXT"_s,
            u"F4_FC_FR_ZOUKA_New_TXT"_s,    u"F4_FC_RL_ZOUKA_New_TXT"_s,   u"F4_FC_RR_ZOUKA_New_TXT"_s};
        QCOMPARE(recordBoxNames(m_test->ctx->forms().get<Form4>().boxes()), expected);

        // The viewer follows the same order with the F7 prefix: 8 combination and diameter boxes,
        // FL's 6 at indices 8 to 13, and FR Hikikomi Old, Hikikomi New and Joubu Old at 14 to 16,
        // so index 17 is FR Joubu New.
        const QStringList viewer = recordBoxNames(m_test->ctx->forms().get<Form7>().boxes());
        QCOMPARE(viewer.first(), u"F7_WTF_Kumiawase_Old_TXT"_s);
        QCOMPARE(viewer[17], u"F7_FC_FR_Joubu_New_TXT"_s);
        QCOMPARE(viewer.last(), u"F7_FC_RR_ZOUKA_New_TXT"_s);
    }

    // The grades in the order the verdict reads them, and the comments: diameters first, then the wheels.
    void gradesAndComments() {
        const ResultBoxes& boxes = m_test->ctx->forms().get<Form7>().boxes();
        QStringList grades;
        for (const TextBox* box : boxes.gradeBoxes()) {
            grades << box->objectName();
        }
        QCOMPARE(grades.first(), u"F7_TD_FA_JG_TXT"_s);
        QCOMPARE(grades[1], u"F7_TD_RA_JG_TXT"_s);
        QCOMPARE(grades[2], u"F7_FC_FL_Hikikomi_JG_TXT"_s);
        // Two diameter grades come first, then three per wheel: FL takes 2 to 4 and FR Hikikomi
        // takes 5, so FR Joubu is at 6.
        QCOMPARE(grades[6], u"F7_FC_FR_Joubu_JG_TXT"_s);
        QCOMPARE(grades.last(), u"F7_FC_RR_Zengo_JG_TXT"_s);
        QStringList comments;
        for (const Label* label : boxes.comments()) {
            comments << label->objectName();
        }
        QCOMPARE(comments, (QStringList{u"F7_TD_FA_JGCOM_LBL"_s, u"F7_TD_RA_JGCOM_LBL"_s,
                                        u"F7_FC_FL_Total_JGCOM_LBL"_s, u"F7_FC_FR_Total_JGCOM_LBL"_s,
                                        u"F7_FC_RL_Total_JGCOM_LBL"_s, u"F7_FC_RR_Total_JGCOM_LBL"_s}));
        QCOMPARE(boxes.verdict.objectName(), u"F7_RESULT_TXT"_s);
    }

    // Missing controls of several kinds, taken from both the result window and the viewer.
    void aMissingBoxFailsTheLoadWithItsName_data() {
        QTest::addColumn<bool>("viewer");
        QTest::addColumn<QString>("missing");
        QTest::newRow("verdict") << false << u"F4_RESULT_TXT"_s;
        QTest::newRow("a wheel's grade") << false << u"F4_FC_RR_Zengo_JG_TXT"_s;
        QTest::newRow("a shift") << false << u"F4_FC_RL_ZOUKA_New_TXT"_s;
        QTest::newRow("the viewer's diameter comment") << true << u"F7_TD_RA_JGCOM_LBL"_s;
        QTest::newRow("the viewer's combination") << true << u"F7_WTF_Kumiawase_Old_TXT"_s;
    }

    // The boxes are found once, when the window loads; a window that lacks one is not loaded at all, and
    // the failure names the window and the box.
    void aMissingBoxFailsTheLoadWithItsName() {
        QFETCH(bool, viewer);
        QFETCH(QString, missing);
        FormRegistry& forms = m_test->ctx->forms();
        if (viewer) {
            damage<Form7>(forms, missing);
        } else {
            damage<Form4>(forms, missing);
        }
        QString failure;
        try {
            // Only MissingControl is caught; if the load succeeds, failure stays empty and the
            // comparison below fails.
            if (viewer) {
                forms.get<Form7>();
            } else {
                forms.get<Form4>();
            }
        } catch (const MissingControl& e) {
            failure = QString::fromUtf8(e.what());
        }
        // The message is the window's class name, a dot and the control's object name, e.g.
        // "Form4.F4_RESULT_TXT".
        QCOMPARE(failure, (viewer ? u"Form7."_s : u"Form4."_s) + missing);
        // A failed load registers nothing, and damaging one window must not load the other.
        QVERIFY(forms.loaded<Form4>() == nullptr);
        QVERIFY(forms.loaded<Form7>() == nullptr);
    }
};

QTEST_MAIN(ResultBoxesTest)
#include "ResultBoxesTest.moc"
