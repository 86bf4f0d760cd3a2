/*
 * Builds the viewer window from the shared result layout under the prefix "F7": viewerControls
 * patches the control rows by name, viewerWindowSpec reworks the window description, and the
 * constructor sets up the window from both before it connects the data clear, the open command and
 * the shared commands. Form_Load has to run before boxes() is used. m_boxes is filled only there,
 * and value() throws std::bad_optional_access while it is empty. ClearViewerData and the open
 * command both reach the controls through those boxes.
 */
#include "Form7.h"

#include <QAbstractButton>
#include <QAction>

#include "common/ProgramTitle.h"
#include "forms/Controls.h"
#include "forms/ImageBox.h"
#include "forms/basRes.h"
#include "mainwindows/MainWindowCommands.h"
#include "results/ResultFile.h"
#include "results/gui/OpenResultFile.h"
#include "results/gui/ResultLayout.h"

using namespace Qt::StringLiterals;

namespace kl {
namespace {

// What the viewer changes in the result window's control table, by name.
struct ControlDifference {
    // Compared with each row's name after conversion to QString; change edits the matching row in
    // place, and the captureless lambdas below convert to this plain function pointer.
    const char16_t* name;
    void (*change)(ControlSpec&);
};

// Every entry is tried against every row, so a name listed twice would get both changes, in table
// order.
const ControlDifference kControlDifferences[] = {
    {u"Frame0",
     [](ControlSpec& r) {
         r.top = 0;
         r.back = ColourCard;
     }},
    {u"Frame1", [](ControlSpec& r) { r.back = ColourCard; }},
    // Graphical buttons: they take the window's colour.
    {u"F7_Command1", [](ControlSpec& r) { r.back = ColourCard; }},
    {u"F7_Command2",
     [](ControlSpec& r) {
         // The layout gives this button the text for returning to the input mode; here it becomes
         // the data clear, which the constructor connects to ClearViewerData.
         r.text = u"データクリア"_s;
         r.back = ColourCard;
     }},
    // The viewer's banner, picture 171, is narrower than the result window's.
    {u"Image4", [](ControlSpec& r) { r.width = 4275; }},
};

// The inner-side shift rows show where the tyre's inner side now is.
const char16_t* const ShiftCaptions[] = {u"Label18", u"Label19", u"Label20", u"Label21"};

std::vector<ControlSpec> viewerControls() {
    std::vector<ControlSpec> rows = resultWindowControls(u"F7");
    const QStringList comments = commentLabelNames(u"F7");
    for (ControlSpec& row : rows) {
        for (const ControlDifference& d : kControlDifferences) {
            if (row.name == QString::fromUtf16(d.name)) {
                d.change(row);
            }
        }
        for (const char16_t* shift : ShiftCaptions) {
            if (row.name == QString::fromUtf16(shift)) {
                // Moves from the layout's left of 230 to 300, the left edge of the shift box below
                // the caption.
                row.text = u"ﾀｲﾔ内側位置"_s;
                row.left = 300;
            }
        }
        // The comments stand out on white against the window's colour.
        if (comments.contains(row.name)) {
            row.back = ColourWhite;
        }
    }
    return rows;
}

WindowSpec viewerWindowSpec() {
    WindowSpec desc = resultWindowSpec(u"F7");
    desc.caption = u"Kavor Lintep 2005 Viewer - 解析結果ビューワモード"_s;
    desc.back = ColourCard;
    // resultWindowSpec always sets statusBar, so it holds a value here.
    desc.statusBar->text = u"Mode : Kavor Lintep 2005 Viewer Mode"_s;

    const auto item = [](const char* name, const QString& caption, QKeySequence shortcut = {}) {
        return MenuItemSpec{QString::fromLatin1(name), caption, shortcut};
    };
    const QString separator = u"-"_s;
    // at(0) is the file menu that resultWindowSpec builds first. Its save and input-mode items
    // give way to open and data clear, and the constructor looks up mnuFileOpen and mnuDataClear
    // by these names.
    MenuSpec& file = desc.menus.at(0);
    file.name = u"mnufile"_s;
    file.items = {item("mnuFileOpen", u"解析結果データ読込み(&O)..."_s, QKeySequence(Qt::CTRL | Qt::Key_O)),
                  item("mnuFileBar0", separator),
                  item("mnuDataClear", u"データクリア(&D)"_s),
                  item("mnuFileClose", u"トップメニューへ戻る(&C)"_s),
                  item("mnuFileBar1", separator),
                  item("mnuFilePrint", u"印刷(&P)..."_s, QKeySequence(Qt::CTRL | Qt::Key_P)),
                  item("mnuFileBar2", separator),
                  item("mnuFileExit", u"終了(&X)"_s)};
    for (MenuItemSpec& help : desc.menus.at(1).items) {
        if (help.name == u"mnuHelpBar3"_s) {
            help.name = u"mnuFileBar3"_s;
        }
    }

    // The unseen notes boxes are tabbed through backwards.
    QStringList& tab = desc.tabOrder;
    tab.removeAll(u"Text1"_s);
    tab.removeAll(u"Text2"_s);
    tab.removeAll(u"Text3"_s);
    // removeAll drops every occurrence, so each of the three ends up once, at the end, in the
    // order Text3, Text2, Text1.
    tab << u"Text3"_s << u"Text2"_s << u"Text1"_s;
    return desc;
}

} // namespace

Form7::Form7(AppContext& context) : MainWindow(context) {
    setObjectName(u"Form7"_s);
    const std::vector<ControlSpec> rows = viewerControls();
    setUpWindow(viewerWindowSpec(), rows);

    connect(&control<QAbstractButton>(u"F7_Command2"_s), &QAbstractButton::clicked, this,
            &Form7::ClearViewerData);
    connect(&control<QAction>(u"mnuDataClear"_s), &QAction::triggered, this, &Form7::ClearViewerData);
    connect(&control<QAction>(u"mnuFileOpen"_s), &QAction::triggered, this,
            [this] { openResultFile(this->context(), *this); });
    // F7_Command2 is taken by the data clear above, so only the top-menu button is passed to the
    // shared commands.
    wireMainWindowCommands(*this, {.topMenu = u"F7_Command1"_s});
}

MainWindow::Question Form7::returnQuestion() const {
    return {u"解析結果ビューワモードを閉じてトップメニューへ戻ります。 よろしいですか？"_s, viewerTitle()};
}

void Form7::Form_Load() {
    // Found once the window is built and before anything writes into it, so that a window that lacks a
    // box fails to load with the box's name.
    m_boxes.emplace(resolveResultBoxes(*this, u"F7"));
    loadPictures(*this, {{171, u"Image4"}, {102, u"Image1"}, {125, u"Image9"}, {126, u"Image5"}});
}

// Needs Form_Load to have run, since it goes through boxes(). The record boxes include the four
// combination boxes the user may edit. All texts are emptied first, then the grade and verdict
// backs turn white; the grade list is gathered once for both passes.
void Form7::ClearViewerData() {
    const ResultBoxes& b = boxes();
    const std::array<TextBox*, 14> grades = b.gradeBoxes();
    for (TextBox* box : b.recordBoxes()) {
        box->setText(QString());
    }
    b.verdict.setText(QString());
    for (TextBox* grade : grades) {
        grade->setText(QString());
    }
    for (Label* comment : b.comments()) {
        comment->setCaption(QString());
    }
    for (TextBox* grade : grades) {
        grade->setBackColor(ColourWhite);
    }
    b.verdict.setBackColor(ColourWhite);
}

} // namespace kl
