/*
 * Builds and runs the top menu: a frame with two option buttons for the input and viewer modes, an
 * O K button and an exit button. The constructor lays out the controls and watches the option
 * buttons' focus through eventFilter. Form_Load loads the pictures and sets the caption.
 * Command1_Click hands off through the context's routes to whichever mode is chosen and then
 * unloads the menu. Command2_Click unloads every form.
 */
#include "app/gui/Form1.h"

#include <QEvent>

#include "forms/Controls.h"
#include "forms/basRes.h"

using namespace Qt::StringLiterals;

namespace kl {

namespace {

// These are the two members of the Option1 control array, indexes 1 and 2. The names are built
// once at static initialisation and shared by every instance.
const QString kInputOption = arrayName(u"Option1"_s, 1);
const QString kViewerOption = arrayName(u"Option1"_s, 2);

} // namespace

Form1::Form1(AppContext& context) : Form(context) {
    WindowSpec w;
    w.clientWidth = 5655;
    w.clientHeight = 6390;
    w.style = WindowStyle::Main;
    // Making Command1 the default button lets Enter run Command1_Click from either option.
    w.defaultButton = u"Command1"_s;
    w.tabOrder = {kInputOption, kViewerOption, u"Command1"_s, u"Command2"_s};
    setUpWindow(w,
                {
                    {.name = u"Image3"_s, .kind = ControlKind::Image, .left = 487, .top = 330},
                    {.name = u"Frame2"_s,
                     .kind = ControlKind::Frame,
                     .left = 330,
                     .top = 1150,
                     .width = 5025,
                     .height = 1570,
                     .font = FontSpec{11.25, false, u"HG丸ｺﾞｼｯｸM-PRO"_s},
                     .text = QString(23, u' ')},
                    {.name = u"Image9"_s, .kind = ControlKind::Image, .container = u"Frame2"_s, .left = 150},
                    {.name = kInputOption,
                     .kind = ControlKind::OptionButton,
                     .container = u"Frame2"_s,
                     .left = 350,
                     .top = 400,
                     .width = 200,
                     .height = 375},
                    {.name = u"Image7"_s,
                     .kind = ControlKind::Image,
                     .container = u"Frame2"_s,
                     .left = 600,
                     .top = 480},
                    {.name = kViewerOption,
                     .kind = ControlKind::OptionButton,
                     .container = u"Frame2"_s,
                     .left = 350,
                     .top = 850,
                     .width = 200,
                     .height = 375},
                    {.name = u"Image4"_s,
                     .kind = ControlKind::Image,
                     .container = u"Frame2"_s,
                     .left = 600,
                     .top = 930},
                    {.name = u"Command1"_s,
                     .kind = ControlKind::CommandButton,
                     .left = 1142,
                     .top = 3050,
                     .width = 1500,
                     .height = 450,
                     .font = gothic(11.25, true),
                     .text = u"O K"_s},
                    {.name = u"Command2"_s,
                     .kind = ControlKind::CommandButton,
                     .left = 3043,
                     .top = 3050,
                     .width = 1500,
                     .height = 450,
                     .font = gothic(9.75, true),
                     .text = u"終  了"_s},
                    {.name = u"Image5"_s, .kind = ControlKind::Image, .left = 300, .top = 3830},
                    {.name = u"Image2"_s,
                     .kind = ControlKind::Image,
                     .left = 3465,
                     .top = 5925,
                     .width = 2085,
                     .height = 375,
                     .stretch = true},
                });
    // An option button that takes the focus becomes the chosen one, as option buttons do on the platform
    // the program comes from: the menu comes up with the input mode chosen, and Enter opens it.
    for (const QString& name : {kInputOption, kViewerOption}) {
        // The form filters the option buttons' events itself, so eventFilter sees their focus
        // changes.
        control<OptionButton>(name).installEventFilter(this);
    }
    connect(&control<CommandButton>(u"Command1"_s), &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(&control<CommandButton>(u"Command2"_s), &QPushButton::clicked, this, &Form1::Command2_Click);
}

// It is static so StartUp can write the same caption on the start-up's own instance.
QString Form1::caption() {
    return u"Kavor Lintep 2005 Zelmarovinth"_s;
}

void Form1::Form_Load() {
    loadPictures(*this, {{160, u"Image3"},
                         {101, u"Image2"},
                         {130, u"Image9"},
                         {172, u"Image5"},
                         {143, u"Image7"},
                         {144, u"Image4"}});
    // This is the same caption that StartUp writes after showing its own instance.
    setWindowTitle(caption());
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // Only option buttons are watched, but the cast still screens any other object. A focused
        // option is set even if it is already chosen.
        if (auto* option = qobject_cast<OptionButton*>(watched)) {
            option->setValue(true);
        }
    }
    // The event is always passed on, so the focus change itself still happens.
    return Form::eventFilter(watched, event);
}

void Form1::Command1_Click() {
    // Both checks run on their own, and the chosen window is on the screen before this menu goes.
    if (control<OptionButton>(kInputOption).Value()) {
        context().routes().showInputWindow(context());
    }
    if (control<OptionButton>(kViewerOption).Value()) {
        context().routes().showViewer(context());
    }
    // Unloading comes last, so a window stays on the screen throughout. If neither option is set,
    // the menu still closes with nothing opened.
    Unload();
}

void Form1::Command2_Click() {
    // Every loaded form is unloaded, this menu included, so no window remains.
    context().forms().unloadAll();
}

} // namespace kl
