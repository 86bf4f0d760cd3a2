/*
 * Finds the data-entry window's controls by name once, in resolveForm2Fields, and gives the rest
 * of the window typed access to them by field, wheel, block or help place. The lookups list,
 * typedBox and control split each InputField between a combo box and a text box. The bulk
 * operations record, inputValues, showInputValues and clearValues walk those lookups in file
 * order, so the controls stay the only store of the user's inputs.
 */
#include "Form2Fields.h"

#include <QAction>

#include "forms/AppContext.h"
#include "forms/ControlIndex.h"
#include "forms/Controls.h"
#include "forms/ImageBox.h"
#include "input/gui/Form2Layout.h"

namespace kl {

namespace {

template <class T> T& find(const ControlIndex& controls, QStringView name) {
    return controls.control<T>(name.toString());
}

} // namespace

// A value that is neither marking falls through to the figure.
ImageBox& HelpPanelFields::image(HelpImage which) const {
    switch (which) {
    case HelpImage::TyreMarking:
        return tyreMarking;
    case HelpImage::WheelMarking:
        return wheelMarking;
    case HelpImage::Figure:
        break;
    }
    return figure;
}

// Wheels index the clearance rows in the order resolveForm2Fields builds them: FL, FR, RL, RR.
// Zengo, and any kind not named above, gives the zengo box.
TextBox& Form2Fields::clearance(WheelPosition wheel, ClearanceKind kind) const {
    const ClearanceFields& c = clearances[static_cast<std::size_t>(wheel)];
    switch (kind) {
    case ClearanceKind::Hikikomi:
        return c.hikikomi;
    case ClearanceKind::Joubu:
        return c.joubu;
    case ClearanceKind::Zengo:
        break;
    }
    return c.zengo;
}

// Only the two rear blocks have a same-as-front box, so the front blocks get null.
const SameAsFrontFields* Form2Fields::sameAsFrontOf(SizeBlock b) const {
    for (const SameAsFrontFields& s : sameAsFront) {
        if (s.block == b) {
            return &s;
        }
    }
    return nullptr;
}

// Null for the sixteen typed fields: every clearance and each block's offset. Every other part of
// a size block is a list.
ComboBox* Form2Fields::list(InputField f) const {
    if (isClearanceField(f)) {
        return nullptr;
    }
    // Offsets are already excluded by the null returned for them in the switch below.
    const SizeBlockFields& b = block(blockOf(f));
    switch (partOf(f)) {
    case SizePart::RimDiameter:
        return &b.rimDiameter;
    case SizePart::RimWidth:
        return &b.rimWidth;
    case SizePart::Direction:
        return &b.direction;
    case SizePart::Offset:
        return nullptr;
    case SizePart::SectionWidth:
        return &b.sectionWidth;
    case SizePart::AspectRatio:
        return &b.aspectRatio;
    }
    return nullptr;
}

// The caller must pass a clearance or an offset field; list fields are not typed boxes.
TextBox& Form2Fields::typedBox(InputField f) const {
    if (isClearanceField(f)) {
        return clearance(wheelOf(f), kindOf(f));
    }
    Q_ASSERT(partOf(f) == SizePart::Offset);
    return block(blockOf(f)).offset;
}

QWidget& Form2Fields::control(InputField f) const {
    if (ComboBox* l = list(f)) {
        return *l;
    }
    return typedBox(f);
}

// Block i of the record is blocks[i], built in the order BeforeFront, BeforeRear, AfterFront,
// AfterRear. The direction goes in as its list index, not its text.
InputRecord Form2Fields::record() const {
    InputRecord r;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const SizeBlockFields& b = blocks[i];
        r.sizes[i] = SizeTexts{b.rimDiameter.Text(), b.rimWidth.Text(),     b.direction.ListIndex(),
                               b.offset.Text(),      b.sectionWidth.Text(), b.aspectRatio.Text()};
    }
    for (WheelPosition w : kAllWheels) {
        for (ClearanceKind k : kAllClearanceKinds) {
            r.clearance(w, k) = clearance(w, k).Text();
        }
    }
    // Index 0 is the BeforeRear box and index 1 the AfterRear box, as resolveForm2Fields pairs
    // them.
    r.rearBeforeSameAsFront = sameAsFront[0].box.Value() == 1;
    r.rearAfterSameAsFront = sameAsFront[1].box.Value() == 1;
    return r;
}

InputValues Form2Fields::inputValues() const {
    InputValues values;
    const auto& lines = inputFileLines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ComboBox* l = list(lines[i].field);
        values[i] = l != nullptr ? l->Text() : typedBox(lines[i].field).Text();
    }
    return values;
}

void Form2Fields::showInputValues(const InputValues& values) const {
    const auto& lines = inputFileLines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ComboBox* l = list(lines[i].field);
        if (l == nullptr) {
            // A typed box always takes the file's text, even an empty one, and its change
            // reactions run as for typing.
            typedBox(lines[i].field).setText(values[i]);
            continue;
        }
        // Both an empty value and a text the list does not hold give -1, and the list keeps its
        // current choice. For example, a file asking for rim width "12" finds no such item,
        // because the widths stop at 11.5.
        const int index = values[i].isEmpty() ? -1 : l->findText(values[i]);
        if (index >= 0) {
            l->setListIndex(index);
        }
    }
}

// Lists go to no choice and typed boxes to empty text. The same-as-front boxes and their colours
// are left alone.
void Form2Fields::clearValues() const {
    for (const InputFileLine& line : inputFileLines()) {
        if (ComboBox* l = list(line.field)) {
            l->setListIndex(-1);
        } else {
            typedBox(line.field).setText(QString());
        }
    }
}

Form2Fields resolveForm2Fields(const Form& window) {
    const ControlIndex controls(window);
    const auto list = [&controls](QStringView name) -> ComboBox& { return find<ComboBox>(controls, name); };
    const auto box = [&controls](QStringView name) -> TextBox& { return find<TextBox>(controls, name); };
    const auto image = [&controls](QStringView name) -> ImageBox& { return find<ImageBox>(controls, name); };
    const auto block = [&list, &box](SizeBlock b) {
        // Each name row lists rim diameter, rim width, direction, offset, section width and aspect
        // ratio. Only the fourth, the offset, is a text box.
        const std::array<QStringView, 6>& n = form2::kSizeInputs[static_cast<std::size_t>(b)];
        return SizeBlockFields{list(n[0]), list(n[1]), list(n[2]), box(n[3]), list(n[4]), list(n[5])};
    };
    const auto clearances = [&box](WheelPosition w) {
        const std::array<QStringView, 3>& n = form2::kClearanceInputs[indexOf(w)];
        return ClearanceFields{box(n[0]), box(n[1]), box(n[2])};
    };
    const auto sameAsFront = [&controls](SizeBlock b, std::size_t i) {
        return SameAsFrontFields{b, find<CheckBox>(controls, form2::kSameAsFrontBoxes[i]),
                                 find<QAction>(controls, form2::kSameAsFrontItems[i])};
    };
    const auto& headings = form2::kTyreHeadingImages;
    // The braces follow the member order of Form2Fields, so reordering its members means
    // reordering these initialisers.
    return Form2Fields{
        {block(SizeBlock::BeforeFront), block(SizeBlock::BeforeRear), block(SizeBlock::AfterFront),
         block(SizeBlock::AfterRear)},
        {clearances(WheelPosition::FL), clearances(WheelPosition::FR), clearances(WheelPosition::RL),
         clearances(WheelPosition::RR)},
        {sameAsFront(SizeBlock::BeforeRear, 0), sameAsFront(SizeBlock::AfterRear, 1)},
        {image(form2::kTyreMarkingImage), image(form2::kWheelMarkingImage), image(form2::kFigureImage),
         find<Label>(controls, form2::kHelpText)},
        find<CommandButton>(controls, form2::kOkButton),
        find<CommandButton>(controls, form2::kClearButton),
        {image(form2::kBannerImage),
         image(form2::kLogoImage),
         {&image(headings[0]), &image(headings[1]), &image(headings[2]), &image(headings[3])},
         image(form2::kBeforeHeadingImage),
         image(form2::kAfterHeadingImage),
         image(form2::kHelpHeadingImage)},
    };
}

} // namespace kl
