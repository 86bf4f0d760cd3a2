/*
 * Drives Form2's numeric text boxes with typed keys, single key events, pastes and program writes,
 * then checks the text each box keeps and the message boxes it raises. apply turns each scripted
 * step string into the matching QTest call or Qt event. The data functions pair a box name with
 * its steps, the expected text and which message, if any, should appear. Messages are read from
 * m_test->boxes, which records each box asked for and its owner, so each test expects that list to
 * be empty or to hold one entry. Other slots cover the field named in the key message, menu access
 * keys, a locked box and Form2::SelectText.
 */
#include <memory>

#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "Form2Testing.h"
#include "support/WindowTest.h"

using namespace Qt::Literals::StringLiterals;
using kl::Form2;
using kl::TextBox;
using namespace kl::testing;

namespace {

// The key message is this prefix followed by the line naming the box's field. The paste message
// below is fixed and names no field.
const QString kKeyMessageStart = u"\r\n半角数字( 0～9 )及び小数点( . )のみ入力可能です。\r\n\r\n"_s;
const QString kPasteMessage = u"\r\n半角数字( 0～9 )及び小数点( . )のみ入力可能です。\u3000\u3000\r\n\r\n"
                              u"・ コピー＆ペーストの場合は元の値を確認して下さい。\r\n   "_s;

// One step done to a box: "type:" types the characters, "key:" presses a key sequence, "char:" sends one
// key press that types the character (as a keyboard layout might), "paste:" pastes over the whole text,
// "set:" is a write by the program.
void apply(TextBox& box, const QString& step) {
    // section with start 1 and the default end keeps everything after the first colon, so
    // "paste:1:5" gives "1:5".
    const QString arg = step.section(u':', 1);
    if (step.startsWith(u"type:")) {
        QTest::keyClicks(&box, arg);
    } else if (step.startsWith(u"key:")) {
        // Only the first combination of the parsed sequence is used. "key:-" parses to the minus
        // key, and "key:Ctrl+Z" gives Z with Control held.
        const QKeyCombination combo = QKeySequence(arg)[0];
        QTest::keyClick(&box, combo.key(), combo.keyboardModifiers());
    } else if (step.startsWith(u"char:")) {
        // The key code says nothing about the character, so the box must judge by the event's text
        // alone. This is how the full-width digit row reaches it.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, arg);
        QApplication::sendEvent(&box, &press);
    } else if (step.startsWith(u"paste:")) {
        QApplication::clipboard()->setText(arg);
        // Selecting all first makes the paste replace the whole text. The "pasted over a value"
        // row relies on this to replace the 34 it typed.
        box.selectAll();
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    } else if (step.startsWith(u"set:")) {
        // setText sends no key event, so only the check on the box's text can refuse what the
        // program writes.
        box.setText(arg);
    } else {
        // QFAIL returns from apply only; the failure is recorded and keysAndPastes goes on with
        // the remaining steps.
        QFAIL(qPrintable(u"unknown step "_s + step));
    }
}

} // namespace

class Form2EntryChecksTest : public WindowTest {
    Q_OBJECT

private:
    // The form comes from the test context's form registry, so every slot works on the same Form2
    // instance.
    Form2& window() { return m_test->ctx->forms().get<Form2>(); }

private Q_SLOTS:
    void keysAndPastes_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("message"); // "key", "paste" or empty for none

        // Text13 is the old front offset box and the other is the old rear-right clearance box.
        // keysAndPastes picks the expected field line from exactly these two names.
        const QString offset = u"Text13"_s;
        const QString clearance = u"F2_FC_RR_Joubu_Old_TXT"_s;
        QTest::newRow("digits and a point")
            << offset << QStringList{u"type:12.5"_s} << u"12.5"_s << QString();
        // The box keeps the text typed before a refused key, so "25" survives the minus and one
        // key message follows.
        QTest::newRow("minus sign") << offset << QStringList{u"type:25"_s, u"key:-"_s} << u"25"_s << u"key"_s;
        // A comma typed as a key is refused, although the "1,5 pasted" row below shows the same
        // comma passing when it arrives by paste.
        QTest::newRow("comma typed") << clearance << QStringList{u"type:1"_s, u"key:,"_s} << u"1"_s
                                     << u"key"_s;
        QTest::newRow("letter") << clearance << QStringList{u"type:a"_s} << QString() << u"key"_s;
        QTest::newRow("blank") << clearance << QStringList{u"type:7"_s, u"key:Space"_s} << u"7"_s << u"key"_s;
        // A full-width digit is refused like any other character, even though it is a digit.
        QTest::newRow("full-width digit") << offset << QStringList{u"char:５"_s} << QString() << u"key"_s;
        // Ctrl+Z and Ctrl+A count as refused keys here: they change nothing and raise the key
        // message.
        QTest::newRow("Ctrl+Z does not undo")
            << offset << QStringList{u"type:12"_s, u"key:Ctrl+Z"_s} << u"12"_s << u"key"_s;
        QTest::newRow("Ctrl+A") << offset << QStringList{u"type:12"_s, u"key:Ctrl+A"_s} << u"12"_s
                                << u"key"_s;
        QTest::newRow("escape") << clearance << QStringList{u"type:3"_s, u"key:Esc"_s} << u"3"_s << u"key"_s;
        // A key held with Alt or Super types nothing, and is no mistake to be told about.
        QTest::newRow("Alt with a letter")
            << offset << QStringList{u"type:12"_s, u"key:Alt+Q"_s} << u"12"_s << QString();
        QTest::newRow("Alt with a digit")
            << clearance << QStringList{u"type:12"_s, u"key:Alt+5"_s} << u"12"_s << QString();
        QTest::newRow("Alt with minus")
            << offset << QStringList{u"type:12"_s, u"key:Alt+-"_s} << u"12"_s << QString();
        QTest::newRow("Meta with a letter")
            << clearance << QStringList{u"type:12"_s, u"key:Meta+Q"_s} << u"12"_s << QString();
        QTest::newRow("Meta with a digit")
            << offset << QStringList{u"type:12"_s, u"key:Meta+5"_s} << u"12"_s << QString();
        QTest::newRow("Meta with minus")
            << clearance << QStringList{u"type:12"_s, u"key:Meta+-"_s} << u"12"_s << QString();
        // The fifth character is dropped with no message, unlike a refused key: typing 12345
        // leaves 1234.
        QTest::newRow("a fifth digit") << clearance << QStringList{u"type:12345"_s} << u"1234"_s << QString();
        QTest::newRow("backspace") << offset << QStringList{u"type:123"_s, u"key:Backspace"_s} << u"12"_s
                                   << QString();
        QTest::newRow("arrows and delete")
            << offset
            << QStringList{u"type:123"_s, u"key:Home"_s, u"key:Right"_s, u"key:Del"_s, u"key:Left"_s}
            << u"13"_s << QString();
        // The paste check accepts "1,5" and "5." as they stand, so paste and key checks are not
        // the same rule.
        QTest::newRow("1,5 pasted") << clearance << QStringList{u"paste:1,5"_s} << u"1,5"_s << QString();
        QTest::newRow("5. pasted") << clearance << QStringList{u"paste:5."_s} << u"5."_s << QString();
        // A refused paste leaves the box empty rather than restoring the 34 it replaced, and shows
        // the paste message.
        QTest::newRow("12a pasted over a value")
            << clearance << QStringList{u"type:34"_s, u"paste:12a"_s} << QString() << u"paste"_s;
        QTest::newRow("program writes 0") << offset << QStringList{u"set:0"_s} << u"0"_s << QString();
        QTest::newRow("program writes nothing")
            << offset << QStringList{u"type:5"_s, u"set:"_s} << QString() << QString();
        // A refused program write behaves like a refused paste: "-5" empties the box and gives the
        // paste message, not the key message.
        QTest::newRow("program writes -5")
            << offset << QStringList{u"type:5"_s, u"set:-5"_s} << QString() << u"paste"_s;
        QTest::newRow("program writes a full-width comma")
            << clearance << QStringList{u"set:1，5"_s} << QString() << u"paste"_s;
    }

    // Each refused key or text gives exactly one message; the box shows what it keeps.
    void keysAndPastes() {
        QFETCH(QString, box);
        QFETCH(QStringList, steps);
        QFETCH(QString, after);
        QFETCH(QString, message);
        Form2& f = window();
        QVERIFY(showActive(f));
        TextBox& t = f.control<TextBox>(box);
        // The box needs focus so the key clicks and the Ctrl+V paste reach it as they would from
        // the keyboard.
        t.setFocus();
        for (const QString& step : steps) {
            apply(t, step);
        }
        QCOMPARE(t.Text(), after);
        const auto& asked = m_test->boxes.asked;
        if (message.isEmpty()) {
            QCOMPARE(asked.size(), 0u);
            return;
        }
        // Even rows with several steps expect exactly one message, so only the refused step may
        // raise one.
        QCOMPARE(asked.size(), 1u);
        // Both field lines end in two ideographic spaces, which the key message carries after the
        // field's name.
        const QString fieldLine =
            box == u"Text13"
                ? u"・ 変更前前輪ホイールのオフセット量を入力して下さい。\u3000\u3000"_s
                : u"・ 変更前の後輪フェンダークリアランス / 右：上部空間量を入力して下さい。\u3000\u3000"_s;
        // Key messages are the shared prefix plus the field line. Paste messages are the fixed
        // text whatever the box.
        QCOMPARE(asked[0].text, message == u"key" ? kKeyMessageStart + fieldLine : kPasteMessage);
        QCOMPARE(asked[0].title, u"Kavor Lintep 2005"_s);
        QCOMPARE(asked[0].icon, kl::platform::MsgIcon::Exclamation);
        QCOMPARE(asked[0].buttons, kl::platform::MsgButtons::Ok);
        // The message must be owned by the form, so it is raised over Form2 rather than with no
        // parent.
        QCOMPARE(m_test->boxes.owners[0], &f);
    }

    // The key message names the field the key was typed in.
    void everyBoxNamesItsField_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("fieldLine");
        // These field lines omit the two trailing ideographic spaces; everyBoxNamesItsField
        // appends them before comparing.
        QTest::newRow("Text18") << u"Text18"_s << u"・ 変更前後輪ホイールのオフセット量を入力して下さい。"_s;
        QTest::newRow("Text23") << u"Text23"_s << u"・ 変更後前輪ホイールのオフセット量を入力して下さい。"_s;
        QTest::newRow("Text28") << u"Text28"_s << u"・ 変更後後輪ホイールのオフセット量を入力して下さい。"_s;
        QTest::newRow("FL pull-in")
            << u"F2_FC_FL_Hikikomi_Old_TXT"_s
            << u"・ 変更前の前輪フェンダークリアランス / 左：引込量を入力して下さい。"_s;
        QTest::newRow("FR fore-aft")
            << u"F2_FC_FR_Zengo_Old_TXT"_s
            << u"・ 変更前の前輪フェンダークリアランス / 右：前後空間量を入力して下さい。"_s;
        QTest::newRow("RL upper")
            << u"F2_FC_RL_Joubu_Old_TXT"_s
            << u"・ 変更前の後輪フェンダークリアランス / 左：上部空間量を入力して下さい。"_s;
    }

    void everyBoxNamesItsField() {
        QFETCH(QString, box);
        QFETCH(QString, fieldLine);
        Form2& f = window();
        QVERIFY(showActive(f));
        TextBox& t = f.control<TextBox>(box);
        t.setFocus();
        // Minus is refused in every box, so one press is enough to raise the key message naming
        // the field.
        QTest::keyClick(&t, Qt::Key_Minus);
        QCOMPARE(m_test->boxes.asked.size(), 1u);
        QCOMPARE(m_test->boxes.asked[0].text, kKeyMessageStart + fieldLine + u"\u3000\u3000"_s);
    }

    void menuAccessKeysOpenTheirMenus_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("menu");
        QTest::newRow("Alt+F") << Qt::Key_F << u"mnuFile"_s;
        QTest::newRow("Alt+S") << Qt::Key_S << u"mnuSetting"_s;
        QTest::newRow("Alt+H") << Qt::Key_H << u"mnuHelp"_s;
    }

    // From a typed box the menus' access keys still open their menus, and the box keeps its text.
    void menuAccessKeysOpenTheirMenus() {
        QFETCH(Qt::Key, key);
        QFETCH(QString, menu);
        Form2& f = window();
        QVERIFY(showActive(f));
        TextBox& t = f.control<TextBox>(u"F2_FC_FL_Joubu_Old_TXT"_s);
        t.setFocus();
        QTest::keyClicks(&t, u"12"_s);
        // Alt with a letter types nothing and raises no message, as the Alt rows of keysAndPastes
        // show, so the menu bar gets the access key.
        QTest::keyClick(&t, key, Qt::AltModifier);
        auto& opened = f.control<QMenu>(menu);
        // QTRY_VERIFY polls until the menu is visible or the wait times out, so a menu that opens
        // after the key event still passes.
        QTRY_VERIFY(opened.isVisible());
        QCOMPARE(need<QMenuBar>(f, u"menuBar"_s).activeAction(), opened.menuAction());
        opened.close();
        QCOMPARE(t.Text(), u"12"_s);
        QVERIFY(m_test->boxes.asked.empty());
    }

    // "±" locks its box: digits pass the filter but the box keeps its "0"; other keys still warn.
    void aLockedBoxTakesNoTyping() {
        Form2& f = window();
        QVERIFY(showActive(f));
        // Selecting index 2 of Combo1 is what the comment above calls "±", which fixes Text13 at
        // "0".
        f.control<kl::ComboBox>(u"Combo1"_s).setListIndex(2);
        TextBox& t = f.control<TextBox>(u"Text13"_s);
        t.setFocus();
        QTest::keyClicks(&t, u"7"_s);
        // The 7 passes the digit filter, so no message is raised, yet the locked box still shows
        // "0".
        QCOMPARE(t.Text(), u"0"_s);
        QVERIFY(m_test->boxes.asked.empty());
        QTest::keyClicks(&t, u"x"_s);
        QCOMPARE(m_test->boxes.asked.size(), 1u);
    }

    void selectTextSelectsTheWholeText() {
        Form2& f = window();
        QVERIFY(showActive(f));
        TextBox& t = f.control<TextBox>(u"Text23"_s);
        // On an empty, unfocused box SelectText leaves no selection and the text stays empty.
        Form2::SelectText(t);
        QVERIFY(!t.hasSelectedText());
        QCOMPARE(t.Text(), QString());
        t.setText(u"45"_s);
        t.setFocus();
        // With "45" in the focused box, SelectText selects all of it, so typing 7 replaces the
        // whole text and leaves "7".
        Form2::SelectText(t);
        QCOMPARE(t.selectedText(), u"45"_s);
        QTest::keyClicks(&t, u"7"_s);
        QCOMPARE(t.Text(), u"7"_s);
    }
};

// QTEST_MAIN creates the application and runs each private slot, feeding it every row of its _data
// function. The .moc include is needed because this Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(Form2EntryChecksTest)
#include "Form2EntryChecksTest.moc"
