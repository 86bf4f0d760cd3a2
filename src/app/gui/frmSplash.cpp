/*
 * Builds the splash card from a fixed layout and, when it loads, fills in its images and writes
 * the program's version into the version label. The constructor only lays out the frame, the three
 * images and the label. The pictures and the version text arrive later, in Form_Load, so until
 * then the label shows its stored caption "Version". The label's left edge and width are shared
 * constants, so Form_Load can keep its right edge where the layout put it.
 */
#include "app/gui/frmSplash.h"

#include "app/ProgramVersion.h"
#include "forms/Controls.h"
#include "forms/basRes.h"

using namespace Qt::StringLiterals;

namespace kl {

namespace {

// The version label's stored left edge and width. Their sum, 6200 + 885 = 7085, is the right edge
// that Form_Load keeps fixed when the caption's length changes.
constexpr int kVersionLeft = 6200;
constexpr int kVersionWidth = 885; // the stored caption "Version"

} // namespace

frmSplash::frmSplash(AppContext& context) : Form(context) {
    WindowSpec w;
    w.clientWidth = 7455;
    w.clientHeight = 4605;
    w.style = WindowStyle::Splash;
    w.back = ColourCard;
    w.icon = false;
    // Every control but the frame names fraMainFrame as its container. lblVersion is right-aligned
    // and anchored right, so its text lines up against its right side.
    setUpWindow(w, {
                       {.name = u"fraMainFrame"_s,
                        .kind = ControlKind::Frame,
                        .left = 50,
                        .top = 0,
                        .width = 7380,
                        .height = 4590,
                        .back = ColourCard},
                       {.name = u"Image5"_s,
                        .kind = ControlKind::Image,
                        .container = u"fraMainFrame"_s,
                        .left = 120,
                        .top = 200,
                        .width = 2145,
                        .height = 255,
                        .stretch = true},
                       {.name = u"Image3"_s,
                        .kind = ControlKind::Image,
                        .container = u"fraMainFrame"_s,
                        .left = 360,
                        .top = 1370},
                       {.name = u"lblVersion"_s,
                        .kind = ControlKind::Label,
                        .container = u"fraMainFrame"_s,
                        .left = kVersionLeft,
                        .top = 2200,
                        .width = kVersionWidth,
                        .height = 390,
                        .font = FontSpec{18, false, u"Haettenschweiler"_s},
                        .text = u"Version"_s,
                        .alignment = Qt::AlignRight | Qt::AlignVCenter,
                        .anchorRight = true},
                       {.name = u"Image2"_s,
                        .kind = ControlKind::Image,
                        .container = u"fraMainFrame"_s,
                        .left = 5100,
                        .top = 3960,
                        .width = 2085,
                        .height = 375,
                        .stretch = true},
                   });
}

// Each image control is paired with a number, and loadPictures uses that number to pick its
// picture. After the pictures, the stored caption is replaced with splashVersionText of the
// running program's version.
void frmSplash::Form_Load() {
    loadPictures(*this, {{159, u"Image2"}, {117, u"Image3"}, {137, u"Image5"}});
    // Passes the layout's right edge (7085) instead of a width, so the label's right side stays
    // where it was while its text changes length.
    setCaptionKeepingRightEdge(control<Label>(u"lblVersion"_s), splashVersionText(programVersion()),
                               kVersionLeft + kVersionWidth);
}

} // namespace kl
