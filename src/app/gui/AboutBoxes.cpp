/*
 * Builds the two about boxes from one shared layout that differs only in caption, button-name
 * prefix and where the version label sits. The AboutBox constructor creates every control and
 * names the buttons with the prefix. It wires O K to unload, the system-information button to
 * StartSysInfo and the terms button to showTermsOfUse. Each subclass's Form_Load loads its
 * pictures and calls showVersion. Each subclass also names which agreement button of the shared
 * terms viewer belongs to it.
 */
#include "app/gui/AboutBoxes.h"

#include "app/ProgramVersion.h"
#include "app/gui/SysInfo.h"
#include "app/gui/frmUse_permission.h"
#include "common/ProgramTitle.h"
#include "forms/Controls.h"
#include "forms/basRes.h"

using namespace Qt::StringLiterals;

namespace kl {

namespace {

constexpr Rgb kVersionBlue{128, 128, 255};
// This is the version label's starting width. Its left edge is the right edge minus this, so for
// frmAbout 6260 − 60 = 6200.
constexpr int kVersionStoredWidth = 60;

} // namespace

AboutBox::AboutBox(AppContext& context, const AboutBoxDesign& design)
    : Form(context), m_prefix(design.prefix), m_versionRight(design.versionRight) {
    WindowSpec w;
    w.clientWidth = 6660;
    w.clientHeight = 5100;
    w.caption = design.caption;
    w.style = WindowStyle::Dialog;
    // O K is both the default and the cancel button, so Enter and Escape both close the box.
    w.defaultButton = okName();
    w.cancelButton = okName();
    w.tabOrder = {okName(), sysInfoName(), usePermissionName()};
    const FontSpec buttons = gothic(9);
    setUpWindow(w, {
                       {.name = u"Image3"_s, .kind = ControlKind::Image, .left = 150, .top = 90},
                       {.name = u"Image4"_s, .kind = ControlKind::Image, .left = 1180, .top = 250},
                       {.name = u"lblVersion"_s,
                        .kind = ControlKind::Label,
                        .left = design.versionRight - kVersionStoredWidth,
                        .top = design.versionTop,
                        .width = kVersionStoredWidth,
                        .height = 420,
                        .font = FontSpec{20.25, false, u"Haettenschweiler"_s},
                        .alignment = Qt::AlignRight | Qt::AlignVCenter,
                        .fore = kVersionBlue,
                        .anchorRight = true},
                       {.name = usePermissionName(),
                        .kind = ControlKind::CommandButton,
                        .left = 1180,
                        .top = 1280,
                        .width = 2200,
                        .height = 300,
                        .font = buttons,
                        .text = u"使用許諾契約書の表示"_s},
                       {.name = u"Image6"_s,
                        .kind = ControlKind::Image,
                        .left = 1180,
                        .top = 2850,
                        .width = 4350,
                        .height = 360,
                        .stretch = true},
                       {.name = arrayName(u"Line1"_s, 1),
                        .kind = ControlKind::Line,
                        .left = 120,
                        .top = 3550,
                        .width = 6411,
                        .height = 0,
                        .fore = ColourLineGrey},
                       {.name = okName(),
                        .kind = ControlKind::CommandButton,
                        .left = 4350,
                        .top = 3700,
                        .width = 2200,
                        .height = 300,
                        .font = buttons,
                        .text = u"O K"_s},
                       {.name = sysInfoName(),
                        .kind = ControlKind::CommandButton,
                        .left = 4350,
                        .top = 4100,
                        .width = 2200,
                        .height = 300,
                        .font = buttons,
                        .text = u"ｼｽﾃﾑ情報(&S)..."_s},
                       {.name = u"Image2"_s,
                        .kind = ControlKind::Image,
                        .left = 4450,
                        .top = 4600,
                        .width = 2085,
                        .height = 375,
                        .stretch = true},
                       {.name = u"Image5"_s,
                        .kind = ControlKind::Image,
                        .left = 150,
                        .top = 4800,
                        .width = 2100,
                        .height = 210,
                        .stretch = true},
                   });
    connect(&control<CommandButton>(okName()), &QPushButton::clicked, this, &Form::Unload);
    // The lambda passes this box as owner, so the message box StartSysInfo shows on failure sits
    // over the about box.
    connect(&control<CommandButton>(sysInfoName()), &QPushButton::clicked, this,
            [this] { StartSysInfo(this->context().platform(), this); });
    connect(&control<CommandButton>(usePermissionName()), &QPushButton::clicked, this,
            &AboutBox::showTermsOfUse);
}

void AboutBox::showVersion() {
    // The label is resized to the version text while its right edge stays at m_versionRight, so a
    // longer text grows leftward from the edge set in the layout.
    setCaptionKeepingRightEdge(control<Label>(u"lblVersion"_s), aboutVersionText(programVersion()),
                               m_versionRight);
}

void AboutBox::showTermsOfUse() {
    // The first touch of the viewer's button loads the viewer.
    auto& viewer = context().forms().get<frmUse_permission>();
    // Both boxes share the viewer, so this box's button is made visible and the other box's
    // hidden, whatever an earlier opening left set.
    viewer.control<CommandButton>(ownAgreementButton()).setVisible(true);
    viewer.control<CommandButton>(otherAgreementButton()).setVisible(false);
    viewer.showModal(nullptr);
}

frmAbout::frmAbout(AppContext& context)
    : AboutBox(context, {.caption = programTitle(), .prefix = {}, .versionRight = 6260, .versionTop = 950}) {}

void frmAbout::Form_Load() {
    loadPictures(*this,
                 {{112, u"Image3"}, {106, u"Image4"}, {101, u"Image2"}, {131, u"Image5"}, {132, u"Image6"}});
    showVersion();
    // This is set after showVersion and replaces the programTitle() caption given in the
    // constructor.
    setWindowTitle(u"Kavor Lintep 2005 Zelmarovinth ﾊﾞｰｼﾞｮﾝ情報"_s);
}

QString frmAbout::ownAgreementButton() const {
    return u"HideAgreementButton"_s;
}

QString frmAbout::otherAgreementButton() const {
    return u"HideAgreementButtonV"_s;
}

frmAbout1::frmAbout1(AppContext& context)
    : AboutBox(context, {.caption = u"Kavor Lintep 2005 Viewer ﾊﾞｰｼﾞｮﾝ情報"_s,
                         .prefix = u"V"_s,
                         .versionRight = 6005,
                         .versionTop = 860}) {}

// Unlike frmAbout's load step, this one keeps the caption given in the constructor.
void frmAbout1::Form_Load() {
    loadPictures(*this,
                 {{111, u"Image3"}, {135, u"Image6"}, {101, u"Image2"}, {131, u"Image5"}, {110, u"Image4"}});
    showVersion();
}

QString frmAbout1::ownAgreementButton() const {
    // This mirrors frmAbout's pair: this box owns the V button and hides the other.
    return u"HideAgreementButtonV"_s;
}

QString frmAbout1::otherAgreementButton() const {
    return u"HideAgreementButton"_s;
}

} // namespace kl
