/*
 * Drives the file menu's print command in the data-entry, result and viewer windows against
 * scripted message boxes and a scripted printer, then checks what the user was told and what
 * reached the printer. Each test opens a window through the app context's form registry and primes
 * the scripted printer with its state, dialog answers or a failure. It then triggers the menu item
 * as the user would. The scripted objects record every box and its owner, every dialog owner and
 * every print attempt, and the checks read those records afterwards. Records accumulate within a
 * test, so counts include every run made in it.
 */
#include <functional>
#include <memory>

#include <QAction>
#include <QtTest>

#include "forms/AppContext.h"
#include "input/gui/Form2.h"
#include "results/gui/Form4.h"
#include "results/gui/Form7.h"
#include "support/TestEnvironment.h"
#include "support/WindowTest.h"

using namespace Qt::Literals::StringLiterals;
using kl::platform::MsgButtons;
using kl::platform::MsgIcon;
using kl::platform::PrintChoice;
using kl::platform::PrinterState;
using kl::platform::PrintFailure;

namespace {

// Selects the form that open() fetches; the data-driven tests get one row per value through
// addWindows.
enum class Window { DataEntry, Result, Viewer };

// The notice for the scripted printer as it starts, an A4 portrait printer.
const QString NoticeForScriptedPrinter =
    u"\r\n"
    u"画面印刷を行う前に、用紙設定をA4横に設定して下さい。\u3000\u3000\u3000\u3000\r\n"
    u"\r\n"
    u"【現在のプリンタ設定】\r\n"
    u"  \u30FB プリンタ \uFF1A Scripted Printer\r\n"
    u"  \u30FB 用紙サイズ \uFF1A A4 (210mm x 297mm)\r\n"
    u"  \u30FB 用紙方向  \uFF1A 縦"_s;

// Expected when the scripted printer reports no printer at all; the text is compared whole,
// including its full-width spaces and CR LF line breaks.
const QString NoPrinter = u"プリンタが設定されていないため、印刷できません。\u3000\u3000\r\n"
                          u"プリンタを設定してから、もう一度印刷して下さい。"_s;

// Share of pixels that differ between two images of the same size (a blinking caret may differ).
double differingShare(const QImage& a, const QImage& b) {
    // Both grabs are brought to one 32-bit format so that equal colours give equal pixel() values
    // whatever format each came in. The loops read b at a's coordinates, so b must be at least as
    // large as a; the caller compares sizes first.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            differing += x.pixel(col, row) != y.pixel(col, row) ? 1 : 0;
        }
    }
    // Example: a 200 x 100 image with 150 differing pixels gives 150 / 20000 = 0.0075, under the
    // 1% the print test allows.
    return double(differing) / (double(x.width()) * x.height());
}

} // namespace

// QTest::addColumn<Window> and QFETCH need Window registered as a metatype.
Q_DECLARE_METATYPE(Window)

class ScreenPrintTest : public kl::testing::WindowTest {
    Q_OBJECT

private:
    kl::testing::ScriptedMessageBoxes& boxes() { return m_test->boxes; }
    kl::testing::ScriptedPrinters& printers() { return m_test->printers; }

    // Fetches the chosen form from the registry and shows it; each of the three enumerators sets
    // f, so it is not left null for them.
    kl::Form& open(Window which) {
        kl::FormRegistry& forms = m_test->ctx->forms();
        kl::Form* f = nullptr;
        switch (which) {
        case Window::DataEntry:
            f = &forms.get<kl::Form2>();
            break;
        case Window::Result:
            f = &forms.get<kl::Form4>();
            break;
        case Window::Viewer:
            f = &forms.get<kl::Form7>();
            break;
        }
        f->show();
        return *f;
    }

    // The file menu's "印刷(&P)...", Ctrl+P, as the user chooses it.
    static void choosePrint(kl::Form& window) {
        // Looks the action up by object name and checks its Ctrl+P shortcut before triggering, so
        // a renamed action or a changed shortcut fails here instead of quietly printing nothing.
        auto* item = window.findChild<QAction*>(u"mnuFilePrint"_s);
        QVERIFY2(item != nullptr, "no mnuFilePrint");
        QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        // The test reads the records right after this call, so the print command must have
        // finished by the time trigger() returns.
        item->trigger();
    }

    // Each *_data slot that calls this runs its test once for each of the three windows.
    static void addWindows() {
        QTest::addColumn<Window>("which");
        QTest::newRow("data-entry window") << Window::DataEntry;
        QTest::newRow("result window") << Window::Result;
        QTest::newRow("viewer window") << Window::Viewer;
    }

private Q_SLOTS:
    void cleanup() {
        // Forms are unloaded and pending unloads are flushed before the base class cleans up, so
        // no window from this test remains for the next.
        m_test->ctx->forms().unloadAll();
        kl::testing::flushUnloads();
        kl::testing::WindowTest::cleanup();
    }

    // The notice with the printer's settings comes first, then the dialog; Cancel there prints nothing
    // and says nothing more.
    void noticeThenDialogAndCancelIsSilent_data() { addWindows(); }
    void noticeThenDialogAndCancelIsSilent() {
        QFETCH(Window, which);
        kl::Form& window = open(which);
        qsizetype boxesWhenDialogOpened = -1;
        // Counts the boxes already shown when the dialog opens; a count of 1 proves the notice
        // came before the dialog, not after it.
        printers().onDialog = [&] { boxesWhenDialogOpened = boxes().asked.size(); };

        choosePrint(window);

        QCOMPARE(boxesWhenDialogOpened, 1);
        QCOMPARE(boxes().asked.size(), size_t(1));
        const kl::platform::MessageBoxRequest& notice = boxes().asked.front();
        QCOMPARE(notice.text, NoticeForScriptedPrinter);
        QCOMPARE(notice.title, u"印刷設定の確認"_s);
        QCOMPARE(notice.icon, MsgIcon::Information);
        QCOMPARE(notice.buttons, MsgButtons::Ok);
        QCOMPARE(boxes().owners.front(), &window);
        QCOMPARE(printers().dialogOwners.size(), size_t(1));
        QCOMPARE(printers().dialogOwners.front(), &window);
        // No dialog answer was queued, so the dialog is cancelled and nothing is attempted.
        QVERIFY(printers().attempts.empty());
        QVERIFY(window.isVisible());
    }

    // The notice reports what the printer reads, whatever it is.
    void noticeShowsThePrintersSettings() {
        kl::Form& window = open(Window::Result);
        // Device name, paper code and orientation code; the expected ending ties 13 to the B5 line
        // and 2 to the landscape line.
        printers().printer = PrinterState{u"Shop Laser"_s, 13, 2};

        choosePrint(window);

        QCOMPARE(boxes().asked.size(), size_t(1));
        // Only the three setting lines are checked, with endsWith, so the fixed lead-in is left to
        // the first test.
        QVERIFY(boxes().asked.front().text.endsWith(u"  \u30FB プリンタ \uFF1A Shop Laser\r\n"
                                                    u"  \u30FB 用紙サイズ \uFF1A B5 (182mm x 257mm)\r\n"
                                                    u"  \u30FB 用紙方向  \uFF1A 横"_s));
    }

    // What the dialog chose goes to the printer with the window's own image, and nothing more is said.
    void printsTheWindowWithTheDialogsChoice_data() { addWindows(); }
    void printsTheWindowWithTheDialogsChoice() {
        QFETCH(Window, which);
        kl::Form& window = open(which);
        // Read back below as 3 copies and orientation code 2.
        printers().dialogAnswers.push_back(PrintChoice{3, 2});

        choosePrint(window);

        QCOMPARE(boxes().asked.size(), size_t(1)); // the notice only
        QCOMPARE(printers().attempts.size(), size_t(1));
        const kl::testing::ScriptedPrinters::Printed& printed = printers().attempts.front();
        QCOMPARE(printed.settings.copies, 3);
        QCOMPARE(printed.settings.orientationCode, 2);
        QCOMPARE(printed.documentName, window.windowTitle());
        // A fresh grab of the client area; the size checks show that the image is of the client,
        // not the whole frame, and a share under 1% allows for a blinking caret.
        const QImage shown = window.client().grab().toImage();
        QCOMPARE(printed.image.size(), shown.size());
        QCOMPARE(printed.image.size(), window.client().size());
        QVERIFY2(differingShare(printed.image, shown) < 0.01, "the printed image is not the window's");
    }

    void noPrinterSaysSoAndShowsNothingElse_data() { addWindows(); }
    void noPrinterSaysSoAndShowsNothingElse() {
        QFETCH(Window, which);
        kl::Form& window = open(which);
        // nullopt stands for no printer: the command stops before any notice or dialog.
        printers().printer = std::nullopt;

        choosePrint(window);

        QCOMPARE(boxes().asked.size(), size_t(1));
        QCOMPARE(boxes().asked.front().text, NoPrinter);
        QCOMPARE(boxes().asked.front().title, u"Kavor Lintep 2005"_s);
        QCOMPARE(boxes().asked.front().icon, MsgIcon::Exclamation);
        QCOMPARE(boxes().owners.front(), &window);
        QVERIFY(printers().dialogOwners.empty());
        QVERIFY(printers().attempts.empty());
    }

    void failedPrintSaysWhy_data() { addWindows(); }
    void failedPrintSaysWhy() {
        QFETCH(Window, which);
        kl::Form& window = open(which);
        printers().dialogAnswers.push_back(PrintChoice{1, 1});
        // With an answer queued, the dialog confirms and the attempt is recorded. The failure's
        // text then follows a fixed lead-in in a second box, after the notice.
        printers().failure = PrintFailure{u"プリンタ「Shop Laser」が見つかりません。"_s};

        choosePrint(window);

        QCOMPARE(printers().attempts.size(), size_t(1));
        QCOMPARE(boxes().asked.size(), size_t(2));
        const kl::platform::MessageBoxRequest& failure = boxes().asked.back();
        QCOMPARE(failure.text,
                 u"印刷できませんでした。\u3000\u3000\r\n\r\nプリンタ「Shop Laser」が見つかりません。"_s);
        QCOMPARE(failure.title, u"Kavor Lintep 2005"_s);
        QCOMPARE(failure.icon, MsgIcon::Exclamation);
        QCOMPARE(failure.buttons, MsgButtons::Ok);
        QCOMPARE(boxes().owners.back(), &window);
    }

    // Each run reads the printer afresh: a second print shows the settings as they are then.
    void everyRunReadsThePrinterAgain() {
        kl::Form& window = open(Window::Result);
        // Only one answer is queued: the first run prints, and the second finds the queue empty
        // and cancels.
        printers().dialogAnswers.push_back(PrintChoice{1, 2});
        choosePrint(window);
        // Changed between the runs; the second notice must name Other with the A3 line, and
        // stateReads counts one read for each run.
        printers().printer = PrinterState{u"Other"_s, 8, 2};
        choosePrint(window);

        QCOMPARE(printers().stateReads, 2);
        QCOMPARE(boxes().asked.size(), size_t(2));
        QVERIFY(boxes().asked.back().text.contains(u"\uFF1A Other\r\n"_s));
        QVERIFY(boxes().asked.back().text.contains(u"A3 (297mm x 420mm)"_s));
        QCOMPARE(printers().attempts.size(), size_t(1)); // the second dialog was cancelled
    }
};

// Supplies main with a QApplication, which the windows need.
QTEST_MAIN(ScreenPrintTest)
#include "ScreenPrintTest.moc"
