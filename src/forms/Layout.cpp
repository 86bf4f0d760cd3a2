/*
 * Turns layout tables into widgets and menus. buildControls walks the control rows in order, finds
 * each row's parent by name among the rows already built, and hands the row to makeControl, which
 * makes the widget of its kind, writes its font, colours and alignment, and places it in pixels
 * converted from twips. Labels sized to their caption are measured through captionSize, whose
 * cache lasts for the whole run. buildMenus makes a named QMenu per menu and a named QAction per
 * item, all drawn with one shared MenuMarkStyle.
 */
#include "Layout.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOption>

#include "forms/Controls.h"
#include "forms/ImageBox.h"
#include "platform/Fonts.h"

using namespace Qt::StringLiterals;

namespace kl {

namespace {

// A face that isHeavyOnlyFace reports is always made bold, whatever the spec says; the stretch is
// written only when it differs from 100 percent.
QFont fontOf(const FontSpec& f) {
    QFont font(f.family);
    font.setPointSizeF(f.points);
    font.setBold(f.bold || platform::isHeavyOnlyFace(f.family));
    if (f.stretch != 100) {
        font.setStretch(f.stretch);
    }
    return font;
}

// Writes nothing without a colour, so the control keeps the palette it inherits.
void setFore(QWidget* w, QPalette::ColorRole role, const std::optional<Rgb>& fore) {
    if (fore) {
        QPalette p = w->palette();
        p.setColor(role, fore->toColor());
        w->setPalette(p);
    }
}

// Also turns on autoFillBackground so the colour is painted; without a back colour the control
// shows its container through it.
void setBack(QWidget* w, QPalette::ColorRole role, const std::optional<Rgb>& back) {
    if (back) {
        QPalette p = w->palette();
        p.setColor(role, back->toColor());
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
}

// A label or check box without a size, or anchored by its right edge, takes the size of its caption.
bool sizedToCaption(const ControlSpec& row) {
    // Example: width 0 and height 0 give true; width 1200 and height 0 give false, since both must
    // be zero; anchorRight gives true whatever the size.
    return (row.width == 0 && row.height == 0) || row.anchorRight;
}

// What a label's size for its caption depends on.
struct CaptionKey {
    QString text;
    QFont font;
    QString style;
    std::array<int, 16> layout; // alignment, word wrap, indent, margin, contents margins, frame, limits, ...

    friend bool operator==(const CaptionKey&, const CaptionKey&) = default;
    // The style name is left out of the hash; keys differing only in style share a bucket and are
    // told apart by operator==.
    friend size_t qHash(const CaptionKey& k, size_t seed = 0) {
        return qHashMulti(seed, k.text, k.font, qHashRange(k.layout.begin(), k.layout.end()));
    }
};

// The size a label takes for its caption. Measuring it lays the caption's text out, the slowest step of
// building a window; the same captions in the same fonts come back many times in one window ("mm", "≫") and
// in every load of it, so each is measured once.
QSize captionSize(Label& label) {
    // Static, so it is shared by every label of every window and is never emptied; it holds one
    // size per distinct key.
    static QHash<CaptionKey, QSize> measured;
    const QMargins m = label.contentsMargins();
    const QSize min = label.minimumSize();
    const QSize max = label.maximumSize();
    // Each property the measured size could depend on goes into the key, so a label whose margins,
    // limits or DPI differ is measured again rather than given another label's size.
    CaptionKey key{label.text(),
                   label.font(),
                   label.style()->name(),
                   {int(label.alignment()), label.wordWrap() ? 1 : 0, label.indent(), label.margin(),
                    m.left(), m.top(), m.right(), m.bottom(), label.frameWidth(), min.width(), min.height(),
                    max.width(), max.height(), int(label.layoutDirection()), label.logicalDpiX(),
                    label.logicalDpiY()}};
    const auto known = measured.constFind(key);
    if (known != measured.constEnd()) {
        return *known;
    }
    // On a miss the label really is resized by adjustSize, then that size is stored and returned;
    // on a hit the label is left untouched here and the caller resizes it.
    label.adjustSize();
    measured.insert(std::move(key), label.size());
    return label.size();
}

// Example of an anchored row: left 3000, width 1500 gives a right edge of twips(4500) = 300 px, so
// a caption 80 px wide is moved to x 220.
void place(QWidget* w, const ControlSpec& row) {
    if (sizedToCaption(row)) {
        // Only labels use the cache; other kinds, a check box for one, are measured by their own
        // adjustSize each time.
        if (auto* label = qobject_cast<Label*>(w)) {
            label->resize(captionSize(*label));
        } else {
            w->adjustSize();
        }
        // Adding before converting rounds once: left 7 and width 7 give twips(14) = 1, where
        // twips(7) + twips(7) would give 0.
        const int right = twips(row.left + row.width);
        w->move(row.anchorRight ? right - w->width() : twips(row.left), twips(row.top));
        return;
    }
    w->setGeometry(twips(row.left), twips(row.top), twips(row.width), twips(row.height));
}

// Font, word wrap and alignment are all set before place, so captionSize measures and keys the
// label as it will be shown.
QWidget* makeLabel(QWidget* parent, const ControlSpec& row) {
    auto* l = new Label(parent, row.name, row.text);
    if (row.font) {
        l->setFont(fontOf(*row.font));
    }
    if (row.singleBorder) {
        // A bordered label (the comments) shows the system's button colours until a colour is written.
        QPalette p = l->palette();
        p.setColor(QPalette::Window, p.color(QPalette::Button));
        p.setColor(QPalette::WindowText, p.color(QPalette::ButtonText));
        l->setPalette(p);
        l->setAutoFillBackground(true);
        l->setSingleBorder();
    }
    // A label without a fore colour is written black, except a bordered one, which keeps the
    // button text colour set above.
    if (row.fore) {
        l->setForeColor(*row.fore);
    } else if (!row.singleBorder) {
        l->setForeColor(ColourBlack);
    }
    if (row.back) {
        l->setBackColor(*row.back);
    }
    l->setWordWrap(row.wordWrap);
    // A sized-to-caption label without an alignment keeps the alignment Label starts with; a label
    // with a fixed size is pinned to the top left.
    if (row.alignment) {
        l->setAlignment(row.alignment);
    } else if (!sizedToCaption(row)) {
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    place(l, row);
    return l;
}

// Each widget is made with the container as its Qt parent, which deletes it; the caller gets a
// pointer it does not own.
QWidget* makeControl(QWidget* parent, const ControlSpec& row) {
    switch (row.kind) {
    case ControlKind::Frame: {
        auto* f = new Frame(parent, row.name, row.text);
        if (row.font) {
            f->setFont(fontOf(*row.font));
        }
        setBack(f, QPalette::Window, row.back);
        place(f, row);
        return f;
    }
    case ControlKind::Label:
        return makeLabel(parent, row);
    case ControlKind::TextBox: {
        auto* t = new TextBox(parent, row.name);
        if (row.font) {
            t->setFont(fontOf(*row.font));
        }
        // A new box is empty and white: only a text or colour of its own is written.
        if (!row.text.isEmpty()) {
            t->setText(row.text);
        }
        // Without an alignment a text box is left-aligned and vertically centred.
        t->setAlignment(row.alignment ? row.alignment : Qt::AlignLeft | Qt::AlignVCenter);
        t->setLocked(row.locked);
        if (row.back && *row.back != ColourWhite) {
            t->setBackColor(*row.back);
        }
        if (row.fore) {
            t->setForeColor(*row.fore);
        }
        // A maxLength of 0 or less leaves the box's own limit in place.
        if (row.maxLength > 0) {
            t->setMaxLength(row.maxLength);
        }
        t->setFrame(!row.borderless);
        place(t, row);
        return t;
    }
    case ControlKind::MemoBox: {
        auto* m = new MemoBox(parent, row.name);
        if (row.font) {
            m->setFont(fontOf(*row.font));
        }
        m->setText(row.text);
        m->setLocked(row.locked);
        // Unlike a text box, a memo box always has a back colour written, white when the row gives
        // none.
        m->setBackColor(row.back.value_or(ColourWhite));
        if (row.borderless) {
            m->setFrameStyle(QFrame::NoFrame);
        }
        place(m, row);
        return m;
    }
    case ControlKind::ComboBox: {
        auto* c = new ComboBox(parent, row.name);
        if (row.font) {
            c->setFont(fontOf(*row.font));
        }
        if (row.back) {
            c->setBackColor(*row.back);
        }
        place(c, row);
        return c;
    }
    case ControlKind::CheckBox: {
        auto* c = new CheckBox(parent, row.name, row.text);
        if (row.font) {
            c->setFont(fontOf(*row.font));
        }
        setBack(c, QPalette::Window, row.back);
        place(c, row);
        return c;
    }
    case ControlKind::OptionButton: {
        auto* o = new OptionButton(parent, row.name, row.text);
        if (row.font) {
            o->setFont(fontOf(*row.font));
        }
        setBack(o, QPalette::Window, row.back);
        place(o, row);
        return o;
    }
    case ControlKind::CommandButton: {
        auto* b = new CommandButton(parent, row.name, row.text);
        if (row.font) {
            b->setFont(fontOf(*row.font));
        }
        if (row.back) {
            b->setBackColor(*row.back);
        }
        setFore(b, QPalette::ButtonText, row.fore);
        place(b, row);
        return b;
    }
    case ControlKind::Image: {
        auto* i = new ImageBox(parent, row.name, row.stretch);
        // An image always takes the row's geometry here; setPicture later resizes it to the
        // picture unless it stretches.
        i->setGeometry(twips(row.left), twips(row.top), twips(row.width), twips(row.height));
        // A heading image must sit directly in a Frame row; anywhere else the build stops with
        // std::logic_error naming the row.
        if (row.heading) {
            auto* frame = qobject_cast<Frame*>(parent);
            if (frame == nullptr) {
                throw std::logic_error((row.name + u": a heading outside a frame"_s).toStdString());
            }
            frame->setHeading(i);
        }
        return i;
    }
    case ControlKind::Line: {
        // A line rises when exactly one of width and height is negative. Example: left 0, top 600,
        // width 600, height -300 gives (0, 40) to (40, 20), so the widget is placed at (0, 20), 41
        // by 21 pixels, and draws from its bottom left to its top right.
        const bool rising = (row.width < 0) != (row.height < 0);
        auto* l = new LineShape(parent, row.name, rising);
        const int x1 = twips(row.left);
        const int y1 = twips(row.top);
        const int x2 = twips(row.left + row.width);
        const int y2 = twips(row.top + row.height);
        // The +1 takes in both end points, so a horizontal or vertical line is one pixel thick
        // instead of zero.
        l->setGeometry(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1);
        setFore(l, QPalette::WindowText, row.fore);
        return l;
    }
    }
    // Reached only for a value outside the enumerators, since each listed kind returns.
    throw std::logic_error("unknown control kind");
}

} // namespace

// Example: arrayName("Label_Arrow", 19) gives "Label_Arrow_19".
QString arrayName(const QString& name, int index) {
    return name + u'_' + QString::number(index);
}

// built maps each name to the widget made for it so far; a later row with the same name replaces
// the entry, so containers named after it resolve to the later widget.
void buildControls(QWidget& client, const std::vector<ControlSpec>& rows) {
    std::map<QString, QWidget*> built;
    for (const ControlSpec& row : rows) {
        QWidget* parent = &client;
        // A container is looked up only among earlier rows, so table order is what makes nesting
        // work; a missing one throws, leaving the widgets already made inside client.
        if (!row.container.isEmpty()) {
            const auto it = built.find(row.container);
            if (it == built.end()) {
                throw std::logic_error(
                    (row.name + u": container not built before it: "_s + row.container).toStdString());
            }
            parent = it->second;
        }
        QWidget* w = makeControl(parent, row);
        if (!row.toolTip.isEmpty()) {
            w->setToolTip(row.toolTip);
        }
        // Only hiding is written; a visible row shows with its parent.
        if (!row.visible) {
            w->setVisible(false);
        }
        built[row.name] = w;
    }
}

namespace {

// Menu items that can be marked show a bare check mark when marked and nothing when not, as Windows menus
// do; Fusion draws a check box in both states.
class MenuMarkStyle : public QProxyStyle {
public:
    // The base is given by name, so QProxyStyle makes a base style object of its own rather than
    // sharing the application's.
    explicit MenuMarkStyle(const QString& base) : QProxyStyle(base) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        // Everything but the check indicator inside a QMenu is drawn by the base style, so setting
        // this on menus changes nothing else.
        if (element != PE_IndicatorCheckBox || qobject_cast<const QMenu*>(widget) == nullptr) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // An unmarked item draws nothing at all, not even an empty box.
        if ((option->state & State_On) == 0) {
            return;
        }
        const QRectF r = option->rect;
        QPainterPath mark;
        // The tick runs through three points given as fractions of the indicator rect; in a 14 by
        // 14 rect they are (3.08, 7), (5.88, 10.08) and (11.2, 3.92).
        mark.moveTo(r.left() + r.width() * 0.22, r.top() + r.height() * 0.50);
        mark.lineTo(r.left() + r.width() * 0.42, r.top() + r.height() * 0.72);
        mark.lineTo(r.left() + r.width() * 0.80, r.top() + r.height() * 0.28);
        const QPalette::ColorRole role =
            (option->state & State_Selected) != 0 ? QPalette::HighlightedText : QPalette::Text;
        // save and restore keep the painter's pen, brush and hints as they were for the rest of
        // the menu's drawing.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Pen width is a seventh of the rect's width but at least 1.5: 14 px gives 2, 7 px gives
        // 1.5.
        painter->setPen(QPen(option->palette.brush(role), std::max(1.5, r.width() / 7.0), Qt::SolidLine,
                             Qt::SquareCap, Qt::MiterJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(mark);
        painter->restore();
    }
};

// One for the whole program, on the program's own style (the one beneath it, when that is a proxy too). It
// outlives every menu, as a style must: it goes with the application.
QStyle* menuMarkStyle() {
    // QPointer notices a style deleted with the application, so a later call makes a new one
    // instead of returning a dangling pointer.
    static QPointer<MenuMarkStyle> style;
    if (style.isNull()) {
        const QStyle* own = QApplication::style();
        // A proxy with an empty name is looked through to its base, one level only, so the new
        // style is built on a name that names a style.
        if (const auto* proxy = qobject_cast<const QProxyStyle*>(own);
            proxy != nullptr && own->name().isEmpty()) {
            own = proxy->baseStyle();
        }
        style = new MenuMarkStyle(own->name());
        style->setParent(qApp);
    }
    return style;
}

} // namespace

void buildMenus(QMenuBar& bar, const std::vector<MenuSpec>& menus) {
    // One style object serves every menu of every bar; QWidget::setStyle does not take ownership,
    // which is why the application owns it.
    QStyle* marks = menuMarkStyle();
    for (const MenuSpec& m : menus) {
        // Menus are parented to the bar and items are owned by their menu, so both go with the
        // bar.
        auto* menu = new QMenu(m.caption, &bar);
        menu->setObjectName(m.name);
        menu->setStyle(marks);
        bar.addMenu(menu);
        for (const MenuItemSpec& item : m.items) {
            QAction* action = nullptr;
            // A separator gets no shortcut but still takes the item's name, so it can be found by
            // objectName like any other item.
            if (item.caption == u"-") {
                action = menu->addSeparator();
            } else {
                action = menu->addAction(item.caption);
                action->setShortcut(item.shortcut);
            }
            action->setObjectName(item.name);
        }
    }
}

} // namespace kl
