/*
 * Implements the window routes by getting each target form from the context's form collection and
 * showing it. The main windows are shown modeless, while the about boxes and notices are shown
 * modal over the given owner.
 */
#include "app/gui/ShellRoutes.h"

#include "app/gui/AboutBoxes.h"
#include "app/gui/Form1.h"
#include "app/gui/NoticeDialogs.h"
#include "forms/AppContext.h"
#include "input/gui/Form2.h"
#include "results/gui/Form7.h"

namespace kl {

void ShellRoutes::showTopMenu(AppContext& context) {
    // The single top menu, not the start-up's: it is not loaded now, so this loads it afresh.
    context.forms().get<Form1>().show();
}

void ShellRoutes::showInputWindow(AppContext& context) {
    context.forms().get<Form2>().show();
}

void ShellRoutes::showViewer(AppContext& context) {
    context.forms().get<Form7>().show();
}

void ShellRoutes::showAboutBox(AppContext& context, AboutBoxKind which, QWidget* owner) {
    // Only the Viewer kind gets frmAbout1; every other kind gets frmAbout.
    if (which == AboutBoxKind::Viewer) {
        context.forms().get<frmAbout1>().showModal(owner);
    } else {
        context.forms().get<frmAbout>().showModal(owner);
    }
}

void ShellRoutes::showNoticeDialog(AppContext& context, NoticeKind which, QWidget* owner) {
    // The switch has no default, so a kind outside the three cases shows nothing.
    switch (which) {
    case NoticeKind::Customizing:
        context.forms().get<frmCustomizing>().showModal(owner);
        break;
    case NoticeKind::Information:
        context.forms().get<frmInformation>().showModal(owner);
        break;
    case NoticeKind::UserRegistration:
        context.forms().get<frmUserRegistration>().showModal(owner);
        break;
    }
}

WindowRoutes& shellRoutes() {
    // It is built on the first call and shared by every caller for the rest of the run.
    static ShellRoutes routes;
    return routes;
}

} // namespace kl
