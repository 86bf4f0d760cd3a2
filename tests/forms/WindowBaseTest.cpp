/*
 * Checks the window base that windows build from a WindowSpec and a table of ControlSpec rows. It
 * covers twip positions and sizes turned into pixels, per-control fonts and properties, labels
 * sized to their captions, the TextBox length limit, menus, a clock-driven status bar, default and
 * cancel buttons, tab order, modal showing and extra instances. SampleForm declares all of this in
 * its constructor through setUpWindow, and only then wires its two buttons to click counters; the
 * Cancel handler also unloads the window. Each test reaches the single SampleForm through
 * window(), which loads it on first use from the context that testing::WindowTest keeps in m_test
 * together with a settable clock. The status bar reads that clock when the window is built and
 * again on refresh(), so tests set the clock before calling window().
 */
#include <QtTest>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "forms/AppContext.h"
#include "forms/Controls.h"
#include "forms/ImageBox.h"
#include "forms/Layout.h"
#include "platform/Fonts.h"
#include "support/TestEnvironment.h"
#include "support/WindowTest.h"

using namespace kl;
using namespace Qt::StringLiterals;

namespace {

// A small window described the way every window of the program is: a control table and a window row.
class SampleForm : public Form {
    Q_OBJECT
public:
    explicit SampleForm(AppContext& ctx) : Form(ctx) {
        WindowSpec w;
        // Client size in twips, 15 to a pixel: 6000 by 3000 gives the 400 by 200 client checked
        // later.
        w.clientWidth = 6000;
        w.clientHeight = 3000;
        w.caption = u"Sample"_s;
        // A menu row holds name, caption and items; an item captioned - becomes a separator, and
        // items keep their names as QAction object names.
        w.menus = {{u"mnuFile"_s,
                    u"ﾌｧｲﾙ(&F)"_s,
                    {{u"mnuFileSave"_s, u"保存(&S)..."_s, QKeySequence(u"Ctrl+S"_s)},
                     {u"mnuFileBar0"_s, u"-"_s},
                     {u"mnuFileExit"_s, u"終了(&X)"_s}}}};
        // Its text fills the first panel; the second and third show the clock's date and time.
        w.statusBar = StatusBarSpec{u"Mode : Sample"_s, 3000, 1440, 1440};
        // Return and keypad Enter press the default button and Escape the cancel one, unless a
        // button has the focus.
        w.defaultButton = u"cmdOK"_s;
        w.cancelButton = u"cmdCancel"_s;
        // The first entry takes the focus on show, and Tab walks the list in this order, wrapping
        // at the end, whatever the table's row order.
        w.tabOrder = {u"Text2"_s, u"Text1"_s, u"cmdOK"_s, u"cmdCancel"_s};
        // A row with a container is placed inside that control, in its coordinates, and the
        // container's row must come earlier or buildControls throws. Rows without width and
        // height, like the mm label, take the size of their caption.
        setUpWindow(w, {
                           {.name = u"Frame1"_s,
                            .kind = ControlKind::Frame,
                            .left = 100,
                            .top = 100,
                            .width = 5000,
                            .height = 2000,
                            .font = gothic(12, true),
                            .text = u"   "_s},
                           {.name = u"Text1"_s,
                            .kind = ControlKind::TextBox,
                            .container = u"Frame1"_s,
                            .left = 307,
                            .top = 352,
                            .width = 800,
                            .height = 285,
                            .font = gothic(9, true),
                            .alignment = Qt::AlignRight | Qt::AlignVCenter,
                            .locked = true},
                           {.name = u"Text2"_s,
                            .kind = ControlKind::TextBox,
                            .container = u"Frame1"_s,
                            .left = 1500,
                            .top = 352,
                            .width = 800,
                            .height = 285,
                            .toolTip = u"入力して下さい"_s,
                            .maxLength = 4},
                           {.name = u"Label_mm_3"_s,
                            .kind = ControlKind::Label,
                            .container = u"Frame1"_s,
                            .left = 2400,
                            .top = 400,
                            .text = u"mm"_s},
                           {.name = u"Image1"_s,
                            .kind = ControlKind::Image,
                            .left = 150,
                            .top = 0,
                            .width = 930,
                            .height = 225,
                            .stretch = true},
                           {.name = u"cmdOK"_s,
                            .kind = ControlKind::CommandButton,
                            .left = 3000,
                            .top = 2300,
                            .width = 1200,
                            .height = 400,
                            .text = u"O K"_s},
                           {.name = u"cmdCancel"_s,
                            .kind = ControlKind::CommandButton,
                            .left = 4300,
                            .top = 2300,
                            .width = 1200,
                            .height = 400,
                            .text = u"ｷｬﾝｾﾙ"_s},
                       });
        // Looked up after setUpWindow, since control<T> throws MissingControl for a name not yet
        // built.
        connect(&control<CommandButton>(u"cmdOK"_s), &QPushButton::clicked, this, [this] { ++okClicks; });
        connect(&control<CommandButton>(u"cmdCancel"_s), &QPushButton::clicked, this, [this] {
            ++cancelClicks;
            // So Escape, which presses this button, also leaves SampleForm unloaded.
            Unload();
        });
    }
    int okClicks = 0;
    int cancelClicks = 0;
};

} // namespace

class WindowBaseTest : public testing::WindowTest {
    Q_OBJECT

    SampleForm& window() { return m_test->ctx->forms().get<SampleForm>(); }

private Q_SLOTS:
    void controlsStandWhereTheirTableSays() {
        SampleForm& f = window();
        auto& frame = testing::need<Frame>(f, u"Frame1"_s);
        auto& text1 = testing::need<TextBox>(f, u"Text1"_s);
        // Text1's row names Frame1 as container, so it is that frame's child and its geometry is
        // frame-relative.
        QCOMPARE(text1.parentWidget(), &frame);
        // 307 and 352 twips do not divide by 15: each edge goes to the nearest pixel.
        QCOMPARE(text1.geometry(), QRect(20, 23, 53, 19));
        // Frame1 at 100 twips: 100/15 is 6.67, so 7; 5000 and 2000 give 333 and 133.
        QCOMPARE(frame.geometry(), QRect(7, 7, 333, 133));
        QCOMPARE(text1.font().pointSizeF(), 9.0);
        QVERIFY(text1.font().bold());
        // Locked and the right-centred alignment come straight from Text1's row.
        QVERIFY(text1.Locked());
        QCOMPARE(text1.alignment(), Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(frame.font().pointSizeF(), 12.0);
        auto& text2 = testing::need<TextBox>(f, u"Text2"_s);
        QCOMPARE(text2.toolTip(), u"入力して下さい"_s);
        QCOMPARE(text2.MaxLength(), 4);
        auto& mm = testing::need<Label>(f, u"Label_mm_3"_s);
        QCOMPARE(mm.Caption(), u"mm"_s);
        // 2400/15 is exactly 160 and 400/15 is 26.67, so 27; the label has no size in its row, so
        // only its position is fixed.
        QCOMPARE(mm.pos(), QPoint(160, 27));
        // 150, 0, 930 and 225 twips give 10, 0, 62 and 15 pixels.
        QCOMPARE(testing::need<ImageBox>(f, u"Image1"_s).geometry(), QRect(10, 0, 62, 15));
        QCOMPARE(f.client().size(), QSize(400, 200));
    }

    void twipsRoundToTheNearestPixel_data() {
        QTest::addColumn<int>("twipValue");
        QTest::addColumn<int>("pixels");
        // Each row divides by 15 and rounds to the nearest: 22 is 1.47 so 1, 23 is 1.53 so 2, a
        // negative rounds the same way to -2, and 11820 is exactly 788.
        QTest::newRow("whole") << 15 << 1;
        QTest::newRow("below half") << 22 << 1;
        QTest::newRow("half up") << 23 << 2;
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("negative") << -23 << -2;
        QTest::newRow("large") << 11820 << 788;
    }
    void twipsRoundToTheNearestPixel() {
        QFETCH(int, twipValue);
        QFETCH(int, pixels);
        QCOMPARE(twips(twipValue), pixels);
    }

    // Labels without a size take their caption's, whatever the same caption measured in another font, with
    // a border or in an earlier window; a label anchored by its right edge keeps that edge.
    void labelsTakeTheSizeOfTheirCaption() {
        // Frame1 has a 12-point font, so mmFrame, having none, takes it and measures wider than
        // the 9-point mm9; mmWindow has no font either and takes the client's. The anchored row
        // spans 1000 to 3000 twips and keeps its right edge there while its width follows the
        // caption.
        const std::vector<ControlSpec> rows = {
            {.name = u"Frame1"_s,
             .kind = ControlKind::Frame,
             .width = 6000,
             .height = 3000,
             .font = gothic(12)},
            {.name = u"mm9"_s,
             .kind = ControlKind::Label,
             .container = u"Frame1"_s,
             .font = gothic(9),
             .text = u"mm"_s},
            {.name = u"mm14"_s,
             .kind = ControlKind::Label,
             .container = u"Frame1"_s,
             .font = gothic(14, true),
             .text = u"mm"_s},
            {.name = u"mmFrame"_s, .kind = ControlKind::Label, .container = u"Frame1"_s, .text = u"mm"_s},
            {.name = u"mmWindow"_s, .kind = ControlKind::Label, .text = u"mm"_s},
            {.name = u"mmBorder"_s,
             .kind = ControlKind::Label,
             .font = gothic(9),
             .text = u"mm"_s,
             .singleBorder = true},
            {.name = u"longer"_s,
             .kind = ControlKind::Label,
             .font = gothic(9),
             .text = u"mm ≫ ﾀｲﾔ内側移動量"_s},
            {.name = u"anchored"_s,
             .kind = ControlKind::Label,
             .left = 1000,
             .width = 2000,
             .font = gothic(14, true),
             .text = u"mm"_s,
             .anchorRight = true},
        };
        QList<QSize> first;
        // Two builds, each into a new client; the second must give the same list of sizes as the
        // first.
        for (int build = 0; build < 2; ++build) {
            QWidget client;
            // Set before building so labels without a font in their row take this 9-point font.
            client.setFont(platform::uiGothic(9));
            buildControls(client, rows);
            QList<QSize> sizes;
            for (const ControlSpec& row : rows) {
                if (row.kind != ControlKind::Label) {
                    continue;
                }
                auto& label = testing::need<Label>(client, row.name);
                // A label whose size is not its size hint names its row in the failure.
                QVERIFY2(label.size() == label.sizeHint(), qPrintable(row.name));
                sizes.append(label.size());
            }
            auto& anchored = testing::need<Label>(client, u"anchored"_s);
            // right() is the last pixel inside, so adding 1 gives the edge: 3000 twips, 200
            // pixels.
            QCOMPARE(anchored.geometry().right() + 1, twips(3000));
            const auto width = [&client](const char16_t* name) {
                return testing::need<Label>(client, QString::fromUtf16(name)).width();
            };
            QVERIFY(width(u"mm14") > width(u"mm9"));
            QVERIFY(width(u"mmFrame") > width(u"mm9"));
            QVERIFY(width(u"mmBorder") > width(u"mm9"));
            QVERIFY(width(u"longer") > width(u"mm9"));
            if (build == 0) {
                first = sizes;
            } else {
                QCOMPARE(sizes, first);
            }
        }
    }

    void aRowInAContainerNotYetBuiltIsAFault() {
        QWidget client;
        // Frame9 has no row at all, so placing Text1 in it throws std::logic_error.
        QVERIFY_THROWS_EXCEPTION(
            std::logic_error,
            buildControls(client,
                          {{.name = u"Text1"_s, .kind = ControlKind::TextBox, .container = u"Frame9"_s}}));
    }

    // The limit holds for typing and pasting, as far as it goes; the program's own writes are whole.
    void maxLengthLimitsTheUserNotTheProgram_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        // Five characters typed against a limit of four: the last one is refused.
        QTest::newRow("typing stops at four") << u""_s << 0 << u"12.34"_s << u""_s << u"12.3"_s;
        QTest::newRow("paste keeps what fits") << u"1"_s << 1 << u""_s << u"2345"_s << u"1234"_s;
        // With 19 and the cursor after the 1, only two characters fit, so 23 goes in between:
        // 1239.
        QTest::newRow("paste into the middle") << u"19"_s << 1 << u""_s << u"2345"_s << u"1239"_s;
        // The program's own setText keeps all five characters, and typing 7 adds none.
        QTest::newRow("a longer program text takes no more")
            << u"0.125"_s << 5 << u"7"_s << u""_s << u"0.125"_s;
        // Backspace still works on an over-long text, taking it to 0.12.
        QTest::newRow("a longer program text can lose characters")
            << u"0.125"_s << 5 << u"backspace"_s << u""_s << u"0.12"_s;
    }
    void maxLengthLimitsTheUserNotTheProgram() {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        SampleForm& f = window();
        auto& box = testing::need<TextBox>(f, u"Text2"_s);
        box.setText(before);
        // setText is the program's write, so before stays whole even when longer than four.
        QCOMPARE(box.Text(), before);
        box.setCursorPosition(cursor);
        // The typed column uses the word backspace to mean that one key.
        if (typed == u"backspace") {
            QTest::keyClick(&box, Qt::Key_Backspace);
        } else if (!typed.isEmpty()) {
            QTest::keyClicks(&box, typed);
        }
        if (!pasted.isEmpty()) {
            // insert stands in for a paste and is cut to what still fits.
            box.insert(pasted);
        }
        QCOMPARE(box.Text(), after);
    }

    // A write through the box's QLineEdit side, as code that knows only a line edit makes it, is the
    // program's too: kept whole, and the user's typing after it is still limited.
    void aWriteThroughTheLineEditIsKeptWhole() {
        SampleForm& f = window();
        // Found only as a QLineEdit, under the control's name.
        QLineEdit* edit = f.findChild<QLineEdit*>(u"Text2"_s);
        QVERIFY(edit != nullptr);
        // Five characters, one over the limit of four, and all are kept.
        edit->setText(u"0.125"_s);
        QCOMPARE(edit->text(), u"0.125"_s);
        // At five characters already, the typed 7 is refused.
        QTest::keyClicks(edit, u"7"_s);
        QCOMPARE(edit->text(), u"0.125"_s);
    }

    void menusAreFoundByName() {
        SampleForm& f = window();
        auto* file = f.findChild<QMenu*>(u"mnuFile"_s);
        QVERIFY(file != nullptr);
        QCOMPARE(file->title(), u"ﾌｧｲﾙ(&F)"_s);
        auto* save = f.findChild<QAction*>(u"mnuFileSave"_s);
        QVERIFY(save != nullptr);
        QCOMPARE(save->text(), u"保存(&S)..."_s);
        QCOMPARE(save->shortcut(), QKeySequence(u"Ctrl+S"_s));
        auto* bar = f.findChild<QAction*>(u"mnuFileBar0"_s);
        QVERIFY(bar != nullptr && bar->isSeparator());
        // Three actions: save, the separator and exit.
        QCOMPARE(file->actions().size(), 3);
    }

    void statusBarShowsTheClocksDateAndTime() {
        // Set before window() so the panels built with the window read this time.
        m_test->clock.time = QDateTime(QDate(2026, 12, 10), QTime(14, 5));
        SampleForm& f = window();
        // The bar is looked up by type; its panels are QLabels named after it with _Panel_ and a
        // number.
        auto* bar = f.findChild<StatusBar*>();
        QVERIFY(bar != nullptr);
        QCOMPARE(bar->objectName(), u"sbStatusBar"_s);
        const QLabel& date = testing::need<QLabel>(*bar, u"sbStatusBar_Panel_2"_s);
        QCOMPARE(testing::need<QLabel>(*bar, u"sbStatusBar_Panel_1"_s).text(), u"Mode : Sample"_s);
        QCOMPARE(date.text(), u"2026/12/10"_s);
        QCOMPARE(testing::need<QLabel>(*bar, u"sbStatusBar_Panel_3"_s).text(), u"14:05"_s);
        m_test->clock.time = QDateTime(QDate(2026, 12, 11), QTime(0, 1));
        // The date label updates in place once refresh() rereads the clock.
        bar->refresh();
        QCOMPARE(date.text(), u"2026/12/11"_s);
        // The bar lies inside the client area, along its bottom edge.
        QCOMPARE(bar->geometry().bottom(), f.client().height() - 1);
    }

    // Japanese short formats whatever the system's locale (the tests run under C): the year first with
    // zero-padded month and day, the hour without a leading zero.
    void statusBarWritesDatesAndTimesTheJapaneseWay_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        // Hours show without a leading zero, month and day with one, and seconds are dropped, as
        // the afternoon row shows.
        QTest::newRow("early morning")
            << QDateTime(QDate(2026, 12, 11), QTime(5, 22)) << u"2026/12/11"_s << u"5:22"_s;
        QTest::newRow("afternoon, early in the year")
            << QDateTime(QDate(2026, 1, 5), QTime(14, 5, 59)) << u"2026/01/05"_s << u"14:05"_s;
        QTest::newRow("just after midnight")
            << QDateTime(QDate(2005, 11, 24), QTime(0, 1)) << u"2005/11/24"_s << u"0:01"_s;
    }

    void statusBarWritesDatesAndTimesTheJapaneseWay() {
        QFETCH(QDateTime, now);
        QFETCH(QString, date);
        QFETCH(QString, time);
        // Set before window(), as in the test above, so the panels read this row's time.
        m_test->clock.time = now;
        auto* bar = window().findChild<StatusBar*>();
        QVERIFY(bar != nullptr);
        QCOMPARE(testing::need<QLabel>(*bar, u"sbStatusBar_Panel_2"_s).text(), date);
        QCOMPARE(testing::need<QLabel>(*bar, u"sbStatusBar_Panel_3"_s).text(), time);
    }

    void enterAndEscPressTheDefaultAndCancelButtons() {
        SampleForm& f = window();
        f.show();
        // Waited for so the key clicks reach a shown window.
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto& text2 = testing::need<TextBox>(f, u"Text2"_s);
        text2.setFocus();
        // Return in a text box goes to the default button, cmdOK.
        QTest::keyClick(&text2, Qt::Key_Return);
        QCOMPARE(f.okClicks, 1);
        // Keypad Enter, carrying the keypad modifier, does the same.
        QTest::keyClick(&text2, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(f.okClicks, 2);
        // Escape presses cmdCancel, whose handler counts and unloads the window.
        QTest::keyClick(&text2, Qt::Key_Escape);
        QCOMPARE(f.cancelClicks, 1);
        QVERIFY(m_test->ctx->forms().loaded<SampleForm>() == nullptr);
    }

    void enterOnAFocusedButtonPressesThatButton() {
        SampleForm& f = window();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto& cancel = testing::need<CommandButton>(f, u"cmdCancel"_s);
        cancel.setFocus();
        // A focused button takes Enter itself instead of passing it to the default cmdOK.
        QTest::keyClick(&cancel, Qt::Key_Return);
        QCOMPARE(f.okClicks, 0);
        QCOMPARE(f.cancelClicks, 1);
    }

    // Fusion draws the default button with the selection's colour in its outline; the others in grey.
    void theDefaultButtonIsDrawnAsOne() {
        SampleForm& f = window();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto& ok = testing::need<CommandButton>(f, u"cmdOK"_s);
        auto& cancel = testing::need<CommandButton>(f, u"cmdCancel"_s);
        // How much bluer than red the middle of a button's top edge is.
        const auto edgeBlueness = [](QPushButton& b) {
            // Grabs the button alone and samples its top row at mid-width.
            const QColor c = b.grab().toImage().pixelColor(b.width() / 2, 0);
            return c.blue() - c.red();
        };
        QVERIFY2(edgeBlueness(ok) > 40, "the default button's edge is in the selection's colour");
        QVERIFY2(qAbs(edgeBlueness(cancel)) < 10, "another button's edge is grey");
        // Focus moves the default look to cancel and takes it from ok.
        cancel.setFocus();
        QVERIFY2(edgeBlueness(cancel) > 40, "a focused button looks like the one that Enter presses");
        QVERIFY2(qAbs(edgeBlueness(ok)) < 10, "and the default button then does not");
    }

    void tabFollowsTheListAndTheFirstHoldsTheFocus() {
        SampleForm& f = window();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // Text2 heads the tab list, so it has the focus on show although Text1 comes first in the
        // table.
        QCOMPARE(QApplication::focusWidget()->objectName(), u"Text2"_s);
        QStringList visited;
        // Four Tabs over four entries go round once and come back to Text2.
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, (QStringList{u"Text1"_s, u"cmdOK"_s, u"cmdCancel"_s, u"Text2"_s}));
    }

    void modalShowReturnsOnlyOnceTheWindowIsUnloaded() {
        SampleForm& f = window();
        bool unloadedWhileWaiting = false;
        // A zero-delay timer fires only once showModal's loop is running; unloading there is what
        // lets showModal return.
        QTimer::singleShot(0, &f, [&] {
            QVERIFY(f.isVisible());
            QVERIFY(f.isModal());
            unloadedWhileWaiting = true;
            f.Unload();
        });
        f.showModal(nullptr);
        QVERIFY(unloadedWhileWaiting);
        QVERIFY(m_test->ctx->forms().loaded<SampleForm>() == nullptr);
    }

    void aSecondInstanceStandsBesideTheSingleOne() {
        FormRegistry& forms = m_test->ctx->forms();
        // createInstance builds a window outside the single-instance slot, so loaded<SampleForm>
        // still reports none.
        SampleForm& extra = forms.createInstance<SampleForm>();
        QVERIFY(forms.loaded<SampleForm>() == nullptr);
        SampleForm& single = forms.get<SampleForm>();
        QVERIFY(&extra != &single);
        testing::need<TextBox>(extra, u"Text2"_s).setText(u"12"_s);
        // Each instance has its own controls: writing into extra leaves single's Text2 empty.
        QCOMPARE(testing::need<TextBox>(single, u"Text2"_s).Text(), QString());
        // Both instances count as loaded.
        QCOMPARE(forms.loadedForms().size(), std::size_t{2});
        extra.Unload();
        // Unloading the extra one leaves the single instance in its slot.
        QVERIFY(forms.loaded<SampleForm>() == &single);
        QCOMPARE(forms.loadedForms().size(), std::size_t{1});
    }

    void theProgramEndsOnlyWhenTheSecondInstanceIsUnloadedToo() {
        FormRegistry& forms = m_test->ctx->forms();
        int ends = 0;
        // Counts this test's ends; the callback runs only from the event loop, hence processEvents
        // after each Unload.
        forms.setOnNoneLoaded([&] { ++ends; });
        SampleForm& extra = forms.createInstance<SampleForm>();
        // The single instance goes first, but extra still keeps the program running.
        forms.get<SampleForm>().Unload();
        QCoreApplication::processEvents();
        QCOMPARE(ends, 0);
        extra.Unload();
        QCoreApplication::processEvents();
        QCOMPARE(ends, 1);
    }
};

// One QApplication runs every slot of WindowBaseTest; data-driven tests run once per row.
QTEST_MAIN(WindowBaseTest)
#include "WindowBaseTest.moc"
