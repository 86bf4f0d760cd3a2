/*
 * Checks that the viewer window Form7 copies the result window Form4 control for control, apart
 * from a listed set of differences. It then tests the viewer's own window colours, button faces,
 * fresh state, load order, menus, tab order, keys and data clear. properties() reduces each
 * control to a sorted map of property name to text, so the main comparison is a string match per
 * property. viewerDifferences() supplies the viewer's own value wherever the two windows are meant
 * to differ. WatchingTempFiles is placed in a platform bundle so that loadStepOrder can see how
 * far loading has come at each temporary file. Every test except loadStepOrder gets its forms from
 * the context that LayoutTest provides.
 */
#include <functional>
#include <map>
#include <optional>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "Form7TestSupport.h"
#include "app/gui/ShellRoutes.h"
#include "forms/Controls.h"
#include "forms/ImageBox.h"
#include "results/gui/Form4.h"
#include "results/gui/Form7.h"
#include "results/gui/OpenResultFile.h"
#include "support/MenuChecks.h"
#include "support/TestEnvironment.h"
#include "support/WindowKeys.h"
#include "support/WindowTest.h"

using namespace Qt::StringLiterals;
using kl::Label;
using kl::TextBox;
using kl::testing::buttonsClickedBy;
using kl::testing::focusChain;
using namespace kl::testing::viewer;

namespace {

// The viewer's client colour. Pixel checks on captions and button faces compare against this exact
// value.
const QColor ViewerColour(239, 187, 141);
// Comment labels and data boxes stand on this white, and the palette checks in freshState and the
// data clear tests compare against it.
const QColor White(255, 255, 255);

// Formats a rectangle as "x,y wxh", e.g. QRect(10,20,30,40) gives "10,20 30x40", so geometries can
// be compared as strings inside property maps.
QString rectText(const QRect& r) {
    return u"%1,%2 %3x%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Tries the control kinds in this order and returns the text of the first that matches. Any other
// widget gives an empty string, so two controls without text compare equal on this property.
QString textOf(const QWidget& w) {
    if (auto* l = qobject_cast<const Label*>(&w)) {
        return l->Caption();
    }
    if (auto* t = qobject_cast<const TextBox*>(&w)) {
        return t->Text();
    }
    if (auto* m = qobject_cast<const kl::MemoBox*>(&w)) {
        return m->Text();
    }
    if (auto* f = qobject_cast<const kl::Frame*>(&w)) {
        return f->title();
    }
    if (auto* b = qobject_cast<const QAbstractButton*>(&w)) {
        return b->text();
    }
    return {};
}

// The name a control of the result window has in the viewer.
QString viewerName(const QString& resultName) {
    // Only the prefix "F4_" is rewritten, e.g. "F4_Command1" becomes "F7_Command1". Names without
    // it, such as "Label54" or "Frame0", are kept as they are.
    return resultName.startsWith(u"F4_"_s) ? u"F7_"_s + resultName.mid(3) : resultName;
}

// What can be seen of a control and what it does, property by property.
std::map<QString, QString> properties(const QWidget& w) {
    // std::map keeps the properties sorted by name, so the maps of the two compared controls
    // iterate in the same order.
    std::map<QString, QString> p;
    p[u"class"_s] = QString::fromLatin1(w.metaObject()->className());
    // The parent's name also goes through viewerName, so a control in an "F4_" container is
    // matched with one in the corresponding "F7_" container.
    p[u"container"_s] = viewerName(w.parentWidget()->objectName());
    p[u"geometry"_s] = rectText(w.geometry());
    p[u"font"_s] = u"%1 %2 %3 %4"_s.arg(w.font().family())
                       .arg(w.font().pointSizeF())
                       .arg(w.font().bold())
                       .arg(w.font().stretch());
    p[u"text"_s] = textOf(w);
    // Visibility is taken relative to the window rather than the screen, so the comparison holds
    // before either window is shown.
    p[u"visible"_s] = w.isVisibleTo(w.window()) ? u"shown"_s : u"hidden"_s;
    // The focus policy is recorded as its enum number, which is enough to tell which controls can
    // take focus.
    p[u"focus"_s] = QString::number(int(w.focusPolicy()));
    p[u"tooltip"_s] = w.toolTip();
    const QPalette& pal = w.palette();
    // The palette roles that matter depend on the kind of control: buttons use the Button roles,
    // editors use Base and Text, and everything else uses Window. A control that does not fill its
    // background reports a fixed word instead of a colour that is never painted.
    if (qobject_cast<const QAbstractButton*>(&w) != nullptr) {
        p[u"back"_s] = w.autoFillBackground() ? colourText(pal.color(QPalette::Button)) : u"standard"_s;
        p[u"fore"_s] = colourText(pal.color(QPalette::ButtonText));
    } else if (qobject_cast<const QLineEdit*>(&w) != nullptr || qobject_cast<const QPlainTextEdit*>(&w)) {
        p[u"back"_s] = colourText(pal.color(QPalette::Base));
        p[u"fore"_s] = colourText(pal.color(QPalette::Text));
    } else {
        p[u"back"_s] = w.autoFillBackground() ? colourText(pal.color(QPalette::Window)) : u"transparent"_s;
        p[u"fore"_s] = colourText(pal.color(QPalette::WindowText));
    }
    // Entries for particular kinds follow. A control that matches none of the casts keeps only the
    // common entries above.
    if (auto* t = qobject_cast<const TextBox*>(&w)) {
        p[u"locked"_s] = QString::number(t->Locked());
        p[u"alignment"_s] = QString::number(int(t->alignment()));
        p[u"frame"_s] = QString::number(t->hasFrame());
        // An unset ForeColor is recorded as "default", so an explicit colour equal to the default
        // text colour still counts as a difference.
        p[u"foreColour"_s] = t->ForeColor() ? colourText(t->ForeColor()->toColor()) : u"default"_s;
    }
    if (auto* l = qobject_cast<const QLabel*>(&w)) {
        p[u"alignment"_s] = QString::number(int(l->alignment()));
        p[u"wordWrap"_s] = QString::number(l->wordWrap());
        p[u"frame"_s] = QString::number(l->frameShape());
    }
    if (auto* m = qobject_cast<const QPlainTextEdit*>(&w)) {
        p[u"locked"_s] = QString::number(m->isReadOnly());
        p[u"frame"_s] = QString::number(m->frameShape());
    }
    if (auto* b = qobject_cast<const QPushButton*>(&w)) {
        // Both the default flag and auto-default are recorded, so how a button responds to Enter
        // is part of the comparison.
        p[u"default"_s] = u"%1 %2"_s.arg(b->isDefault()).arg(b->autoDefault());
    }
    if (auto* i = qobject_cast<const kl::ImageBox*>(&w)) {
        // Records the picture's size rather than its pixels; Image4 is the one image listed as
        // different.
        p[u"picture"_s] =
            i->hasPicture() ? u"%1x%2"_s.arg(i->Picture().width()).arg(i->Picture().height()) : u"none"_s;
        p[u"stretch"_s] = QString::number(i->Stretch());
    }
    return p;
}

// The controls of a window's client area by name.
std::map<QString, QWidget*> namedControls(kl::Form& w) {
    std::map<QString, QWidget*> controls;
    // findChildren searches recursively, so controls inside frames are included. Unnamed widgets
    // and Qt's internal "qt_" children are skipped because they cannot be matched by name.
    for (QWidget* c : w.client().findChildren<QWidget*>()) {
        if (!c->objectName().isEmpty() && !c->objectName().startsWith(u"qt_"_s)) {
            controls[c->objectName()] = c;
        }
    }
    return controls;
}

// Converts a rectangle given in twips to widget units through kl::twips. It is used for the
// differences that are listed in twips.
QRect twipRect(int left, int top, int width, int height) {
    return QRect(kl::twips(left), kl::twips(top), kl::twips(width), kl::twips(height));
}

// Where the viewer differs from the result window: control, property, the viewer's value.
struct Difference {
    QString control;
    QString property;
    // Computed from the viewer's control at check time, so an expected value can depend on the
    // control itself, such as its size hint.
    std::function<QString(const QWidget&)> expected;
};

std::vector<Difference> viewerDifferences() {
    // Wraps a constant into the same function form as computed entries, so both kinds fit one
    // vector.
    const auto fixed = [](const QString& value) { return [value](const QWidget&) { return value; }; };
    const QString viewerColour = colourText(ViewerColour);
    // Each entry names a viewer control and one of its properties. The main test requires every
    // entry to be met exactly once, so a stale or duplicated entry fails. The Image4 geometry
    // combines a position converted from twips with the picture's pixel size of 285x36.
    std::vector<Difference> d{
        {u"Frame0"_s, u"geometry"_s, fixed(rectText(twipRect(70, 0, 11750, 7500)))},
        {u"Frame0"_s, u"back"_s, fixed(viewerColour)},
        {u"Frame1"_s, u"back"_s, fixed(viewerColour)},
        {u"F7_Command1"_s, u"back"_s, fixed(viewerColour)},
        {u"F7_Command2"_s, u"back"_s, fixed(viewerColour)},
        {u"F7_Command2"_s, u"text"_s, fixed(u"データクリア"_s)},
        {u"Image4"_s, u"picture"_s, fixed(u"285x36"_s)},
        {u"Image4"_s, u"geometry"_s, fixed(rectText(QRect(kl::twips(300), kl::twips(6870), 285, 36)))},
    };
    // The six comment labels get a white background in the viewer.
    for (const QString& comment :
         {u"F7_TD_FA_JGCOM_LBL"_s, u"F7_TD_RA_JGCOM_LBL"_s, u"F7_FC_FL_Total_JGCOM_LBL"_s,
          u"F7_FC_FR_Total_JGCOM_LBL"_s, u"F7_FC_RL_Total_JGCOM_LBL"_s, u"F7_FC_RR_Total_JGCOM_LBL"_s}) {
        d.push_back({comment, u"back"_s, fixed(colourText(White))});
    }
    // Four captions get the same new text. Their tops, given in twips, differ, while the left edge
    // is fixed at 300 twips.
    const std::pair<QString, int> shiftCaptions[] = {
        {u"Label18"_s, 2445}, {u"Label19"_s, 3435}, {u"Label20"_s, 4440}, {u"Label21"_s, 5445}};
    for (const auto& [name, top] : shiftCaptions) {
        d.push_back({name, u"text"_s, fixed(u"ﾀｲﾔ内側位置"_s)});
        // Sized to its new caption.
        d.push_back({name, u"geometry"_s, [top](const QWidget& w) {
                         // The size is taken from the viewer control's own size hint at check
                         // time, so only the position is fixed, e.g. Label19 is expected at
                         // 300,3435 twips with whatever size its new caption needs.
                         return rectText(QRect(QPoint(kl::twips(300), kl::twips(top)), w.sizeHint()));
                     }});
    }
    return d;
}

// Records, each time a picture is about to pass through a temporary file, what the viewer's load step
// has done so far.
class WatchingTempFiles final : public kl::platform::TempFiles {
public:
    // Must be set before the first createUniqueFile call, because that call dereferences it.
    kl::AppContext* context = nullptr;
    // One entry per temporary file, in creation order: the help path as it stood at that moment, a
    // separator, and the images that already held a picture.
    QStringList seen;

    std::optional<kl::platform::CreatedFile> createUniqueFile(const QString& directory,
                                                              const QString& prefix) override {
        // The result can be null, and both uses below check for that. A null viewer is recorded as
        // "?".
        kl::Form7* viewer = context->forms().loaded<kl::Form7>();
        QStringList shown;
        // The images are listed in their expected load order, so each entry names them in that
        // order. The findChild result is dereferenced, so each of these names must exist once the
        // viewer is found.
        for (const QString& image : {u"Image4"_s, u"Image1"_s, u"Image9"_s, u"Image5"_s}) {
            if (viewer != nullptr && viewer->findChild<kl::ImageBox*>(image)->hasPicture()) {
                shown << image;
            }
        }
        seen << (viewer != nullptr ? viewer->HelpFilePath : u"?"_s) + u" | "_s + shown.join(u',');
        // After recording, the base implementation still creates the file, so the load itself
        // continues unchanged.
        return TempFiles::createUniqueFile(directory, prefix);
    }
};

} // namespace

// Each test reaches the viewer and the result window through the forms registry of the context
// that LayoutTest provides.
class Form7LayoutTest : public kl::testing::LayoutTest {
    Q_OBJECT

    kl::Form7& viewer() { return ctx().forms().get<kl::Form7>(); }
    kl::Form4& result() { return ctx().forms().get<kl::Form4>(); }

private Q_SLOTS:
    // The viewer is the result window under "F7_", control for control, but for its listed differences.
    void resultWindowWithItsDifferences() {
        // Both maps are keyed by object name, the result's still under its own "F4_" names.
        const std::map<QString, QWidget*> resultControls = namedControls(result());
        const std::map<QString, QWidget*> viewerControls = namedControls(viewer());

        // The result's names are mapped to viewer names and sorted again, because changing "F4_"
        // to "F7_" can move a name within the order. The viewer's names already come sorted from
        // its map.
        QStringList resultNames;
        for (const auto& [name, control] : resultControls) {
            resultNames << viewerName(name);
        }
        QStringList viewerNames;
        for (const auto& [name, control] : viewerControls) {
            viewerNames << name;
        }
        resultNames.sort();
        QCOMPARE(viewerNames, resultNames);
        // A minimum count, so two empty or nearly empty windows cannot pass the name comparison
        // trivially.
        QVERIFY(viewerNames.size() > 150);

        const std::vector<Difference> differences = viewerDifferences();
        int checked = 0;
        // Every property of every result control is checked. The result's own value is expected
        // unless a Difference names that control and property.
        for (const auto& [name, control] : resultControls) {
            const QString v = viewerName(name);
            const std::map<QString, QString> expected = properties(*control);
            const std::map<QString, QString> actual = properties(*viewerControls.at(v));
            for (const auto& [property, value] : expected) {
                const auto differs =
                    std::find_if(differences.begin(), differences.end(), [&](const Difference& d) {
                        return d.control == v && d.property == property;
                    });
                // A listed difference replaces the result's value with what the viewer should show
                // instead.
                const QString want =
                    differs != differences.end() ? differs->expected(*viewerControls.at(v)) : value;
                // The failure message names the viewer control and property, then gives the actual
                // value and the wanted one.
                QVERIFY2(actual.at(property) == want,
                         qPrintable(u"%1.%2: %3, not %4"_s.arg(v, property, actual.at(property), want)));
                // Counts the listed differences that were met. Each property appears once per
                // control, so a given pair can be met at most once.
                checked += differs != differences.end() ? 1 : 0;
            }
        }
        // Every listed difference must have been met, so an entry for a missing control or an
        // unknown property fails here.
        QCOMPARE(checked, int(differences.size()));
    }

    // The window around the controls: caption stored with it, its colour, status text, the default button.
    void windowDifferences() {
        // The program folder is set before viewer() is called, so it is already in place when the
        // viewer is fetched.
        ctx().programFolder = u"/opt/kavor"_s;
        kl::Form7& w = viewer();
        kl::Form4& r = result();
        QCOMPARE(w.windowTitle(), u"Kavor Lintep 2005 Viewer - 解析結果ビューワモード"_s);
        // Only the client area carries the viewer colour; the menu bar and status bar are compared
        // with the result window's below.
        QCOMPARE(w.client().palette().color(QPalette::Window), ViewerColour);
        // The menu bar and the status bar keep the system's colour.
        const auto& viewerMenuBar = kl::testing::need<QMenuBar>(w, u"menuBar"_s);
        const auto& resultMenuBar = kl::testing::need<QMenuBar>(r, u"menuBar"_s);
        QCOMPARE(viewerMenuBar.palette().color(QPalette::Window),
                 resultMenuBar.palette().color(QPalette::Window));
        const auto& viewerStatusBar = kl::testing::need<kl::StatusBar>(w, u"sbStatusBar"_s);
        const auto& resultStatusBar = kl::testing::need<kl::StatusBar>(r, u"sbStatusBar"_s);
        QCOMPARE(viewerStatusBar.palette().color(QPalette::Window),
                 resultStatusBar.palette().color(QPalette::Window));
        QCOMPARE(kl::testing::need<QLabel>(w, u"sbStatusBar_Panel_1"_s).text(),
                 u"Mode : Kavor Lintep 2005 Viewer Mode"_s);
        // Status bar geometry, client size and window flags all match the result window, so the
        // viewer has the same frame.
        QCOMPARE(viewerStatusBar.geometry(), resultStatusBar.geometry());
        QCOMPARE(w.client().size(), r.client().size());
        QCOMPARE(w.windowFlags(), r.windowFlags());

        // Captions have no background of their own: they stand on the viewer's colour.
        w.show();
        // The window must be exposed before grab() gives real pixels.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QImage image = w.grab().toImage();
        auto& caption = kl::testing::need<Label>(w, u"Label54"_s);
        // The caption's top-left corner is mapped into window coordinates, because the grabbed
        // image covers the whole window.
        const QPoint corner = caption.mapTo(&w, QPoint(0, 0));
        QCOMPARE(image.pixelColor(corner), ViewerColour);

        // Enter presses "O K", and Esc nothing.
        QCOMPARE(buttonsClickedBy(w, Qt::Key_Return), QStringList{u"F7_Command1"_s});
        // Escape must click no button at all.
        QCOMPARE(buttonsClickedBy(w, Qt::Key_Escape), QStringList());
    }

    // The two graphical buttons: a flat face in the viewer's colour, top to bottom, not a shaded one.
    void graphicalButtonsHaveAFlatFace_data() {
        QTest::addColumn<QString>("button");
        // Each row names its button by object name; the row label only describes it.
        QTest::newRow("O K, the default button") << u"F7_Command1"_s;
        QTest::newRow("data clear") << u"F7_Command2"_s;
    }
    void graphicalButtonsHaveAFlatFace() {
        QFETCH(QString, button);
        kl::Form7& w = viewer();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Only the button is grabbed, so the coordinates below are relative to its own face.
        const QImage face = kl::testing::need<QPushButton>(w, button).grab().toImage();
        // The columns left of the caption, inside the outline.
        for (int x = 2; x < 8; ++x) {
            // The first and last two rows and the first two columns are skipped to stay inside the
            // outline, and only columns 2 to 7 are sampled. A shaded face changes colour down a
            // column, so it would fail at some y.
            for (int y = 2; y < face.height() - 2; ++y) {
                QVERIFY2(face.pixelColor(x, y) == ViewerColour,
                         qPrintable(u"%1 at %2,%3: %4"_s.arg(button).arg(x).arg(y).arg(
                             colourText(face.pixelColor(x, y)))));
            }
        }
    }

    // A freshly loaded viewer: every data, grade and verdict box empty on white in the default text
    // colour, every comment empty on white, and the focus on "O K" when shown.
    void freshState() {
        // Checked before the window is shown and again after showing for focus. Nothing has been
        // loaded, so every box must still be in its initial state.
        kl::Form7& w = viewer();
        for (const QString& name : dataBoxNames() + gradeBoxNames() + QStringList{u"F7_RESULT_TXT"_s}) {
            auto& box = kl::testing::need<TextBox>(w, name);
            QVERIFY2(box.Text().isEmpty(), qPrintable(name));
            // Both the stored BackColor and the palette actually in use are checked, so a colour
            // that was stored but never applied is caught.
            QVERIFY2(box.BackColor() == kl::ColourWhite, qPrintable(name));
            QVERIFY2(box.palette().color(QPalette::Base) == White, qPrintable(name));
            // No explicit foreground colour, which means the box uses the default text colour.
            QVERIFY2(!box.ForeColor().has_value(), qPrintable(name));
        }
        for (const QString& name : CommentNames) {
            auto& label = kl::testing::need<Label>(w, name);
            QVERIFY2(label.Caption().isEmpty(), qPrintable(name));
            QVERIFY2(!label.ForeColor().has_value(), qPrintable(name));
            QVERIFY2(label.palette().color(QPalette::Window) == White, qPrintable(name));
            QVERIFY2(label.autoFillBackground(), qPrintable(name));
        }
        w.show();
        // Waits for activation rather than just exposure, so the focus widget has settled before
        // it is read.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QApplication::focusWidget()->objectName(), u"F7_Command1"_s);
        // Showing the fresh viewer must not raise any message box.
        QVERIFY(test().boxes.asked.empty());
    }

    // The help file path first, then the pictures 171, 102, 125 and 126, each through a temporary file
    // that is gone again.
    void loadStepOrder() {
        // A private temporary directory, so any files the load leaves behind can be listed.
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        // TMPDIR is saved and pointed at that directory, so the load's temporary files land there.
        // It is restored as soon as the viewer has been fetched.
        const QByteArray savedTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temp.path()));

        // This test builds its own platform and context instead of the shared ones, so the
        // temp-file service can be swapped for the watcher.
        kl::testing::TestPlatform services;
        WatchingTempFiles watching;
        kl::platform::Platform platform = services.services();
        // Every service except the temp files comes from the test platform; the temp files are
        // handled by the watcher.
        kl::platform::Platform watched{platform.messageBoxes, watching,          platform.fileDialogs,
                                       platform.clock,        platform.pause,    platform.printers,
                                       platform.helpViewer,   platform.registry, platform.processes};
        {
            // The context lives only inside this block, so it is destroyed before flushUnloads is
            // called.
            kl::AppContext ctx(watched, kl::shellRoutes());
            ctx.programFolder = u"/opt/kavor"_s;
            // Set before any form is fetched, because the watcher dereferences it on the first
            // temporary file.
            watching.context = &ctx;
            // All four temporary files are created during this call.
            kl::Form7& w = ctx.forms().get<kl::Form7>();
            qputenv("TMPDIR", savedTmp);

            const QString help = u"/opt/kavor/Kavor Lintep 2005 HELP.chm"_s;
            // Four files, one per picture. The help path is already set at the first file, and
            // each entry lists the pictures loaded before it. Image5, the last picture, therefore
            // appears in no entry.
            QCOMPARE(watching.seen,
                     QStringList({help + u" | "_s, help + u" | Image4"_s, help + u" | Image4,Image1"_s,
                                  help + u" | Image4,Image1,Image9"_s}));
            // The size in pixels that each picture must have after loading.
            const std::pair<QString, QSize> pictures[] = {{u"Image4"_s, {285, 36}},
                                                          {u"Image1"_s, {95, 17}},
                                                          {u"Image9"_s, {62, 15}},
                                                          {u"Image5"_s, {55, 13}}};
            for (const auto& [name, size] : pictures) {
                auto& image = kl::testing::need<kl::ImageBox>(w, name);
                QVERIFY2(image.hasPicture(), qPrintable(name));
                QCOMPARE(image.Picture().size(), size);
            }
            QCOMPARE(w.HelpFilePath, help);
            // No file starting with "~rs", hidden files included, may remain in the temporary
            // directory.
            QCOMPARE(QDir(temp.path()).entryList({u"~rs*"_s}, QDir::Files | QDir::Hidden), QStringList());
            QCOMPARE(w.windowTitle(), u"Kavor Lintep 2005 Viewer - 解析結果ビューワモード"_s);
            // Loading alone does not show the viewer.
            QVERIFY(!w.isVisible());
        }
        // Called once the block has destroyed its context.
        kl::testing::flushUnloads();
    }

    void menus() {
        // Separators are expected with the caption "-".
        const QString bar = u"-"_s;
        // Each entry gives the menu, the item's object name, its caption and its shortcut; an
        // empty sequence means no shortcut.
        const std::vector<kl::testing::MenuEntry> expected{
            {u"mnufile"_s, u"mnuFileOpen"_s, u"解析結果データ読込み(&O)..."_s, QKeySequence(u"Ctrl+O"_s)},
            {u"mnufile"_s, u"mnuFileBar0"_s, bar, {}},
            {u"mnufile"_s, u"mnuDataClear"_s, u"データクリア(&D)"_s, {}},
            {u"mnufile"_s, u"mnuFileClose"_s, u"トップメニューへ戻る(&C)"_s, {}},
            {u"mnufile"_s, u"mnuFileBar1"_s, bar, {}},
            {u"mnufile"_s, u"mnuFilePrint"_s, u"印刷(&P)..."_s, QKeySequence(u"Ctrl+P"_s)},
            {u"mnufile"_s, u"mnuFileBar2"_s, bar, {}},
            {u"mnufile"_s, u"mnuFileExit"_s, u"終了(&X)"_s, {}},
            {u"mnuHelp"_s, u"mnuHelpContents"_s, u"Kavor Lintep 2005 ヘルプ(&H)"_s, QKeySequence(u"F1"_s)},
            {u"mnuHelp"_s, u"mnuCustomizing"_s, u"ショップにてご利用のユーザー様へ(&U)"_s, {}},
            {u"mnuHelp"_s, u"mnuFileBar3"_s, bar, {}},
            {u"mnuHelp"_s, u"mnuInformation"_s, u"Tolvane製品のご案内(&I)"_s, {}},
            {u"mnuHelp"_s, u"mnuUserRegistration"_s, u"ユーザー登録について(&R)"_s, {}},
            {u"mnuHelp"_s, u"mnuFileBar5"_s, bar, {}},
            {u"mnuHelp"_s, u"mnuHelpAbout"_s, u"ﾊﾞｰｼﾞｮﾝ情報(&A)"_s, {}},
        };

        kl::Form7& w = viewer();
        // The top-level menus are given as name=caption pairs in the order they appear on the bar.
        kl::testing::compareMenus(w, QStringList({u"mnufile=ﾌｧｲﾙ(&F)"_s, u"mnuHelp=ﾍﾙﾌﾟ(&H)"_s}), expected);
    }

    // The result window's tab order under "F7_", but for the unseen notes boxes, which run backwards.
    void tabOrder() {
        kl::Form4& r = result();
        kl::Form7& w = viewer();
        QStringList expected;
        // The result window's focus chain starting from its first button, mapped to viewer names.
        for (const QString& name : focusChain(&r.control<QWidget>(u"F4_Command1"_s))) {
            expected << viewerName(name);
        }
        // The chain must end with the three notes boxes Text1 to Text3, so the two replacements
        // below act on them.
        QCOMPARE(expected.mid(expected.size() - 3), QStringList({u"Text1"_s, u"Text2"_s, u"Text3"_s}));
        // Swapping the first and last of the three reverses them, e.g. a tail A,Text1,Text2,Text3
        // becomes A,Text3,Text2,Text1.
        expected.replace(expected.size() - 3, u"Text3"_s);
        expected.replace(expected.size() - 1, u"Text1"_s);

        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(w.focusWidget()->objectName(), u"F7_Command1"_s);
        QCOMPARE(focusChain(w.focusWidget()), expected);
        QStringList visited;
        // One more Tab than the chain is long, so after the last box the walk must wrap back to
        // F7_Command1.
        for (qsizetype i = 0; i <= expected.size(); ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // Each name is recorded before its Tab, so the list ends with the wrapped-around
        // F7_Command1.
        QCOMPARE(visited, expected + QStringList{u"F7_Command1"_s});
    }

    void keys_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("okClicks");
        QTest::addColumn<int>("clearClicks");
        // Each row gives the control to focus, the key to press, and how many clicks "O K" and the
        // data clear button must each receive.
        QTest::newRow("grade box") << u"F7_FC_FL_Hikikomi_JG_TXT"_s << int(Qt::Key_Return) << 1 << 0;
        QTest::newRow("verdict box") << u"F7_RESULT_TXT"_s << int(Qt::Key_Return) << 1 << 0;
        QTest::newRow("data clear button") << u"F7_Command2"_s << int(Qt::Key_Return) << 0 << 1;
        QTest::newRow("escape") << u"F7_TD_FA_Old_TXT"_s << int(Qt::Key_Escape) << 0 << 0;
    }

    // Enter runs "O K" from any box and the data clear on its own button; Esc does nothing.
    void keys() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, okClicks);
        QFETCH(int, clearClicks);

        kl::Form7& w = viewer();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // "O K" would leave for the top menu; counting its clicks is enough here.
        auto& ok = kl::testing::need<QPushButton>(w, u"F7_Command1"_s);
        // All of the button's connections are dropped, so a click is counted without running its
        // handler. The spy connects afterwards.
        ok.disconnect();
        QSignalSpy okSpy(&ok, &QAbstractButton::clicked);
        QSignalSpy clearSpy(&kl::testing::need<QPushButton>(w, u"F7_Command2"_s), &QAbstractButton::clicked);
        auto& target = kl::testing::need<QWidget>(w, focus);
        target.setFocus();
        // The key goes to the focused control itself, so both the control's own key handling and
        // the window's default button take part.
        QTest::keyClick(&target, Qt::Key(key));
        QCOMPARE(okSpy.count(), okClicks);
        QCOMPARE(clearSpy.count(), clearClicks);
    }

    // Ctrl+O asks for a result file; Ctrl+S belongs to no command here.
    void shortcuts() {
        kl::Form7& w = viewer();
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Ctrl+S is sent first and must open no dialog; Ctrl+O must then open exactly one.
        QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(test().fileDialogs.asked.empty());
        QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(test().fileDialogs.asked.size(), std::size_t(1));
        // That single dialog must be an open dialog.
        QVERIFY(test().fileDialogs.asked[0].kind == kl::testing::ScriptedFileDialogs::Kind::Open);
        QVERIFY(test().boxes.asked.empty());
    }

    void dataClearOnAnEmptyWindow_data() {
        QTest::addColumn<QString>("trigger");
        QTest::newRow("button") << u"F7_Command2"_s;
        QTest::newRow("menu item") << u"mnuDataClear"_s;
    }

    // Nothing to see changes and nothing is asked.
    void dataClearOnAnEmptyWindow() {
        QFETCH(QString, trigger);
        kl::Form7& w = viewer();
        // A snapshot of everything visible, compared with a second one after the clear.
        const QStringList before = snapshot(w);
        // The menu item is a QAction and the button a QPushButton, so each is fired in its own
        // way.
        if (trigger == u"mnuDataClear") {
            w.control<QAction>(trigger).trigger();
        } else {
            w.control<QPushButton>(trigger).click();
        }
        QCOMPARE(snapshot(w), before);
        QVERIFY(test().boxes.asked.empty());
    }

    // The same two triggers as for the empty window.
    void dataClearOnAGradedWindow_data() { dataClearOnAnEmptyWindow_data(); }

    // Every text, caption, grade and the verdict go, the grade and verdict boxes turn white, and every
    // text colour the grading wrote stays. The unseen notes are left alone.
    void dataClearOnAGradedWindow() {
        QFETCH(QString, trigger);
        kl::Form7& w = viewer();
        // Texts for the data boxes in dataBoxNames order; there must be at least as many texts as
        // boxes.
        const QStringList texts{u"ﾎｲｰﾙ：6.5×16 +45  ﾀｲﾔ：205/55-16"_s, u"typed, over it"_s, u"a"_s, u"b"_s,
                                u"600.0"_s, u"600.0"_s, u"600.0"_s, u"700.0"_s,
                                // FL NG in red; FR CHECK; RL and RR all OK.
                                u"20.0"_s, u"-1.0"_s, u"30.0"_s, u"-20.0"_s, u"20.0"_s, u"0.0"_s, u"20.0"_s,
                                u"12.0"_s, u"30.0"_s, u"5.0"_s, u"20.0"_s, u"3.0"_s, u"20.0"_s, u"20.0"_s,
                                u"40.0"_s, u"40.0"_s, u"30.0"_s, u"30.0"_s, u"20.0"_s, u"20.0"_s, u"40.0"_s,
                                u"40.0"_s, u"30.0"_s, u"30.0"_s, u"+1.0"_s, u"±0.0"_s, u"-1.0"_s, u"+2.0"_s};
        const QStringList data = dataBoxNames();
        for (qsizetype i = 0; i < data.size(); ++i) {
            w.control<TextBox>(data[i]).setText(texts[i]);
        }
        // Grades the viewer from the typed data. The verdict is then overwritten by hand, so the
        // clear must also empty text that was typed in.
        kl::reGradeViewer(w);
        w.control<TextBox>(u"F7_RESULT_TXT"_s).setText(u"typed"_s);
        // A notes box outside the data set, which the clear must leave unchanged.
        w.control<kl::MemoBox>(u"Text2"_s).setText(u"note"_s);

        // Foreground colours after grading, kept so that the test can confirm the clear does not
        // touch them.
        std::map<QString, std::optional<kl::Rgb>> colours;
        for (const QString& name : gradeBoxNames() + QStringList{u"F7_RESULT_TXT"_s}) {
            colours[name] = w.control<TextBox>(name).ForeColor();
        }
        for (const QString& name : CommentNames) {
            colours[name] = w.control<Label>(name).ForeColor();
        }
        // The grading wrote red where it had to, so there is something to keep.
        QVERIFY(colours[u"F7_FC_FL_Total_JGCOM_LBL"_s] == kl::ColourNgText);
        // Checks an NG constant, a literal red, and one grade box that is explicitly black rather
        // than unset.
        QVERIFY(colours[u"F7_TD_RA_JGCOM_LBL"_s] == (kl::Rgb{255, 0, 0}));
        QVERIFY(colours[u"F7_FC_FR_Zengo_JG_TXT"_s] == (kl::Rgb{0, 0, 0}));

        if (trigger == u"mnuDataClear") {
            w.control<QAction>(trigger).trigger();
        } else {
            w.control<QPushButton>(trigger).click();
        }

        // Every data box must be empty after the clear.
        for (const QString& name : data) {
            QVERIFY2(w.control<TextBox>(name).Text().isEmpty(), qPrintable(name));
        }
        for (const QString& name : gradeBoxNames() + QStringList{u"F7_RESULT_TXT"_s}) {
            auto& box = w.control<TextBox>(name);
            QVERIFY2(box.Text().isEmpty(), qPrintable(name));
            QVERIFY2(box.BackColor() == kl::ColourWhite, qPrintable(name));
            // Colours compare as optionals, so an unset colour must stay unset and a set one must
            // stay equal.
            QVERIFY2(box.ForeColor() == colours[name], qPrintable(name));
        }
        for (const QString& name : CommentNames) {
            auto& label = w.control<Label>(name);
            QVERIFY2(label.Caption().isEmpty(), qPrintable(name));
            QVERIFY2(label.ForeColor() == colours[name], qPrintable(name));
            // The comment labels must stand on white again.
            QCOMPARE(label.palette().color(QPalette::Window), White);
        }
        QCOMPARE(w.control<kl::MemoBox>(u"Text2"_s).Text(), u"note"_s);
        QVERIFY(test().boxes.asked.empty());
    }
};

// Creates the application and runs each private slot as a test, with every _data slot supplying
// rows to the slot of the same name.
QTEST_MAIN(Form7LayoutTest)
#include "Form7LayoutTest.moc"
