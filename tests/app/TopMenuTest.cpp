/*
 * Tests the top menu Form1: its pictures, caption, options, buttons and keys, and what each choice
 * opens or ends. init() hooks the form collection's none-loaded callback, so ended() can tell that
 * the program would end. press() clicks a menu button and then lets pending unloads finish before
 * anything is checked. enterUpsizing fills the data-entry window completely, so its "O K" runs an
 * analysis. The round-trip test uses a dynamic property mark to tell a freshly loaded menu from
 * one it has already seen.
 */
#include <QtTest>

#include "app/gui/Form1.h"
#include "app/gui/StartUp.h"
#include "forms/Controls.h"
#include "forms/ImageBox.h"
#include "input/gui/Form2.h"
#include "results/gui/Form4.h"
#include "results/gui/Form7.h"
#include "support/TestEnvironment.h"
#include "support/WindowKeys.h"
#include "support/WindowTest.h"

using namespace kl;
using namespace kl::testing;
using namespace Qt::StringLiterals;

namespace {

// Object names of the two option buttons; each belongs to the array that has no index 0.
const QString InputOption = u"Option1_1"_s;
const QString ViewerOption = u"Option1_2"_s;

// Fills the data-entry window with a complete upsizing, so that "O K" runs an analysis.
void enterUpsizing(Form2& f) {
    // Four rows of six controls. The first two rows get the `before` values and the last two the
    // `after` values; index 3 in each row is a text box, the rest are combo boxes.
    const char16_t* blocks[4][6] = {
        {u"Combo11", u"Combo12", u"Combo1", u"Text13", u"Combo14", u"Combo15"},
        {u"Combo16", u"Combo17", u"Combo2", u"Text18", u"Combo19", u"Combo20"},
        {u"Combo21", u"Combo22", u"Combo3", u"Text23", u"Combo24", u"Combo25"},
        {u"Combo26", u"Combo27", u"Combo4", u"Text28", u"Combo29", u"Combo30"},
    };
    // Combos are set with findText, so a value missing from the list gives index -1, which leaves
    // the combo unselected.
    const char16_t* before[6] = {u"16", u"6.5", u"＋", u"45", u"205", u"55"};
    const char16_t* after[6] = {u"17", u"7.5", u"＋", u"45", u"225", u"45"};
    for (int b = 0; b < 4; ++b) {
        for (int i = 0; i < 6; ++i) {
            const QString name = QString::fromUtf16(blocks[b][i]);
            const QString value = QString::fromUtf16(b < 2 ? before[i] : after[i]);
            if (i == 3) {
                need<TextBox>(f, name).setText(value);
            } else {
                auto& combo = need<ComboBox>(f, name);
                combo.setCurrentIndex(combo.findText(value));
            }
        }
    }
    // 4 wheels × 3 kinds gives 12 text boxes, named like F2_FC_FL_Hikikomi_Old_TXT, each set to
    // "30".
    for (const char16_t* wheel : {u"FL", u"FR", u"RL", u"RR"}) {
        for (const char16_t* kind : {u"Hikikomi", u"Joubu", u"Zengo"}) {
            need<TextBox>(f,
                          u"F2_FC_%1_%2_Old_TXT"_s.arg(QString::fromUtf16(wheel), QString::fromUtf16(kind)))
                .setText(u"30"_s);
        }
    }
}

// Marks a window object, so that a test can tell a freshly loaded window from one it has seen.
void mark(QObject& o) {
    // A window loaded later lacks the property, and an invalid QVariant's toBool() is false, so
    // marked() is false for it.
    o.setProperty("seenByTest", true);
}
bool marked(const QObject& o) {
    return o.property("seenByTest").toBool();
}

} // namespace

class TopMenuTest : public WindowTest {
    Q_OBJECT

    bool m_ended = false;

    // Gives the single menu instance, distinct from the one StartUp shows.
    Form1& menu() { return ctx().forms().get<Form1>(); }

    void press(const QString& button) {
        need<CommandButton>(menu(), button).click();
        // Lets the unloads the click requested finish, so later checks see the forms that remain.
        flushUnloads();
    }
    // The program ends once the running command has finished with no window loaded.
    bool ended() {
        // Pending events are processed first, so the none-loaded callback has its chance to run
        // before m_ended is read.
        QCoreApplication::processEvents();
        return m_ended;
    }

private Q_SLOTS:
    // Resets the flag for each test and installs the callback, which sets it once no form is
    // loaded.
    void init() {
        WindowTest::init();
        m_ended = false;
        ctx().forms().setOnNoneLoaded([this] { m_ended = true; });
    }

    void loadStepShowsPicturesAndCaption() {
        Form1& m = menu();
        QCOMPARE(m.windowTitle(), u"Kavor Lintep 2005 Zelmarovinth"_s);
        for (const char16_t* name : {u"Image2", u"Image3", u"Image4", u"Image5", u"Image7", u"Image9"}) {
            QVERIFY2(m.control<ImageBox>(QString::fromUtf16(name)).hasPicture(),
                     qPrintable(QString::fromUtf16(name)));
        }
        // The menu offers neither a minimize nor a maximize button.
        QVERIFY(!m.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!m.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(m.client().size(), QSize(twips(5655), twips(6390)));
    }

    // Checks that the options start without text or a choice, share Frame2 as one group, and
    // follow the focus order. Return presses Command1, and Esc presses nothing.
    void optionsAndButtons() {
        Form1& m = menu();
        for (const QString& name : {InputOption, ViewerOption}) {
            auto& option = need<OptionButton>(m, name);
            QVERIFY2(option.text().isEmpty(), qPrintable(name));
            QVERIFY2(!option.Value(), "the code chooses no option");
            QCOMPARE(option.parentWidget()->objectName(), u"Frame2"_s);
        }
        QVERIFY2(m.findChild<OptionButton*>(u"Option1_0"_s) == nullptr, "the array has no index 0");
        QCOMPARE(need<CommandButton>(m, u"Command1"_s).text(), u"O K"_s);
        QCOMPARE(need<CommandButton>(m, u"Command2"_s).text(), u"終  了"_s);
        QCOMPARE(m.focusWidget(), &need<OptionButton>(m, InputOption));
        QCOMPARE(focusChain(m.focusWidget()),
                 (QStringList{InputOption, ViewerOption, u"Command1"_s, u"Command2"_s}));

        // One group: choosing one clears the other.
        need<OptionButton>(m, ViewerOption).click();
        need<OptionButton>(m, InputOption).click();
        QVERIFY(!need<OptionButton>(m, ViewerOption).Value());

        QCOMPARE(buttonsClickedBy(m, Qt::Key_Return), QStringList{u"Command1"_s});
        QVERIFY2(buttonsClickedBy(m, Qt::Key_Escape).isEmpty(), "Esc has nothing to press");
    }

    void inputOptionOpensAnEmptyDataEntryWindow() {
        // Setting the value directly chooses the option without focus or a click.
        need<OptionButton>(menu(), InputOption).setValue(true);
        press(u"Command1"_s);
        QVERIFY(ctx().forms().loaded<Form1>() == nullptr);
        Form2* input = ctx().forms().loaded<Form2>();
        QVERIFY(input != nullptr);
        QVERIFY(input->isVisible());
        // The new data-entry window has its lists filled but nothing selected.
        QCOMPARE(need<ComboBox>(*input, u"Combo11"_s).ListIndex(), -1);
        QVERIFY(need<ComboBox>(*input, u"Combo11"_s).count() > 0);
        QVERIFY(!ended());
        QVERIFY(m_test->boxes.asked.empty());
    }

    void viewerOptionOpensAnEmptyViewer() {
        need<OptionButton>(menu(), ViewerOption).setValue(true);
        press(u"Command1"_s);
        QVERIFY(ctx().forms().loaded<Form1>() == nullptr);
        QVERIFY(ctx().forms().loaded<Form2>() == nullptr);
        Form7* viewer = ctx().forms().loaded<Form7>();
        QVERIFY(viewer != nullptr);
        QVERIFY(viewer->isVisible());
        QCOMPARE(need<TextBox>(*viewer, u"F7_FC_RL_Hikikomi_New_TXT"_s).Text(), QString());
        QCOMPARE(need<TextBox>(*viewer, u"F7_FC_RL_Hikikomi_JG_TXT"_s).Text(), QString());
        // The viewer's result box starts empty on a white background.
        QCOMPARE(need<TextBox>(*viewer, u"F7_FC_RL_Hikikomi_JG_TXT"_s).BackColor(), (Rgb{255, 255, 255}));
        QVERIFY(!ended());
        QVERIFY(m_test->boxes.asked.empty());
    }

    void neitherOptionEndsTheProgram() {
        // With no option chosen, "O K" unloads everything, which ends the program.
        press(u"Command1"_s);
        QVERIFY(ctx().forms().loadedForms().empty());
        QVERIFY(ended());
        QVERIFY(m_test->boxes.asked.empty());
    }

    void exitButtonUnloadsEveryWindow() {
        menu();
        // Loads a second window, so the exit button must unload more than the menu.
        ctx().forms().get<Form2>();
        press(u"Command2"_s);
        QVERIFY(ctx().forms().loadedForms().empty());
        QVERIFY(ended());
        QVERIFY(m_test->boxes.asked.empty());
    }

    // The start-up's own menu is a further instance: its exit unloads the single menu and itself too.
    void exitFromTheStartUpMenuUnloadsEveryWindow() {
        StartUp(ctx());
        // StartUp leaves exactly one form loaded, and the single menu (loaded by menu()) is a
        // different object.
        const std::vector<Form*> started = ctx().forms().loadedForms();
        QCOMPARE(started.size(), std::size_t{1});
        auto* startUpMenu = qobject_cast<Form1*>(started.front());
        QVERIFY(startUpMenu != nullptr);
        QVERIFY(&menu() != startUpMenu);
        ctx().forms().get<Form2>();
        need<CommandButton>(*startUpMenu, u"Command2"_s).click();
        flushUnloads();
        QVERIFY(ctx().forms().loadedForms().empty());
        QVERIFY(ended());
        QVERIFY(m_test->boxes.asked.empty());
    }

    void closeButtonEndsTheProgram() {
        menu().show();
        // close() must succeed, and once unloads flush the program has ended.
        QVERIFY(menu().close());
        flushUnloads();
        QVERIFY(ctx().forms().loadedForms().empty());
        QVERIFY(ended());
        QVERIFY(m_test->boxes.asked.empty());
    }

    // The focus chooses the option it lands on, so the menu comes up with the input mode chosen.
    void shownMenuHasTheInputModeChosenAndFocused() {
        Form1& m = menu();
        m.show();
        // Waits until the window is active, so the focus has landed before it is checked.
        QVERIFY(QTest::qWaitForWindowActive(&m));
        QCOMPARE(QApplication::focusWidget(), &need<OptionButton>(m, InputOption));
        QVERIFY(need<OptionButton>(m, InputOption).Value());
        QVERIFY(!need<OptionButton>(m, ViewerOption).Value());
    }

    void escapeChangesNothingAndEnterOpensTheInputMode() {
        Form1& m = menu();
        m.show();
        QVERIFY(QTest::qWaitForWindowActive(&m));
        // Esc leaves the menu loaded and shown.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        flushUnloads();
        QCOMPARE(ctx().forms().loaded<Form1>(), &m);
        QVERIFY(m.isVisible());

        // Return on the focused option presses the default button, which opens the data-entry
        // window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        flushUnloads();
        QVERIFY(ctx().forms().loaded<Form1>() == nullptr);
        QVERIFY(ctx().forms().loaded<Form2>() != nullptr);
    }

    void enterOnTheExitButtonEnds() {
        Form1& m = menu();
        m.show();
        QVERIFY(QTest::qWaitForWindowActive(&m));
        need<CommandButton>(m, u"Command2"_s).setFocus();
        // Return on the focused exit button presses that button, not the default one.
        QTest::keyClick(&need<CommandButton>(m, u"Command2"_s), Qt::Key_Return);
        flushUnloads();
        QVERIFY(ended());
    }

    // Start-up, input window, result window, top menu, viewer, top menu, input window, top menu: each return
    // shows the single top menu, freshly loaded, never the start-up's own.
    void roundTripShowsAFreshMenuEachTime() {
        // Walks the round trip, checking after each return that exactly one form is loaded and
        // that the menu is a new, unmarked instance.
        StartUp(ctx());
        std::vector<Form1*> menus;
        for (Form* f : ctx().forms().loadedForms()) {
            menus.push_back(qobject_cast<Form1*>(f));
        }
        QCOMPARE(menus.size(), std::size_t{1});
        QVERIFY(menus[0] != nullptr);
        // Marks the start-up menu, so a later menu that shows up unmarked is known to be another
        // instance.
        mark(*menus[0]);
        need<OptionButton>(*menus[0], InputOption).setValue(true);
        need<CommandButton>(*menus[0], u"Command1"_s).click();
        flushUnloads();

        Form2* input = ctx().forms().loaded<Form2>();
        QVERIFY(input != nullptr);
        enterUpsizing(*input);
        need<CommandButton>(*input, u"Command1"_s).click();
        flushUnloads();
        // No message box was asked for, so the entered upsizing was accepted.
        QVERIFY2(m_test->boxes.asked.empty(), "the analysis ran without a warning");
        Form4* result = ctx().forms().loaded<Form4>();
        QVERIFY(result != nullptr);
        QVERIFY(result->isVisible());
        QVERIFY(ctx().forms().loaded<Form2>() == nullptr);

        need<CommandButton>(*result, u"F4_Command1"_s).click();
        flushUnloads();
        Form1* single = ctx().forms().loaded<Form1>();
        QVERIFY(single != nullptr);
        QVERIFY(!marked(*single));
        QVERIFY(single->isVisible());
        QCOMPARE(ctx().forms().loadedForms().size(), std::size_t{1});
        QCOMPARE(single->windowTitle(), u"Kavor Lintep 2005 Zelmarovinth"_s);
        mark(*single);

        need<OptionButton>(*single, ViewerOption).setValue(true);
        need<CommandButton>(*single, u"Command1"_s).click();
        flushUnloads();
        Form7* viewer = ctx().forms().loaded<Form7>();
        QVERIFY(viewer != nullptr);
        QVERIFY(viewer->isVisible());
        need<CommandButton>(*viewer, u"F7_Command1"_s).click();
        flushUnloads();
        single = ctx().forms().loaded<Form1>();
        QVERIFY(single != nullptr);
        QVERIFY2(!marked(*single), "loaded afresh");
        QVERIFY(single->isVisible());
        QCOMPARE(ctx().forms().loadedForms().size(), std::size_t{1});
        mark(*single);

        need<OptionButton>(*single, InputOption).setValue(true);
        need<CommandButton>(*single, u"Command1"_s).click();
        flushUnloads();
        input = ctx().forms().loaded<Form2>();
        QVERIFY(input != nullptr);
        // The address field of the new data-entry window is empty, so it is a fresh instance and
        // not the one filled earlier.
        QCOMPARE(need<TextBox>(*input, u"Text13"_s).Text(), QString());
        // Command3 leaves the data-entry window and goes back to a new menu.
        need<CommandButton>(*input, u"Command3"_s).click();
        flushUnloads();
        single = ctx().forms().loaded<Form1>();
        QVERIFY(single != nullptr);
        QVERIFY2(!marked(*single), "loaded afresh");
        // The fresh menu comes up with no option chosen, and the program is still running.
        QVERIFY(!need<OptionButton>(*single, InputOption).Value());
        QVERIFY(!ended());
    }

    // Unloading the menu with the viewer option chosen and loading it again gives neither option
    // chosen and the same caption.
    void eachLoadIsFresh() {
        Form1* first = &menu();
        need<OptionButton>(*first, ViewerOption).setValue(true);
        first->Unload();
        flushUnloads();
        Form1& second = menu();
        QVERIFY(!need<OptionButton>(second, ViewerOption).Value());
        QVERIFY(!need<OptionButton>(second, InputOption).Value());
        QCOMPARE(second.windowTitle(), u"Kavor Lintep 2005 Zelmarovinth"_s);
    }
};

QTEST_MAIN(TopMenuTest)
#include "TopMenuTest.moc"
