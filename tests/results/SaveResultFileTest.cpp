/*
 * Drives the result form's save command end to end: boxes are filled from Boxes, the save starts
 * from the menu action or from Ctrl+S, and the test environment's scripted file dialogs and
 * message boxes stand in for the user. Each test gets a fresh temporary folder from init. It
 * queues a path as the dialog's answer before saving. It then checks the bytes on disk against
 * expectedFile or against the untouched old file, the dialog and message-box requests that were
 * recorded, and that no box text changed.
 */
#include <csignal>
#include <memory>
#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QTemporaryDir>
#include <QTest>

#include "forms/Controls.h"
#include "results/gui/Form4.h"
#include "support/TestEnvironment.h"
#include "support/WindowTest.h"

using namespace Qt::StringLiterals;
using kl::TextBox;
using kl::platform::MsgIcon;

namespace {

// The boxes of a result as an analysis leaves them (the rear-right wheel left empty), with the rear
// "after" combination edited by the user, quotes and all.
const std::pair<QString, QString> Boxes[] = {
    {u"F4_WTF_Kumiawase_Old_TXT"_s, u"ﾎｲｰﾙ：6.5×16 +45  ﾀｲﾔ：205/55-16"_s},
    {u"F4_WTF_Kumiawase_New_TXT"_s, u"ﾎｲｰﾙ：7.5×17 +45  ﾀｲﾔ：225/45-17"_s},
    {u"F4_WTR_Kumiawase_Old_TXT"_s, u"ﾎｲｰﾙ：6.5×16 ±0  ﾀｲﾔ：205/55-16"_s},
    {u"F4_WTR_Kumiawase_New_TXT"_s, u"\"RS-7\", 7.5×17"_s},
    {u"F4_TD_FA_Old_TXT"_s, u"631.9"_s},
    {u"F4_TD_FA_New_TXT"_s, u"634.3"_s},
    {u"F4_TD_RA_Old_TXT"_s, u"631.9"_s},
    {u"F4_TD_RA_New_TXT"_s, u"634.3"_s},
    {u"F4_FC_FL_Hikikomi_Old_TXT"_s, u"25.0"_s},
    {u"F4_FC_FL_Hikikomi_New_TXT"_s, u"15.0"_s},
    {u"F4_FC_FL_Joubu_Old_TXT"_s, u"40.0"_s},
    {u"F4_FC_FL_Joubu_New_TXT"_s, u"38.8"_s},
    {u"F4_FC_FL_Zengo_Old_TXT"_s, u"30.0"_s},
    {u"F4_FC_FL_Zengo_New_TXT"_s, u"28.8"_s},
    {u"F4_FC_FR_Hikikomi_Old_TXT"_s, u"24.5"_s},
    {u"F4_FC_FR_Hikikomi_New_TXT"_s, u"14.5"_s},
    {u"F4_FC_FR_Joubu_Old_TXT"_s, u"39.0"_s},
    {u"F4_FC_FR_Joubu_New_TXT"_s, u"37.8"_s},
    {u"F4_FC_FR_Zengo_Old_TXT"_s, u"31.0"_s},
    {u"F4_FC_FR_Zengo_New_TXT"_s, u"29.8"_s},
    {u"F4_FC_RL_Hikikomi_Old_TXT"_s, u"30.0"_s},
    {u"F4_FC_RL_Hikikomi_New_TXT"_s, u"-0.5"_s},
    {u"F4_FC_RL_Joubu_Old_TXT"_s, u"45.0"_s},
    {u"F4_FC_RL_Joubu_New_TXT"_s, u"43.8"_s},
    {u"F4_FC_RL_Zengo_Old_TXT"_s, u"35.0"_s},
    {u"F4_FC_RL_Zengo_New_TXT"_s, u"33.8"_s},
    {u"F4_FC_FL_ZOUKA_New_TXT"_s, u"+10.0"_s},
    {u"F4_FC_FR_ZOUKA_New_TXT"_s, u"+10.0"_s},
    {u"F4_FC_RL_ZOUKA_New_TXT"_s, u"±0.0"_s},
};

// What the save writes for those boxes: code page 932, one quoted text a line, inner quotes doubled.
QByteArray expectedFile() {
    // The file has 36 lines, each a quoted text ending in CR LF: four combinations, four
    // diameters, six clearance lines each for FL, FR and RL, six empty lines for the rear-right
    // wheel that Boxes leaves unset, and four shift lines whose last, again the rear-right, is
    // empty (4 + 4 + 18 + 6 + 4 = 36).
    const QByteArray wheel("\"\xCE\xB2\xB0\xD9\x81\x46"); // "ﾎｲｰﾙ：
    const QByteArray tyre("\xC0\xB2\xD4\x81\x46");        // ﾀｲﾔ：
    QByteArray file;
    file += wheel +
            "6.5\x81\x7E"
            "16 +45  " +
            tyre + "205/55-16\"\r\n";
    file += wheel +
            "7.5\x81\x7E"
            "17 +45  " +
            tyre + "225/45-17\"\r\n";
    file += wheel +
            "6.5\x81\x7E"
            "16 \x81\x7D"
            "0  " +
            tyre + "205/55-16\"\r\n";
    // The user's text holds quotes of its own, so after the opening quote each inner quote is
    // written twice.
    file += "\"\"\"RS-7\"\", 7.5\x81\x7E"
            "17\"\r\n";
    file += "\"631.9\"\r\n\"634.3\"\r\n\"631.9\"\r\n\"634.3\"\r\n";
    file += "\"25.0\"\r\n\"15.0\"\r\n\"40.0\"\r\n\"38.8\"\r\n\"30.0\"\r\n\"28.8\"\r\n";
    file += "\"24.5\"\r\n\"14.5\"\r\n\"39.0\"\r\n\"37.8\"\r\n\"31.0\"\r\n\"29.8\"\r\n";
    file += "\"30.0\"\r\n\"-0.5\"\r\n\"45.0\"\r\n\"43.8\"\r\n\"35.0\"\r\n\"33.8\"\r\n";
    file += QByteArray("\"\"\r\n").repeated(6);
    file += "\"+10.0\"\r\n\"+10.0\"\r\n\"\x81\x7D"
            "0.0\"\r\n\"\"\r\n";
    return file;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as a marker, so a missing file shows up plainly in a
    // failed comparison instead of looking like an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A short write counts as failure, so a test that prepares an old file stops at its QVERIFY
    // instead of running against partial content.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Thirty-six quoted lines, the same count a saved result has, seven bytes each.
const QByteArray OldFile = QByteArray("\"old\"\r\n").repeated(36);

} // namespace

// Every test works on the Form4 held by the test context's form registry; m_dir is replaced for
// each test by init and removed by cleanup, so no file survives from one test to the next.
class SaveResultFileTest : public kl::testing::WindowTest {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    kl::Form4& window() { return ctx().forms().get<kl::Form4>(); }
    QString path(const QString& name) const { return m_dir->filePath(name); }

    void fillBoxes() {
        for (const auto& [name, text] : Boxes) {
            window().control<TextBox>(name).setText(text);
        }
        // The verdict box is filled too, yet expectedFile has no line for it, so the save must
        // leave it out.
        window().control<TextBox>(u"F4_RESULT_TXT"_s).setText(u"N G"_s);
    }
    // Every box's text, to see that a save changes none.
    QStringList texts() {
        QStringList all;
        // Pairs of objectName and text in findChildren order, so two lists differ if any box's
        // text changed during the save.
        for (const TextBox* box : window().findChildren<TextBox*>()) {
            all << box->objectName() + u'=' + box->Text();
        }
        return all;
    }
    // Triggering the action directly needs no visible or active window.
    void save() { window().control<QAction>(u"mnuFileSave"_s).trigger(); }

private Q_SLOTS:
    void init() {
        kl::testing::WindowTest::init();
        // A new temporary folder per test, so checks that list its files see only what that test
        // made.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void cleanup() {
        kl::testing::WindowTest::cleanup();
        // Resetting destroys the QTemporaryDir, which removes the folder with its contents, after
        // the base class's cleanup has run.
        m_dir.reset();
    }

    void savesTheBoxesInFileOrder_data() {
        // The same test runs once through the menu action and once through the keyboard shortcut.
        QTest::addColumn<bool>("byShortcut");
        QTest::newRow("menu item") << false;
        QTest::newRow("Ctrl+S") << true;
    }

    void savesTheBoxesInFileOrder() {
        QFETCH(bool, byShortcut);

        kl::Form4& w = window();
        fillBoxes();
        const QStringList before = texts();
        const QString target = path(u"result.rdw"_s);
        // The old file is twice as long as a saved result, so a save that did not truncate it
        // would leave old lines after the new ones.
        QVERIFY(writeAll(target, OldFile + OldFile));
        // The scripted save dialog returns this queued path as though the user had chosen it, so
        // the save overwrites the existing file.
        test().fileDialogs.answers.push_back(target);

        if (byShortcut) {
            // A window shortcut fires only while the form's window is active, so it is shown and
            // activated first; the menu path needs neither.
            w.show();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
        } else {
            save();
        }

        // Exactly one dialog was raised: a save dialog with the result filter and preset name,
        // owned by the form.
        QCOMPARE(test().fileDialogs.asked.size(), std::size_t(1));
        const auto& asked = test().fileDialogs.asked.front();
        QVERIFY(asked.kind == kl::testing::ScriptedFileDialogs::Kind::Save);
        QCOMPARE(asked.request.filter, u"ResultData(*.rdw)"_s);
        QCOMPARE(asked.request.presetName, u"*.rdw"_s);
        QCOMPARE(asked.owner, &w);
        QCOMPARE(readAll(target), expectedFile());
        // A successful save shows no message box.
        QVERIFY(test().boxes.asked.empty());
        QCOMPARE(texts(), before);
        // The form is still the loaded instance; the save neither closed nor recreated it.
        QCOMPARE(ctx().forms().loaded<kl::Form4>(), &w);
    }

    // A name typed without an extension is saved as typed.
    void nameWithoutExtension() {
        fillBoxes();
        // The queued path lacks .rdw although the dialog's filter names it; the listing then shows
        // exactly that name, with no extension appended.
        test().fileDialogs.answers.push_back(path(u"result"_s));
        save();
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{u"result"_s});
        QCOMPARE(readAll(path(u"result"_s)), expectedFile());
    }

    void cancelWritesNothing() {
        fillBoxes();
        const QStringList before = texts();
        // No answer is queued, which this test takes as the user cancelling; the Hidden flag makes
        // the listing catch a hidden temporary file as well.
        save();
        QCOMPARE(test().fileDialogs.asked.size(), std::size_t(1));
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(test().boxes.asked.empty());
        QCOMPARE(texts(), before);
    }

    void failedSaveKeepsTheOldFile_data() {
        QTest::addColumn<QString>("failure");
        QTest::newRow("folder cannot be written") << u"folder"_s;
        QTest::newRow("write fails partway") << u"partway"_s;
    }

    // Nothing half-written: the old file stays whole and the user is told that the result was not saved.
    void failedSaveKeepsTheOldFile() {
        QFETCH(QString, failure);

        fillBoxes();
        const QStringList before = texts();
        QString target = path(u"result.rdw"_s);
        QString kept = target;
        // A regular file stands where the target's folder should be, so the path under it cannot
        // be created; that file is also the one that must survive.
        if (failure == u"folder") {
            kept = path(u"not-a-folder"_s);
            target = kept + u"/result.rdw"_s;
        }
        // In both rows the file that must survive is written before any size limit is set.
        QVERIFY(writeAll(kept, OldFile));
        test().fileDialogs.answers.push_back(target);

        if (failure == u"partway") {
            // The largest file this process may write is made smaller than the result: a disk that fills up.
            rlimit saved{};
            // The current limits are saved so they can be restored right after the save, before
            // any check that could leave the test early.
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
            // Going past RLIMIT_FSIZE sends SIGXFSZ, whose default action ends the process; while
            // it is ignored, the write fails with EFBIG instead, and the save has to deal with
            // that.
            const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit small = saved;
            // 100 bytes lets only part of the result be written, since expectedFile is far longer.
            small.rlim_cur = 100;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
            save();
            setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, oldHandler);
        } else {
            save();
        }

        QCOMPARE(readAll(kept), OldFile);
        // Only the kept file is in the folder, hidden files included, so the failed save left no
        // partial or temporary file beside it.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(kept).fileName()});
        QCOMPARE(test().boxes.asked.size(), std::size_t(1));
        const auto& box = test().boxes.asked.front();
        QCOMPARE(box.title, u"Kavor Lintep 2005"_s);
        QVERIFY(box.icon == MsgIcon::Exclamation);
        QVERIFY(box.buttons == kl::platform::MsgButtons::Ok);
        // The text must name the chosen target and then a reason; QVERIFY2 prints the whole text
        // if the check fails.
        QVERIFY2(box.text.startsWith(u"解析結果を保存できませんでした。\u3000\u3000\n\n保存先："_s + target +
                                     u"\n理由："_s),
                 qPrintable(box.text));
        // The reason's wording is not fixed, so the check only requires something after the
        // three-character label.
        QVERIFY(box.text.size() > box.text.indexOf(u"理由："_s) + 3);
        QCOMPARE(test().boxes.owners.front(), &window());
        QCOMPARE(texts(), before);
    }

    // A character code page 932 cannot hold would be written as something else: the save is refused.
    void unrepresentableCharacterIsRefused() {
        fillBoxes();
        // Focus plus a cursor at the end make the input method event append to this box, as the
        // final check confirms.
        auto& edited = window().control<TextBox>(u"F4_WTF_Kumiawase_New_TXT"_s);
        edited.setFocus();
        edited.end(false);
        // Typed through the input method, as Japanese text is.
        QInputMethodEvent typed;
        typed.setCommitString(u" 〜€"_s);
        QApplication::sendEvent(&edited, &typed);
        const QString target = path(u"result.rdw"_s);
        QVERIFY(writeAll(target, OldFile));
        test().fileDialogs.answers.push_back(target);

        save();

        // The old file is untouched, so the refusal comes before anything is written.
        QCOMPARE(readAll(target), OldFile);
        QCOMPARE(test().boxes.asked.size(), std::size_t(1));
        const auto& box = test().boxes.asked.front();
        // The message names 〜 with its code point; the euro sign typed after it is not named.
        QCOMPARE(box.text, u"解析結果を保存できませんでした。\u3000\u3000\n\n「〜」(U+301C) "
                           u"はファイルに書き込めない文字です。"
                           u"この文字を除いてから、もう一度保存して下さい。"_s);
        QCOMPARE(box.title, u"Kavor Lintep 2005"_s);
        QVERIFY(box.icon == MsgIcon::Exclamation);
        // The box keeps everything typed, so the user can remove the character and save again.
        QCOMPARE(edited.Text(), u"ﾎｲｰﾙ：7.5×17 +45  ﾀｲﾔ：225/45-17 〜€"_s);
    }
};

QTEST_MAIN(SaveResultFileTest)
#include "SaveResultFileTest.moc"
