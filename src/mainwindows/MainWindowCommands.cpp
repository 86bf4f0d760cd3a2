/*
 * Connects the buttons and menu items shared by the main windows to their commands, each run
 * through runCommand so that a control missing inside a command is reported instead of escaping.
 * The ways back close every help viewer, unload the window and then ask the routes for the next
 * window. Exit asks first, then unloads every loaded form; the callback that main sets for when no
 * form is loaded then quits the program. Controls are looked up when they are wired, so a missing
 * one stops the wiring rather than a later click.
 */
#include "mainwindows/MainWindowCommands.h"

#include <QAbstractButton>
#include <QAction>

#include "common/ProgramTitle.h"
#include "forms/AppContext.h"
#include "mainwindows/MainWindow.h"
#include "mainwindows/RunCommand.h"
#include "mainwindows/ScreenPrint.h"
#include "platform/Platform.h"

using namespace Qt::StringLiterals;

namespace kl {

namespace {

using platform::MessageBoxRequest;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

// Each question is one line: a statement, a space, the question, then two ideographic spaces.
bool confirm(MainWindow& w, const MainWindow::Question& q) {
    // Cancel is the default button, so pressing Enter on the question does not confirm it.
    const MessageBoxRequest question{.text = q.text + u"\u3000\u3000"_s,
                                     .title = q.title,
                                     .icon = MsgIcon::Exclamation,
                                     .buttons = MsgButtons::OkCancel,
                                     .defaultButton = MsgAnswer::Cancel};
    // Only an explicit Ok counts; closing the box by its title bar or Esc gives Cancel for these
    // buttons.
    return w.context().platform().messageBoxes.show(question, &w) == MsgAnswer::Ok;
}

// Help viewers are closed before the window goes, so none is left open once the window is
// unloaded.
void ReturnToTopMenu(MainWindow& w) {
    AppContext& context = w.context();
    context.platform().helpViewer.closeAll();
    w.Unload();
    context.routes().showTopMenu(context);
}

void ReturnToInputMode(MainWindow& w) {
    AppContext& context = w.context();
    context.platform().helpViewer.closeAll();
    w.Unload();
    context.routes().showInputWindow(context);
}

void ConfirmReturnToTopMenu(MainWindow& w) {
    if (confirm(w, w.returnQuestion())) {
        ReturnToTopMenu(w);
    }
}

// Declining the question leaves every window as it is.
void ConfirmExitAll(MainWindow& w) {
    if (!confirm(w, {u"全てのプログラムを終了しようとしています。 全終了しますか？"_s, programTitle()})) {
        return;
    }
    AppContext& context = w.context();
    context.platform().helpViewer.closeAll();
    // Unloading the last loaded form triggers the quit that main installs.
    for (Form* loaded : context.forms().loadedForms()) {
        loaded->Unload();
    }
}

// A missing help file says nothing; a help file that no viewer can show says what to install.
void ShowHelpContents(MainWindow& w) {
    platform::Platform& services = w.context().platform();
    // NoHelpFile, NotStarted and Opened all end here without a message; only NoViewer is reported.
    if (services.helpViewer.showContents(w.HelpFilePath, &w) != platform::HelpShown::NoViewer) {
        return;
    }
    // The message names each known viewer, joined by a separator, so its text follows the list in
    // knownChmViewers.
    const QString text =
        u"ヘルプファイルを表示できるビューワがインストールされていません。\u3000\u3000\n\n"_s +
        platform::knownChmViewers().join(u" または "_s) + u" をインストールして下さい。"_s;
    services.messageBoxes.show(platform::notice(text, MsgIcon::Exclamation, w.messageTitle()), &w);
}

void ShowAboutBox(MainWindow& w) {
    w.context().routes().showAboutBox(w.context(), w.aboutBox(), &w);
}

template <NoticeKind Which> void ShowNoticeDialog(MainWindow& w) {
    w.context().routes().showNoticeDialog(w.context(), Which, &w);
}

// The connection's context object is the window itself, so the connection goes when the window is
// destroyed. That keeps the captured reference valid whenever the lambda runs. The control lookup
// happens now, outside runCommand, so a missing control throws out of wireMainWindowCommands.
void onButton(MainWindow& w, const QString& name, void (*command)(MainWindow&)) {
    QObject::connect(&w.control<QAbstractButton>(name), &QAbstractButton::clicked, &w,
                     [&w, command] { runCommand(w, [&w, command] { command(w); }); });
}

void onMenuItem(MainWindow& w, const QString& name, void (*command)(MainWindow&)) {
    QObject::connect(&w.control<QAction>(name), &QAction::triggered, &w,
                     [&w, command] { runCommand(w, [&w, command] { command(w); }); });
}

} // namespace

// An empty name in `buttons` skips that button; the inputMode entry also wires its menu item.
void wireMainWindowCommands(MainWindow& window, const MainWindowButtons& buttons) {
    if (!buttons.topMenu.isEmpty()) {
        onButton(window, buttons.topMenu, &ReturnToTopMenu);
    }
    if (!buttons.inputMode.isEmpty()) {
        onButton(window, buttons.inputMode, &ReturnToInputMode);
        onMenuItem(window, u"mnuInputMode"_s, &ReturnToInputMode);
    }
    onMenuItem(window, u"mnuFileClose"_s, &ConfirmReturnToTopMenu);
    // A lambda without captures converts to the plain function pointer that onMenuItem takes.
    onMenuItem(window, u"mnuFilePrint"_s, [](MainWindow& w) { ScreenPrint(w.context(), w); });
    onMenuItem(window, u"mnuFileExit"_s, &ConfirmExitAll);
    onMenuItem(window, u"mnuHelpContents"_s, &ShowHelpContents);
    // Each notice kind is its own template instance, so it fits the same function-pointer
    // parameter.
    onMenuItem(window, u"mnuCustomizing"_s, &ShowNoticeDialog<NoticeKind::Customizing>);
    onMenuItem(window, u"mnuInformation"_s, &ShowNoticeDialog<NoticeKind::Information>);
    onMenuItem(window, u"mnuUserRegistration"_s, &ShowNoticeDialog<NoticeKind::UserRegistration>);
    onMenuItem(window, u"mnuHelpAbout"_s, &ShowAboutBox);
}

} // namespace kl
