/*
 * Checks Form2's layout and behaviour against a fixed description of the window. The description
 * covers each control's class, container, place and size in twips, font, caption and tool tip,
 * plus list contents, the fresh and shown states, tab order, Enter, menus, the status bar and the
 * window frame. Most tests fetch the window through the app context, read controls by object name
 * and compare values. A few show the window and grab its pixels to compare how it is painted. The
 * helpers in the anonymous namespace feed the data tables and gather values for comparison.
 */
#include <memory>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "Form2Testing.h"
#include "forms/ImageBox.h"
#include "support/FrameChecks.h"
#include "support/WindowKeys.h"
#include "support/WindowTest.h"

using namespace Qt::Literals::StringLiterals;
using kl::CheckBox;
using kl::ComboBox;
using kl::Form2;
using kl::TextBox;
using namespace kl::testing;

namespace {

// Collects every item text of a list in order, so whole lists can be compared at once, including
// against a reference list or a reloaded window.
QStringList listItems(const ComboBox& list) {
    QStringList items;
    for (int i = 0; i < list.count(); ++i) {
        items.append(list.itemText(i));
    }
    return items;
}

// Adds one row of the window's control table. A width or height of -1 is the control's own (a caption's or
// a picture's); `mayMoveLeft` marks a wheel frame's caption, which moves left rather than run under its
// input.
void row(const QString& name, const QString& kind, const QString& container, QRect twipRect, double points,
         bool bold, const QString& text, const QString& toolTip, bool mayMoveLeft) {
    // The row takes the control's name, so a failing row in the test output names its control
    // directly.
    QTest::newRow(qPrintable(name)) << name << kind << container << twipRect << points << bold << text
                                    << toolTip << mayMoveLeft;
}

// Lists the files in the system temp folder whose names start with ~rs; comparing the list before
// and after a load shows whether loading left such files behind.
QStringList tempPictureFiles() {
    return QDir(QDir::tempPath()).entryList({u"~rs*"_s}, QDir::Files);
}

} // namespace

// Builds on LayoutTest, whose WindowTest init and cleanup set up and tear down each test's
// context.
class Form2LayoutTest : public LayoutTest {
    Q_OBJECT

private:
    // Set in init from the context the base test has just created and cleared in cleanup, so each
    // test only reaches its own context.
    kl::AppContext* m_ctx = nullptr;

    Form2& window() { return m_ctx->forms().get<Form2>(); }

private Q_SLOTS:
    void init() {
        WindowTest::init();
        m_ctx = m_test->ctx.get();
    }

    void cleanup() {
        WindowTest::cleanup();
        m_ctx = nullptr;
    }

    // The whole window, control by control, in twips inside each control's container.
    void controlTable_data() {
        // row() streams its values in exactly this column order, so the columns and that helper
        // must change together.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("twipRect");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<bool>("mayMoveLeft");
        // The top frames' titles are runs of spaces: they leave a gap in the frame's top edge for
        // a heading picture laid over it, which headingsLieInTheGapOfTheirFrame checks.
        row(u"Frame1_Main"_s, u"Frame"_s, u"client"_s, QRect(100, 10, 8950, 3930), 11.25, true,
            QString(21, u' '), QString(), false);
        row(u"Frame2_Main"_s, u"Frame"_s, u"client"_s, QRect(100, 4020, 8950, 3500), 11.25, true,
            QString(21, u' '), QString(), false);
        row(u"Frame5"_s, u"Frame"_s, u"client"_s, QRect(9240, 10, 2540, 7500), 11.25, true, QString(6, u' '),
            QString(), false);
        // Image boxes have no font (points 0) and keep their picture's size (-1, -1), so only
        // their place and container are checked.
        row(u"Image9"_s, u"ImageBox"_s, u"Frame1_Main"_s, QRect(150, 0, -1, -1), 0, false, QString(),
            QString(), false);
        row(u"Image10"_s, u"ImageBox"_s, u"Frame2_Main"_s, QRect(150, 0, -1, -1), 0, false, QString(),
            QString(), false);
        row(u"Frame1"_s, u"Frame"_s, u"Frame1_Main"_s, QRect(300, 350, 4100, 2120), 11.25, false,
            QString(14, u' '), QString(), false);
        row(u"Frame2"_s, u"Frame"_s, u"Frame1_Main"_s, QRect(4550, 350, 4100, 2120), 11.25, false,
            QString(18, u' '), QString(), false);
        row(u"Frame3"_s, u"Frame"_s, u"Frame2_Main"_s, QRect(300, 380, 4100, 2150), 12, false,
            QString(14, u' '), QString(), false);
        row(u"Frame4"_s, u"Frame"_s, u"Frame2_Main"_s, QRect(4550, 380, 4100, 2150), 11.25, false,
            QString(18, u' '), QString(), false);
        row(u"Frame7"_s, u"Frame"_s, u"Frame1_Main"_s, QRect(300, 2540, 4100, 1280), 9, false,
            u"前輪フェンダークリアランス（mm）"_s, QString(), false);
        row(u"Frame6"_s, u"Frame"_s, u"Frame1_Main"_s, QRect(4550, 2540, 4100, 1280), 9, false,
            u"後輪フェンダークリアランス（mm）"_s, QString(), false);
        row(u"Image6"_s, u"ImageBox"_s, u"Frame1"_s, QRect(150, 20, -1, -1), 0, false, QString(), QString(),
            false);
        // Captions marked mayMoveLeft need only end left of the input column at 2100 twips, so a
        // wider caption may start further left than its table x.
        row(u"Label1"_s, u"Label"_s, u"Frame1"_s, QRect(525, 405, -1, -1), 9, false,
            u"ホイールリム径（inch）"_s, QString(), true);
        row(u"Label6"_s, u"Label"_s, u"Frame1"_s, QRect(530, 720, -1, -1), 9, false,
            u"ホイールリム幅（inch）"_s, QString(), true);
        row(u"Label25"_s, u"Label"_s, u"Frame1"_s, QRect(360, 1035, -1, -1), 9, false,
            u"ホイールオフセット（mm）"_s, QString(), true);
        row(u"Label3"_s, u"Label"_s, u"Frame1"_s, QRect(200, 1410, -1, -1), 9, false,
            u"タイヤ断面幅サイズ（mm）"_s, QString(), true);
        row(u"Label4"_s, u"Label"_s, u"Frame1"_s, QRect(810, 1725, -1, -1), 9, false, u"タイヤ扁平率（%）"_s,
            QString(), true);
        row(u"Combo11"_s, u"ComboBox"_s, u"Frame1"_s, QRect(2100, 350, 1700, 300), 9, true, QString(),
            u"変更前の前輪ホイールリム径を選択して下さい"_s, false);
        row(u"Combo12"_s, u"ComboBox"_s, u"Frame1"_s, QRect(2100, 665, 1700, 300), 9, true, QString(),
            u"変更前の前輪ホイールリム幅を選択して下さい"_s, false);
        row(u"Combo1"_s, u"ComboBox"_s, u"Frame1"_s, QRect(2100, 980, 550, 300), 9, true, QString(),
            u"変更前の前輪ホイールオフセット方向を選択して下さい"_s, false);
        row(u"Text13"_s, u"TextBox"_s, u"Frame1"_s, QRect(2730, 980, 1070, 300), 9, true, QString(),
            u"変更前の前輪ホイールオフセット量を直接入力して下さい"_s, false);
        row(u"Combo14"_s, u"ComboBox"_s, u"Frame1"_s, QRect(2100, 1355, 1700, 300), 9, true, QString(),
            u"変更前の前輪タイヤ断面幅サイズを選択して下さい"_s, false);
        row(u"Combo15"_s, u"ComboBox"_s, u"Frame1"_s, QRect(2100, 1670, 1700, 300), 9, true, QString(),
            u"変更前の前輪タイヤ扁平率を選択して下さい"_s, false);
        row(u"Image7"_s, u"ImageBox"_s, u"Frame2"_s, QRect(150, 20, -1, -1), 0, false, QString(), QString(),
            false);
        row(u"Label5"_s, u"Label"_s, u"Frame2"_s, QRect(530, 405, -1, -1), 9, false,
            u"ホイールリム径（inch）"_s, QString(), true);
        row(u"Label9"_s, u"Label"_s, u"Frame2"_s, QRect(530, 720, -1, -1), 9, false,
            u"ホイールリム幅（inch）"_s, QString(), true);
        row(u"Label14"_s, u"Label"_s, u"Frame2"_s, QRect(360, 1035, -1, -1), 9, false,
            u"ホイールオフセット（mm）"_s, QString(), true);
        row(u"Label7"_s, u"Label"_s, u"Frame2"_s, QRect(200, 1410, -1, -1), 9, false,
            u"タイヤ断面幅サイズ（mm）"_s, QString(), true);
        row(u"Label8"_s, u"Label"_s, u"Frame2"_s, QRect(810, 1725, -1, -1), 9, false, u"タイヤ扁平率（%）"_s,
            QString(), true);
        row(u"Combo16"_s, u"ComboBox"_s, u"Frame2"_s, QRect(2100, 350, 1700, 300), 9, true, QString(),
            u"変更前の後輪ホイールリム径を選択して下さい"_s, false);
        row(u"Combo17"_s, u"ComboBox"_s, u"Frame2"_s, QRect(2100, 665, 1700, 300), 9, true, QString(),
            u"変更前の後輪ホイールリム幅を選択して下さい"_s, false);
        row(u"Combo2"_s, u"ComboBox"_s, u"Frame2"_s, QRect(2100, 980, 550, 300), 9, true, QString(),
            u"変更前の後輪ホイールオフセット方向を選択して下さい"_s, false);
        row(u"Text18"_s, u"TextBox"_s, u"Frame2"_s, QRect(2730, 980, 1070, 300), 9, true, QString(),
            u"変更前の後輪ホイールオフセット量を直接入力して下さい"_s, false);
        row(u"Combo19"_s, u"ComboBox"_s, u"Frame2"_s, QRect(2100, 1355, 1700, 300), 9, true, QString(),
            u"変更前の後輪タイヤ断面幅サイズを選択して下さい"_s, false);
        row(u"Combo20"_s, u"ComboBox"_s, u"Frame2"_s, QRect(2100, 1670, 1700, 300), 9, true, QString(),
            u"変更前の後輪タイヤ扁平率を選択して下さい"_s, false);
        // The check box takes its caption's width, but its height of 255 twips is fixed and
        // compared.
        row(u"Check1"_s, u"CheckBox"_s, u"Frame2"_s, QRect(1300, 0, -1, 255), 9, false,
            u"前輪ホイールと同じ"_s,
            u"後輪に装着するホイールが前輪と全く同じ場合はチェックして下さい。 入力が省略でき便利です。"_s,
            false);
        row(u"Image5"_s, u"ImageBox"_s, u"Frame3"_s, QRect(150, 20, -1, -1), 0, false, QString(), QString(),
            false);
        row(u"Label11"_s, u"Label"_s, u"Frame3"_s, QRect(530, 405, -1, -1), 9, false,
            u"ホイールリム径（inch）"_s, QString(), true);
        row(u"Label19"_s, u"Label"_s, u"Frame3"_s, QRect(530, 720, -1, -1), 9, false,
            u"ホイールリム幅（inch）"_s, QString(), true);
        row(u"Label20"_s, u"Label"_s, u"Frame3"_s, QRect(360, 1035, -1, -1), 9, false,
            u"ホイールオフセット（mm）"_s, QString(), true);
        row(u"Label12"_s, u"Label"_s, u"Frame3"_s, QRect(200, 1410, -1, -1), 9, false,
            u"タイヤ断面幅サイズ（mm）"_s, QString(), true);
        row(u"Label15"_s, u"Label"_s, u"Frame3"_s, QRect(810, 1725, -1, -1), 9, false, u"タイヤ扁平率（%）"_s,
            QString(), true);
        row(u"Combo21"_s, u"ComboBox"_s, u"Frame3"_s, QRect(2100, 350, 1700, 300), 9, true, QString(),
            u"変更後の前輪ホイールリム径を選択して下さい"_s, false);
        row(u"Combo22"_s, u"ComboBox"_s, u"Frame3"_s, QRect(2100, 665, 1700, 300), 9, true, QString(),
            u"変更後の前輪ホイールリム幅を選択して下さい"_s, false);
        row(u"Combo3"_s, u"ComboBox"_s, u"Frame3"_s, QRect(2100, 980, 550, 300), 9, true, QString(),
            u"変更後の前輪ホイールオフセット方向を選択して下さい"_s, false);
        row(u"Text23"_s, u"TextBox"_s, u"Frame3"_s, QRect(2730, 980, 1070, 300), 9, true, QString(),
            u"変更後の前輪ホイールオフセット量を直接入力して下さい"_s, false);
        row(u"Combo24"_s, u"ComboBox"_s, u"Frame3"_s, QRect(2100, 1355, 1700, 300), 9, true, QString(),
            u"変更後の前輪タイヤ断面幅サイズを選択して下さい"_s, false);
        row(u"Combo25"_s, u"ComboBox"_s, u"Frame3"_s, QRect(2100, 1670, 1700, 300), 9, true, QString(),
            u"変更後の前輪タイヤ扁平率を選択して下さい"_s, false);
        row(u"Image8"_s, u"ImageBox"_s, u"Frame4"_s, QRect(150, 20, -1, -1), 0, false, QString(), QString(),
            false);
        row(u"Label2"_s, u"Label"_s, u"Frame4"_s, QRect(530, 405, -1, -1), 9, false,
            u"ホイールリム径（inch）"_s, QString(), true);
        row(u"Label16"_s, u"Label"_s, u"Frame4"_s, QRect(530, 720, -1, -1), 9, false,
            u"ホイールリム幅（inch）"_s, QString(), true);
        row(u"Label17"_s, u"Label"_s, u"Frame4"_s, QRect(360, 1035, -1, -1), 9, false,
            u"ホイールオフセット（mm）"_s, QString(), true);
        row(u"Label10"_s, u"Label"_s, u"Frame4"_s, QRect(200, 1410, -1, -1), 9, false,
            u"タイヤ断面幅サイズ（mm）"_s, QString(), true);
        row(u"LabelS8"_s, u"Label"_s, u"Frame4"_s, QRect(810, 1725, -1, -1), 9, false, u"タイヤ扁平率（%）"_s,
            QString(), true);
        row(u"Combo26"_s, u"ComboBox"_s, u"Frame4"_s, QRect(2100, 350, 1700, 300), 9, true, QString(),
            u"変更後の後輪ホイールリム径を選択して下さい"_s, false);
        row(u"Combo27"_s, u"ComboBox"_s, u"Frame4"_s, QRect(2100, 665, 1700, 300), 9, true, QString(),
            u"変更後の後輪ホイールリム幅を選択して下さい"_s, false);
        row(u"Combo4"_s, u"ComboBox"_s, u"Frame4"_s, QRect(2100, 980, 550, 300), 9, true, QString(),
            u"変更後の後輪ホイールオフセット方向を選択して下さい"_s, false);
        row(u"Text28"_s, u"TextBox"_s, u"Frame4"_s, QRect(2730, 980, 1070, 300), 9, true, QString(),
            u"変更後の後輪ホイールオフセット量を直接入力して下さい"_s, false);
        row(u"Combo29"_s, u"ComboBox"_s, u"Frame4"_s, QRect(2100, 1355, 1700, 300), 9, true, QString(),
            u"変更後の後輪タイヤ断面幅サイズを選択して下さい"_s, false);
        row(u"Combo30"_s, u"ComboBox"_s, u"Frame4"_s, QRect(2100, 1670, 1700, 300), 9, true, QString(),
            u"変更後の後輪タイヤ扁平率を選択して下さい"_s, false);
        row(u"Check2"_s, u"CheckBox"_s, u"Frame4"_s, QRect(1300, 0, -1, 255), 9, false,
            u"前輪ホイールと同じ"_s,
            u"後輪に装着するホイールが前輪と全く同じ場合はチェックして下さい。 入力が省略でき便利です。"_s,
            false);
        row(u"Label21"_s, u"Label"_s, u"Frame7"_s, QRect(340, 320, -1, -1), 9, false, u"左 ： 引込"_s,
            QString(), false);
        row(u"Label31"_s, u"Label"_s, u"Frame7"_s, QRect(745, 635, -1, -1), 9, false, u"上部"_s, QString(),
            false);
        row(u"Label30"_s, u"Label"_s, u"Frame7"_s, QRect(745, 950, -1, -1), 9, false, u"前後"_s, QString(),
            false);
        row(u"F2_FC_FL_Hikikomi_Old_TXT"_s, u"TextBox"_s, u"Frame7"_s, QRect(1135, 260, 800, 300), 9, true,
            QString(), u"変更前の前輪左フェンダークリアランス引込量を直接入力して下さい"_s, false);
        row(u"F2_FC_FL_Joubu_Old_TXT"_s, u"TextBox"_s, u"Frame7"_s, QRect(1135, 575, 800, 300), 9, true,
            QString(), u"変更前の前輪左フェンダークリアランス上部量を直接入力して下さい"_s, false);
        row(u"F2_FC_FL_Zengo_Old_TXT"_s, u"TextBox"_s, u"Frame7"_s, QRect(1135, 890, 800, 300), 9, true,
            QString(), u"変更前の前輪左フェンダークリアランス前後量を直接入力して下さい"_s, false);
        row(u"Label26"_s, u"Label"_s, u"Frame7"_s, QRect(2205, 320, -1, -1), 9, false, u"右 ： 引込"_s,
            QString(), false);
        row(u"Label29"_s, u"Label"_s, u"Frame7"_s, QRect(2610, 635, -1, -1), 9, false, u"上部"_s, QString(),
            false);
        row(u"Label28"_s, u"Label"_s, u"Frame7"_s, QRect(2610, 950, -1, -1), 9, false, u"前後"_s, QString(),
            false);
        row(u"F2_FC_FR_Hikikomi_Old_TXT"_s, u"TextBox"_s, u"Frame7"_s, QRect(3000, 260, 800, 300), 9, true,
            QString(), u"変更前の前輪右フェンダークリアランス引込量を直接入力して下さい"_s, false);
        row(u"F2_FC_FR_Joubu_Old_TXT"_s, u"TextBox"_s, u"Frame7"_s, QRect(3000, 575, 800, 300), 9, true,
            QString(), u"変更前の前輪右フェンダークリアランス上部量を直接入力して下さい"_s, false);
        row(u"F2_FC_FR_Zengo_Old_TXT"_s, u"TextBox"_s, u"Frame7"_s, QRect(3000, 890, 800, 300), 9, true,
            QString(), u"変更前の前輪右フェンダークリアランス前後量を直接入力して下さい"_s, false);
        row(u"Label27"_s, u"Label"_s, u"Frame6"_s, QRect(340, 320, -1, -1), 9, false, u"左 ： 引込"_s,
            QString(), false);
        row(u"Label13"_s, u"Label"_s, u"Frame6"_s, QRect(745, 635, -1, -1), 9, false, u"上部"_s, QString(),
            false);
        row(u"Label18"_s, u"Label"_s, u"Frame6"_s, QRect(745, 950, -1, -1), 9, false, u"前後"_s, QString(),
            false);
        row(u"F2_FC_RL_Hikikomi_Old_TXT"_s, u"TextBox"_s, u"Frame6"_s, QRect(1135, 260, 800, 300), 9, true,
            QString(), u"変更前の後輪左フェンダークリアランス引込量を直接入力して下さい"_s, false);
        row(u"F2_FC_RL_Joubu_Old_TXT"_s, u"TextBox"_s, u"Frame6"_s, QRect(1135, 575, 800, 300), 9, true,
            QString(), u"変更前の後輪左フェンダークリアランス上部量を直接入力して下さい"_s, false);
        row(u"F2_FC_RL_Zengo_Old_TXT"_s, u"TextBox"_s, u"Frame6"_s, QRect(1135, 890, 800, 300), 9, true,
            QString(), u"変更前の後輪左フェンダークリアランス前後量を直接入力して下さい"_s, false);
        row(u"Label24"_s, u"Label"_s, u"Frame6"_s, QRect(2205, 320, -1, -1), 9, false, u"右 ： 引込"_s,
            QString(), false);
        row(u"Label22"_s, u"Label"_s, u"Frame6"_s, QRect(2610, 635, -1, -1), 9, false, u"上部"_s, QString(),
            false);
        row(u"Label23"_s, u"Label"_s, u"Frame6"_s, QRect(2610, 950, -1, -1), 9, false, u"前後"_s, QString(),
            false);
        row(u"F2_FC_RR_Hikikomi_Old_TXT"_s, u"TextBox"_s, u"Frame6"_s, QRect(3000, 260, 800, 300), 9, true,
            QString(), u"変更前の後輪右フェンダークリアランス引込量を直接入力して下さい"_s, false);
        row(u"F2_FC_RR_Joubu_Old_TXT"_s, u"TextBox"_s, u"Frame6"_s, QRect(3000, 575, 800, 300), 9, true,
            QString(), u"変更前の後輪右フェンダークリアランス上部量を直接入力して下さい"_s, false);
        row(u"F2_FC_RR_Zengo_Old_TXT"_s, u"TextBox"_s, u"Frame6"_s, QRect(3000, 890, 800, 300), 9, true,
            QString(), u"変更前の後輪右フェンダークリアランス前後量を直接入力して下さい"_s, false);
        row(u"Command1"_s, u"CommandButton"_s, u"Frame2_Main"_s, QRect(7150, 2790, 1500, 450), 11.25, true,
            u"O K"_s, QString(), false);
        row(u"Command2"_s, u"CommandButton"_s, u"Frame2_Main"_s, QRect(5400, 2700, 1500, 250), 9.75, false,
            u"データクリア"_s, QString(), false);
        row(u"Command3"_s, u"CommandButton"_s, u"Frame2_Main"_s, QRect(5400, 3050, 1500, 250), 9.75, false,
            u"トップメニュー"_s, QString(), false);
        row(u"Image4"_s, u"ImageBox"_s, u"Frame2_Main"_s, QRect(270, 2800, -1, -1), 0, false, QString(),
            QString(), false);
        row(u"Image11"_s, u"ImageBox"_s, u"Frame5"_s, QRect(150, 0, -1, -1), 0, false, QString(), QString(),
            false);
        // The help panel starts with this prompt as its caption; freshWindowIsEmpty expects the
        // same text.
        row(u"Label_Kaisetsu"_s, u"Label"_s, u"Frame5"_s, QRect(105, 360, 2340, 6675), 9, false,
            u"項目の選択またはクリックすることによって、ここに解説が自動的に表示されます。"_s, QString(),
            false);
        row(u"Image13"_s, u"ImageBox"_s, u"Frame5"_s, QRect(130, 2500, 2280, 2865), 0, false, QString(),
            QString(), false);
        row(u"Image12"_s, u"ImageBox"_s, u"Frame5"_s, QRect(107, 5400, 2325, 375), 0, false, QString(),
            QString(), false);
        row(u"Image3"_s, u"ImageBox"_s, u"Frame5"_s, QRect(130, 6200, 2250, 525), 0, false, QString(),
            QString(), false);
        row(u"Image2"_s, u"ImageBox"_s, u"Frame5"_s, QRect(210, 7050, 2085, 375), 0, false, QString(),
            QString(), false);
    }

    // Fetches the control by name and checks it against its row. The class name must equal the
    // exact kl:: class, so a subclass or a plain Qt widget fails here.
    void controlTable() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, container);
        QFETCH(QRect, twipRect);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        QFETCH(bool, mayMoveLeft);
        Form2& f = window();
        QWidget& w = need<QWidget>(f, name);
        QCOMPARE(QString::fromLatin1(w.metaObject()->className()), u"kl::"_s + kind);
        QVERIFY(w.parentWidget() != nullptr);
        QCOMPARE(w.parentWidget()->objectName(), container);
        // The top is always exact; only the left may vary, and only for captions allowed to move
        // left.
        QCOMPARE(w.y(), kl::twips(twipRect.top()));
        if (mayMoveLeft) {
            QVERIFY(w.x() <= kl::twips(twipRect.left()));
            QVERIFY(w.x() >= 0);
            // For example, a caption with table x 525 passes at any x from 0 to twips(525), as
            // long as its right edge stays left of twips(2100), where the lists begin.
            QVERIFY2(w.geometry().right() < kl::twips(2100),
                     qPrintable(QString::number(w.geometry().right())));
        } else {
            QCOMPARE(w.x(), kl::twips(twipRect.left()));
        }
        // A width of -1 is not compared directly: a caption must instead be at least as wide as
        // its size hint, while an image box's picture width is left unchecked.
        if (twipRect.width() >= 0) {
            QCOMPARE(w.width(), kl::twips(twipRect.width()));
        } else if (kind != u"ImageBox") {
            // Sized to its caption: nothing of it is cut off.
            QVERIFY(w.width() >= w.sizeHint().width());
        }
        // A height of -1 is not compared, so captions and pictures keep whatever height they take.
        if (twipRect.height() >= 0) {
            QCOMPARE(w.height(), kl::twips(twipRect.height()));
        }
        // Points of 0 mark image boxes, whose font is not checked.
        if (points > 0) {
            QCOMPARE(w.font().family(), u"MS UI Gothic"_s);
            QCOMPARE(w.font().pointSizeF(), points);
            QCOMPARE(w.font().bold(), bold);
        }
        QCOMPARE(w.toolTip(), toolTip);
        // The first cast that succeeds decides which checks run; a Label's caption must match, its
        // text must be black and it must not fill its own background.
        if (auto* label = qobject_cast<kl::Label*>(&w)) {
            QCOMPARE(label->Caption(), text);
            QCOMPARE(label->ForeColor(), std::optional<kl::Rgb>(kl::Rgb{0, 0, 0}));
            QVERIFY(!label->autoFillBackground());
        } else if (auto* button = qobject_cast<QAbstractButton*>(&w)) {
            QCOMPARE(button->text(), text);
        } else if (auto* frame = qobject_cast<kl::Frame*>(&w)) {
            QCOMPARE(frame->title(), text);
        } else if (auto* box = qobject_cast<TextBox*>(&w)) {
            // Every typed box in the table starts empty, takes at most 4 characters, centres its
            // text, has the input method off and shows the window colour.
            QCOMPARE(box->Text(), QString());
            QCOMPARE(box->MaxLength(), 4);
            QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            QVERIFY(box->InputMethodDisabled());
            QVERIFY(!box->testAttribute(Qt::WA_InputMethodEnabled));
            QCOMPARE(backOf(*box), windowColour());
            // In the window's colours a control shares its window's palette: one of its own for every
            // field of every window opened would cost memory that Qt never gives back.
            QVERIFY(!box->testAttribute(Qt::WA_SetPalette));
        } else if (auto* list = qobject_cast<ComboBox*>(&w)) {
            // Lists are not editable and show the window colour both in the field and on the
            // button face.
            QVERIFY(!list->isEditable());
            QCOMPARE(backOf(*list), windowColour());
            QCOMPARE(list->palette().color(QPalette::Button), windowColour());
            QVERIFY(!list->testAttribute(Qt::WA_SetPalette));
        }
    }

    void listsLookAsInTheirOwnColour_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QColor>("back");
        // Unticked, Combo11 keeps the window's palette; with Check1 ticked, the rear list Combo16
        // is greyed and carries a palette of its own, as the WA_SetPalette check below expects.
        QTest::newRow("window colour") << u"Combo11"_s << false << windowColour();
        QTest::newRow("greyed, same as front") << u"Combo16"_s << true << QColor(190, 190, 190);
    }

    // A list is painted as one given its colour for field and face on its own, whether it keeps a palette
    // of its own or not.
    void listsLookAsInTheirOwnColour() {
        QFETCH(QString, list);
        QFETCH(bool, ticked);
        QFETCH(QColor, back);
        Form2& f = window();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // Check1 is set before the list is inspected, since ticking it is what gives the rear list
        // its grey palette.
        f.control<CheckBox>(u"Check1"_s).setValue(ticked ? 1 : 0);
        auto& shown = f.control<ComboBox>(list);
        QCOMPARE(shown.testAttribute(Qt::WA_SetPalette), ticked);

        // A list of the program's own kind, since the program's style gives those their flat face.
        ComboBox reference(shown.parentWidget(), u"reference"_s);
        // The reference copies the shown list's font, geometry, enabled state and items, so a
        // pixel difference can only come from how the colour is applied.
        reference.setFont(shown.font());
        reference.setGeometry(shown.geometry());
        reference.setEnabled(shown.isEnabled());
        reference.addItems(listItems(shown));
        // Adding items to an empty list selects the first one, so the index is reset to -1 to
        // leave the field blank, as the shown list's is.
        reference.setCurrentIndex(-1);
        QPalette own = reference.palette();
        own.setColor(QPalette::Base, back);
        own.setColor(QPalette::Button, back);
        // Base colours the field and Button the face; both are set on the reference's own palette,
        // the case the shown list must look like.
        reference.setPalette(own);
        reference.show();
        const QImage expected = reference.grab().toImage();
        // The reference is shown for the grab and hidden straight after, so it does not cover the
        // list it shares a place with.
        reference.hide();
        QCOMPARE(shown.grab().toImage(), expected);
    }

    // Counts the distinct named widgets inside the client area and expects the total of the
    // control table.
    void everyControlIsInTheTable() {
        QSet<QString> named;
        for (QWidget* w : window().client().findChildren<QWidget*>()) {
            // Status bar panels and Qt's internal qt_ children carry names too, but are not part
            // of the control table.
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(u"sbStatusBar"_s) &&
                !w->objectName().startsWith(u"qt_"_s)) {
                named.insert(w->objectName());
            }
        }
        // 9 frames, 12 pictures, 33 captions, 36 inputs, 2 check boxes, 3 buttons.
        QCOMPARE(named.size(), 95);
    }

    void listsHoldTheirItems_data() {
        QTest::addColumn<QStringList>("lists");
        QTest::addColumn<QStringList>("items");

        // Each row names four lists that must hold the same items: the before and after, front and
        // rear copies of one field.
        QTest::newRow("offset direction") << QStringList{u"Combo1"_s, u"Combo2"_s, u"Combo3"_s, u"Combo4"_s}
                                          << QStringList{u"\uFF0B"_s, u"\uFF0D"_s, u"\u00B1"_s};
        // Rim diameters jump from 10 to 12 with no 11; a list holding 11 would fail the exact
        // comparison.
        QTest::newRow("rim diameter, no 11")
            << QStringList{u"Combo11"_s, u"Combo16"_s, u"Combo21"_s, u"Combo26"_s}
            << QStringList{u"10"_s, u"12"_s, u"13"_s, u"14"_s, u"15"_s,
                           u"16"_s, u"17"_s, u"18"_s, u"19"_s, u"20"_s};
        QTest::newRow("rim width, halves")
            << QStringList{u"Combo12"_s, u"Combo17"_s, u"Combo22"_s, u"Combo27"_s}
            << QStringList{u"3"_s, u"3.5"_s, u"4"_s,  u"4.5"_s,  u"5"_s,  u"5.5"_s,
                           u"6"_s, u"6.5"_s, u"7"_s,  u"7.5"_s,  u"8"_s,  u"8.5"_s,
                           u"9"_s, u"9.5"_s, u"10"_s, u"10.5"_s, u"11"_s, u"11.5"_s};
        QTest::newRow("tyre width") << QStringList{u"Combo14"_s, u"Combo19"_s, u"Combo24"_s, u"Combo29"_s}
                                    << QStringList{u"135"_s, u"145"_s, u"155"_s, u"165"_s, u"175"_s, u"185"_s,
                                                   u"195"_s, u"205"_s, u"215"_s, u"225"_s, u"235"_s, u"245"_s,
                                                   u"255"_s, u"265"_s, u"275"_s, u"285"_s, u"295"_s};
        QTest::newRow("aspect ratio") << QStringList{u"Combo15"_s, u"Combo20"_s, u"Combo25"_s, u"Combo30"_s}
                                      << QStringList{u"30"_s, u"35"_s, u"40"_s, u"45"_s, u"50"_s, u"55"_s,
                                                     u"60"_s, u"65"_s, u"70"_s, u"75"_s, u"80"_s};
    }

    // Loading, unloading and loading again: the second window is built afresh, each item once.
    void listsHoldTheirItems() {
        QFETCH(QStringList, lists);
        QFETCH(QStringList, items);
        // The second pass fetches the window again after Unload and flushUnloads, so it checks a
        // newly built window; items added a second time would make the lists longer and fail.
        for (int load = 1; load <= 2; ++load) {
            Form2& f = window();
            for (const QString& name : lists) {
                QCOMPARE(listItems(f.control<ComboBox>(name)), items);
            }
            f.Unload();
            flushUnloads();
        }
    }

    // A fresh window: nothing chosen, nothing typed, nothing ticked or marked, the help panel at its start.
    void freshWindowIsEmpty() {
        Form2& f = window();
        // Every list starts with no item chosen (index -1), no text, and enabled.
        for (const QString& name : form2SizeLists() + form2DirectionLists()) {
            const ComboBox& list = f.control<ComboBox>(name);
            QCOMPARE(list.ListIndex(), -1);
            QVERIFY2(list.Text().isEmpty(), qPrintable(name));
            QVERIFY(list.isEnabled());
        }
        // Typed boxes start empty, unlocked and enabled.
        for (const QString& name : form2TypedBoxes()) {
            const TextBox& box = f.control<TextBox>(name);
            QVERIFY2(box.Text().isEmpty(), qPrintable(name));
            QVERIFY(!box.Locked());
            QVERIFY(box.isEnabled());
        }
        QCOMPARE(f.control<CheckBox>(u"Check1"_s).Value(), 0);
        QCOMPARE(f.control<CheckBox>(u"Check2"_s).Value(), 0);
        // Every action in the window, separators included, starts unchecked, enabled and visible.
        for (QAction* item : f.findChildren<QAction*>()) {
            QVERIFY2(!item->isChecked(), qPrintable(item->objectName()));
            QVERIFY2(item->isEnabled() && item->isVisible(), qPrintable(item->objectName()));
        }
        QCOMPARE(f.control<kl::Label>(u"Label_Kaisetsu"_s).Caption(),
                 u"項目の選択またはクリックすることによって、ここに解説が自動的に表示されます。"_s);
        // These three pictures start empty; once shown, the window fills two of them for its first
        // field.
        for (const QString& place : {u"Image3"_s, u"Image12"_s, u"Image13"_s}) {
            QVERIFY2(!f.control<kl::ImageBox>(place).hasPicture(), qPrintable(place));
        }
    }

    // Shown, the first field holds the focus and its help replaces the initial caption.
    void shownWindowHelpsWithTheFirstField() {
        Form2& f = window();
        // The window is shown and made active first, so that focus and the help that follows focus
        // take effect.
        QVERIFY(showActive(f));
        QCOMPARE(focusedName(), u"Combo11"_s);
        // The help for Combo11 begins with its heading line and a CR LF break before its text.
        QVERIFY(f.control<kl::Label>(u"Label_Kaisetsu"_s)
                    .Caption()
                    .startsWith(u"【ホイールリム径(inch)】\r\n変更前の前輪ホイールリム径を"_s));
        QVERIFY(f.control<kl::ImageBox>(u"Image12"_s).hasPicture());
        QVERIFY(f.control<kl::ImageBox>(u"Image13"_s).hasPicture());
        // Image3 stays empty for the first field, while the two others above are filled.
        QVERIFY(!f.control<kl::ImageBox>(u"Image3"_s).hasPicture());
    }

    void loadStepShowsTheFixedPictures() {
        // The temp-folder listing is taken before the window is first fetched, so files the load
        // creates would appear in the final comparison.
        const QStringList before = tempPictureFiles();
        Form2& f = window();
        // The nine fixed pictures are all set during loading, without the window ever being shown.
        for (const QString& place : {u"Image4"_s, u"Image2"_s, u"Image5"_s, u"Image6"_s, u"Image7"_s,
                                     u"Image8"_s, u"Image9"_s, u"Image10"_s, u"Image11"_s}) {
            QVERIFY2(f.control<kl::ImageBox>(place).hasPicture(), qPrintable(place));
        }
        // The two front frames share one heading, the two rear frames another.
        QCOMPARE(f.control<kl::ImageBox>(u"Image5"_s).Picture().toImage(),
                 f.control<kl::ImageBox>(u"Image6"_s).Picture().toImage());
        QCOMPARE(f.control<kl::ImageBox>(u"Image7"_s).Picture().toImage(),
                 f.control<kl::ImageBox>(u"Image8"_s).Picture().toImage());
        // The front and rear headings must differ, so one picture used for both would fail.
        QVERIFY(f.control<kl::ImageBox>(u"Image5"_s).Picture().toImage() !=
                f.control<kl::ImageBox>(u"Image7"_s).Picture().toImage());
        // The logo is stretched to its place.
        QVERIFY(f.control<kl::ImageBox>(u"Image2"_s).Stretch());
        QCOMPARE(tempPictureFiles(), before);
    }

    // Each heading picture lies wholly in the gap that its frame's blank caption leaves in the top edge.
    void headingsLieInTheGapOfTheirFrame_data() {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("heading");
        QTest::newRow("before the change") << u"Frame1_Main"_s << u"Image9"_s;
        QTest::newRow("after the change") << u"Frame2_Main"_s << u"Image10"_s;
        QTest::newRow("old front") << u"Frame1"_s << u"Image6"_s;
        QTest::newRow("old rear") << u"Frame2"_s << u"Image7"_s;
        QTest::newRow("new front") << u"Frame3"_s << u"Image5"_s;
        QTest::newRow("new rear") << u"Frame4"_s << u"Image8"_s;
        QTest::newRow("help panel") << u"Frame5"_s << u"Image11"_s;
    }
    void headingsLieInTheGapOfTheirFrame() {
        QFETCH(QString, frame);
        QFETCH(QString, heading);
        Form2& f = window();
        const auto& picture = f.control<kl::ImageBox>(heading);
        QVERIFY(picture.hasPicture());
        // An empty result from topEdgeAcross passes; any other text is shown as the failure
        // message.
        const QString across = topEdgeAcross(f.control<kl::Frame>(frame), picture);
        QVERIFY2(across.isEmpty(), qPrintable(across));
    }

    void typedBoxRefusesAFifthCharacter_data() {
        QTest::addColumn<QString>("box");
        QTest::newRow("offset") << u"Text13"_s;
        QTest::newRow("rear offset") << u"Text28"_s;
        QTest::newRow("clearance") << u"F2_FC_RR_Zengo_Old_TXT"_s;
    }

    void typedBoxRefusesAFifthCharacter() {
        QFETCH(QString, box);
        TextBox& t = window().control<TextBox>(box);
        // Five keys go to a box with MaxLength 4: 1, 2, . and 3 are accepted and the final 4 is
        // dropped, leaving 12.3. No message box may be raised for the refused key.
        QTest::keyClicks(&t, u"12.34"_s);
        QCOMPARE(t.Text(), u"12.3"_s);
        QVERIFY(m_test->boxes.asked.empty());
    }

    // Locking an offset box for "±" and unlocking it again must not switch the input method back on.
    void inputMethodStaysOffThroughLocking() {
        Form2& f = window();
        // Index 2, the third direction, locks the matching offset box Text23; index 0 unlocks it
        // again.
        f.control<ComboBox>(u"Combo3"_s).setListIndex(2);
        QVERIFY(f.control<TextBox>(u"Text23"_s).Locked());
        f.control<ComboBox>(u"Combo3"_s).setListIndex(0);
        QVERIFY(!f.control<TextBox>(u"Text23"_s).Locked());
        QVERIFY(!f.control<TextBox>(u"Text23"_s).testAttribute(Qt::WA_InputMethodEnabled));
    }

    void tabOrderWalksTheFieldsAndWraps() {
        // The list ends with Combo11 again, so the last Tab press checks that focus wraps from
        // Command3 back to the first field.
        const QStringList expected{
            u"Combo11"_s,
            u"Combo12"_s,
            u"Combo1"_s,
            u"Text13"_s,
            u"Combo14"_s,
            u"Combo15"_s,
            u"F2_FC_FL_Hikikomi_Old_TXT"_s,
            u"F2_FC_FL_Joubu_Old_TXT"_s,
            u"F2_FC_FL_Zengo_Old_TXT"_s,
            u"F2_FC_FR_Hikikomi_Old_TXT"_s,
            u"F2_FC_FR_Joubu_Old_TXT"_s,
            u"F2_FC_FR_Zengo_Old_TXT"_s,
            u"Check1"_s,
            u"Combo16"_s,
            u"Combo17"_s,
            u"Combo2"_s,
            u"Text18"_s,
            u"Combo19"_s,
            u"Combo20"_s,
            u"F2_FC_RL_Hikikomi_Old_TXT"_s,
            u"F2_FC_RL_Joubu_Old_TXT"_s,
            u"F2_FC_RL_Zengo_Old_TXT"_s,
            u"F2_FC_RR_Hikikomi_Old_TXT"_s,
            u"F2_FC_RR_Joubu_Old_TXT"_s,
            u"F2_FC_RR_Zengo_Old_TXT"_s,
            u"Combo21"_s,
            u"Combo22"_s,
            u"Combo3"_s,
            u"Text23"_s,
            u"Combo24"_s,
            u"Combo25"_s,
            u"Check2"_s,
            u"Combo26"_s,
            u"Combo27"_s,
            u"Combo4"_s,
            u"Text28"_s,
            u"Combo29"_s,
            u"Combo30"_s,
            u"Command1"_s,
            u"Command2"_s,
            u"Command3"_s,
            u"Combo11"_s,
        };
        Form2& f = window();
        QVERIFY(showActive(f));
        QCOMPARE(focusedName(), u"Combo11"_s);
        // This makes 41 presses, for indexes 1 to 41, and each must land exactly on the next name.
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(focusedName(), expected[i]);
        }
        // The 41 controls are all that Tab reaches.
        const QStringList chain = focusChain(QApplication::focusWidget());
        QCOMPARE(chain.size(), 41);
        QCOMPARE(chain, expected.first(41));
    }

    // Enter runs the analysis from a field, as from a dialog's default button; on another button it
    // presses that button instead. The analysis of an empty window only warns.
    void enterPressesOk_data() {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<int>("warnings");
        // From a list, a typed box, a check box or O K, Enter runs the analysis, which warns once
        // on the empty window; on Command2 it presses that button instead, which raises no
        // warning.
        QTest::newRow("list") << u"Combo11"_s << 1;
        QTest::newRow("typed box") << u"F2_FC_FL_Hikikomi_Old_TXT"_s << 1;
        QTest::newRow("check box") << u"Check2"_s << 1;
        QTest::newRow("O K itself") << u"Command1"_s << 1;
        QTest::newRow("data clear button") << u"Command2"_s << 0;
    }

    void enterPressesOk() {
        QFETCH(QString, focused);
        QFETCH(int, warnings);
        Form2& f = window();
        QVERIFY(showActive(f));
        QWidget& target = f.control<QWidget>(focused);
        target.setFocus();
        QTest::keyClick(&target, Qt::Key_Return);
        // Warnings are counted through the message boxes the test context records as asked.
        QCOMPARE(static_cast<int>(m_test->boxes.asked.size()), warnings);
        // The window stays loaded after Enter, whether the analysis warned or not.
        QCOMPARE(m_ctx->forms().loaded<Form2>(), &f);
    }

    void captionAndHelpFile() {
        // The program folder is set before the window is first fetched, since the help path
        // compared below starts with it.
        m_ctx->programFolder = u"/opt/kl"_s;
        Form2& f = window();
        QCOMPARE(f.windowTitle(), u"Kavor Lintep 2005 Zelmarovinth - 入力モード"_s);
        QCOMPARE(f.HelpFilePath, u"/opt/kl/Kavor Lintep 2005 HELP.chm"_s);
    }

    void menus_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("items");    // names, separators included
        QTest::addColumn<QStringList>("captions"); // "-" for a separator
        QTest::addColumn<QStringList>("shortcuts");
        // Each row's names, captions and shortcuts line up by index, with an empty shortcut where
        // an item has none and "-" as the caption of a separator.
        QTest::newRow("file") << u"mnuFile"_s << u"ﾌｧｲﾙ(&F)"_s
                              << QStringList{u"mnuFileOpen"_s,  u"mnuFileSave"_s,  u"mnuFileBar0"_s,
                                             u"mnuDataClear"_s, u"mnuFileClose"_s, u"mnuFileBar1"_s,
                                             u"mnuFilePrint"_s, u"mnuFileBar2"_s,  u"mnuFileExit"_s}
                              << QStringList{u"Input Data 読込み(&O)..."_s,
                                             u"現入力データ保存(&S)..."_s,
                                             u"-"_s,
                                             u"データクリア(&D)"_s,
                                             u"トップメニューへ戻る(&C)"_s,
                                             u"-"_s,
                                             u"印刷(&P)..."_s,
                                             u"-"_s,
                                             u"終了(&X)"_s}
                              << QStringList{u"Ctrl+O"_s, u"Ctrl+S"_s, {}, {}, {}, {}, u"Ctrl+P"_s, {}, {}};
        QTest::newRow("settings") << u"mnuSetting"_s << u"設定(&S)"_s
                                  << QStringList{u"mnuBeforeSameFront"_s, u"mnuAfterSameFront"_s}
                                  << QStringList{u"《変更前》 前輪ﾎｲｰﾙと同じ項目の有効/無効(&E)"_s,
                                                 u"【変更後】 前輪ﾎｲｰﾙと同じ項目の有効/無効(&F)"_s}
                                  << QStringList{{}, {}};
        QTest::newRow("help") << u"mnuHelp"_s << u"ﾍﾙﾌﾟ(&H)"_s
                              << QStringList{u"mnuHelpContents"_s, u"mnuCustomizing"_s,      u"mnuFileBar4"_s,
                                             u"mnuInformation"_s,  u"mnuUserRegistration"_s, u"mnuFileBar6"_s,
                                             u"mnuHelpAbout"_s}
                              << QStringList{u"Kavor Lintep 2005 ヘルプ(&H)"_s,
                                             u"ショップにてご利用のユーザー様へ(&U)"_s,
                                             u"-"_s,
                                             u"Tolvane製品のご案内(&I)"_s,
                                             u"ユーザー登録について(&R)"_s,
                                             u"-"_s,
                                             u"ﾊﾞｰｼﾞｮﾝ情報(&A)"_s}
                              << QStringList{u"F1"_s, {}, {}, {}, {}, {}, {}};
    }

    void menus() {
        QFETCH(QString, menu);
        QFETCH(QString, title);
        QFETCH(QStringList, items);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, shortcuts);
        Form2& f = window();
        auto* m = f.findChild<QMenu*>(menu);
        QVERIFY2(m != nullptr, qPrintable(menu));
        QCOMPARE(m->title(), title);
        const QList<QAction*> actions = m->actions();
        // The counts must match first, since the loop below indexes the actions by the items list.
        QCOMPARE(actions.size(), items.size());
        for (qsizetype i = 0; i < items.size(); ++i) {
            QCOMPARE(actions[i]->objectName(), items[i]);
            // For a separator only its name and separator flag are checked; caption and shortcut
            // are skipped.
            if (captions[i] == u"-") {
                QVERIFY(actions[i]->isSeparator());
            } else {
                QCOMPARE(actions[i]->text(), captions[i]);
                // An empty shortcut string gives an empty key sequence, so an item listed without
                // a shortcut must really have none.
                QCOMPARE(actions[i]->shortcut(), QKeySequence(shortcuts[i]));
            }
        }
        const QList<QAction*> barMenus = need<QMenuBar>(f, u"menuBar"_s).actions();
        // The bar carries exactly three menus, the ones covered by the rows.
        QCOMPARE(barMenus.size(), 3);
    }

    // A Settings item shows nothing beside its caption when unmarked and a bare check mark when marked, as
    // the original menus do: no check box in either state.
    void settingsMenuShowsOnlyItsMarks_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<bool>("highlighted");
        QTest::newRow("unmarked") << u"mnuBeforeSameFront"_s << false << false;
        QTest::newRow("unmarked, highlighted") << u"mnuAfterSameFront"_s << false << true;
        QTest::newRow("marked") << u"mnuBeforeSameFront"_s << true << false;
        QTest::newRow("marked, highlighted") << u"mnuAfterSameFront"_s << true << true;
    }

    // Opens the Settings menu over the window, optionally marks and highlights one item, grabs the
    // menu and looks for anything drawn in the square where a mark would go.
    void settingsMenuShowsOnlyItsMarks() {
        QFETCH(QString, item);
        QFETCH(bool, marked);
        QFETCH(bool, highlighted);
        Form2& f = window();
        QVERIFY(showActive(f));
        auto& action = f.control<QAction>(item);
        if (marked) {
            // One trigger takes the item from unmarked to marked, as the comparison below
            // confirms.
            action.trigger();
        }
        QCOMPARE(action.isChecked(), marked);
        auto& menu = need<QMenu>(f, u"mnuSetting"_s);
        menu.popup(f.mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        // Highlighting changes the item's background, so both states are checked for a stray box.
        menu.setActiveAction(highlighted ? &action : nullptr);
        const QImage shot = menu.grab().toImage();
        const QRect itemRect = menu.actionGeometry(&action);
        menu.hide();

        // The mark's place: a square at the item's left end, before its caption, inside the item's edge.
        const QRect place =
            QRect(itemRect.topLeft(), QSize(itemRect.height(), itemRect.height())).adjusted(2, 2, -2, -2);
        // The square's top-left pixel is taken as the background; the search treats that corner as
        // blank.
        const QColor back = shot.pixelColor(place.topLeft());
        const auto differs = [&back](QColor c) {
            // A pixel counts as drawn when its channels differ from the background by more than 60
            // in total: 40 on red plus 20 on green is exactly 60 and does not count.
            return qAbs(c.red() - back.red()) + qAbs(c.green() - back.green()) +
                       qAbs(c.blue() - back.blue()) >
                   60;
        };
        QRect mark;
        for (int y = place.top(); y <= place.bottom(); ++y) {
            for (int x = place.left(); x <= place.right(); ++x) {
                if (differs(shot.pixelColor(x, y))) {
                    // The union of all drawn pixels gives the mark's bounding box.
                    mark |= QRect(x, y, 1, 1);
                }
            }
        }
        if (!marked) {
            QVERIFY2(mark.isEmpty(), "nothing beside an unmarked item's caption");
            return;
        }
        QVERIFY2(!mark.isEmpty(), "a marked item shows its mark");
        // A check mark rises to its top at one end; a box's edge runs along the whole top.
        int topRow = 0;
        for (int x = mark.left(); x <= mark.right(); ++x) {
            topRow += differs(shot.pixelColor(x, mark.top())) ? 1 : 0;
        }
        // A box's top edge fills its top row, while a check mark touches that row only near one
        // end. For a mark 12 pixels wide, fewer than 4 drawn pixels on its top row pass.
        QVERIFY2(topRow * 3 < mark.width(),
                 qPrintable(u"the mark's top row is %1 of %2 pixels: a box"_s.arg(topRow).arg(mark.width())));
    }

    void statusBarShowsModeDateAndTime() {
        // The test clock is set before the window is created, so the status bar shows this fixed
        // moment.
        m_test->clock.time = QDateTime(QDate(2026, 3, 14), QTime(9, 26));
        Form2& f = window();
        const auto* bar = f.findChild<kl::StatusBar*>();
        QVERIFY(bar != nullptr);
        QCOMPARE(need<QLabel>(f, u"sbStatusBar_Panel_1"_s).text(), u"Mode : Kavor Lintep 2005 Input Mode"_s);
        QCOMPARE(need<QLabel>(f, u"sbStatusBar_Panel_2"_s).text(), u"2026/03/14"_s);
        // The hour is shown without a leading zero.
        QCOMPARE(need<QLabel>(f, u"sbStatusBar_Panel_3"_s).text(), u"9:26"_s);
        QCOMPARE(bar->height(), kl::twips(270));
        // QRect's bottom is inclusive, so a bar flush with the client area's lower edge has its
        // bottom at height - 1.
        QCOMPARE(bar->geometry().bottom(), f.client().height() - 1);
        QCOMPARE(bar->width(), f.client().width());
    }

    void windowIsFixedWithoutMinMax() {
        Form2& f = window();
        // The client area has a fixed size in twips, and equal minimum and maximum sizes keep the
        // window from being resized.
        QCOMPARE(f.client().size(), QSize(kl::twips(11820), kl::twips(7785)));
        QCOMPARE(f.minimumSize(), f.maximumSize());
        QVERIFY(!(f.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(f.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!f.windowIcon().isNull());
        // In the bare window, Return clicks Command1 and no other button.
        QCOMPARE(buttonsClickedBy(f, Qt::Key_Return), QStringList{u"Command1"_s});
    }
};

QTEST_MAIN(Form2LayoutTest)
#include "Form2LayoutTest.moc"
