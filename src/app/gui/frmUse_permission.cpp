/*
 * Builds the terms-of-use dialog: a locked, wrapping memo box for the text and two identical "O K"
 * buttons at the same spot, both hidden, and either one unloads the window when clicked. The text
 * is put in only when the form loads. The window shows neither button itself; making one visible
 * is left to whoever opens it.
 */
#include "app/gui/frmUse_permission.h"

#include "app/TermsOfUse.h"
#include "forms/Controls.h"

using namespace Qt::StringLiterals;

namespace kl {

frmUse_permission::frmUse_permission(AppContext& context) : Form(context) {
    WindowSpec w;
    w.clientWidth = 5715;
    w.clientHeight = 6870;
    w.caption = u"Kavor Lintep 2005 使用許諾契約書"_s;
    w.style = WindowStyle::Dialog;
    w.defaultButton = u"HideAgreementButtonV"_s;
    w.tabOrder = {u"Text1"_s, u"HideAgreementButton"_s, u"HideAgreementButtonV"_s};
    // Both buttons come from this one spec and differ only by name, so they share place, size,
    // font and caption, and both start hidden.
    const auto okButton = [](const QString& name) {
        return ControlSpec{.name = name,
                           .kind = ControlKind::CommandButton,
                           .left = 2107,
                           .top = 6000,
                           .width = 1500,
                           .height = 450,
                           .font = gothic(11.25, true),
                           .text = u"O K"_s,
                           .visible = false};
    };
    setUpWindow(w, {
                       {.name = u"Text1"_s,
                        .kind = ControlKind::MemoBox,
                        .left = 270,
                        .top = 360,
                        .width = 5175,
                        .height = 5295,
                        .font = gothic(9),
                        .locked = true},
                       okButton(u"HideAgreementButton"_s),
                       okButton(u"HideAgreementButtonV"_s),
                   });
    auto& text = control<MemoBox>(u"Text1"_s);
    text.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Both buttons are connected the same way, so whichever one the opener shows closes the window
    // through Form::Unload.
    for (const QString& name : {u"HideAgreementButton"_s, u"HideAgreementButtonV"_s}) {
        connect(&control<CommandButton>(name), &QPushButton::clicked, this, &Form::Unload);
    }
}

void frmUse_permission::Form_Load() {
    control<MemoBox>(u"Text1"_s).setText(TermsOfUseText());
}

} // namespace kl
