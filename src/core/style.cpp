/*
 * Builds each piece by adding nodes and components under the given parent and returning a
 * reference that callers go on to configure. Buttons with parts share one path: coloredButton or
 * iconButton makes the face, withParts records its shape, icon and label in a ButtonIconText, and
 * pressable adds the Button with its click. Restyling then goes through partsOf, which needs that
 * component. Tabs take another path: they hold two complete looks as their first two children,
 * which a TwoStateObject receives.
 */
#include "core/style.h"

#include "core/language_helper.h"
#include "core/sound_effect.h"
#include "core/widgets/fitters.h"
#include "engine/io/translation.h"
#include "engine/tween/tween.h"
#include "platform/device_info.h"

namespace style {
namespace {

constexpr ControlColors CONTROL_COLORS{LINE, MINT, TEXT};
constexpr float CARD_WIDTH = 624;

// Dark on a bright filling, light on any other.
Color inkOn(Color fill) {
    // The weights add up to 1, so opaque white has a brightness of 1, and pure green 0.6, which
    // still gets light ink. A fill with an alpha of 0.5 or less counts as dark whatever its
    // colour, because mostly the background shows through it.
    return fill.a > 0.5f && 0.3f * fill.r + 0.6f * fill.g + 0.1f * fill.b > 0.65f ? NIGHT : TEXT;
}

// Either part may be null and is then recorded as null, so code that restyles a button has to know
// which parts it was built with.
Button& withParts(Shape& face, Image* icon, Label* label) {
    auto& parts = face.node().add<ButtonIconText>();
    parts.shape = &face;
    parts.icon = icon;
    parts.label = label;
    return pressable(face);
}

Button& twoStateButton(Box& tab) {
    // Child 0 is the unselected look and child 1 the selected one, so both must be added before
    // this call, in that order and ahead of anything else.
    tab.node().add<TwoStateObject>(tab.node().child(0), tab.node().child(1));
    return pressable(tab);
}

Shape& settingRow(Node& parent, std::string name, std::string_view iconName, Text text) {
    Shape& row = panel(parent, std::move(name)).minSize(0, 96).padding(MARGIN, 8);
    if (!iconName.empty()) icon(row, iconName, 40, QUIET);
    // Filling the width pushes whatever is added after the label to the right end of the row.
    label(row, "Label", std::move(text)).left().wrap(2).width(FILL);
    return row;
}

}  // namespace

std::string number(int64_t value) {
    // The language is read at each call, so a text made earlier keeps its old separators until it
    // is made again.
    return LanguageHelper::formatNumber(value, translation::language());
}

void playClick() {
    playSound("click");
}

Image& backdrop(Node& parent) {
    // The box clips because the picture is enlarged to cover it and may stick out on one axis.
    // FILL holds only until ImageFitter sets the covering size.
    Image& sky = image(box(parent, "Backdrop").floating().solid().clip(), "Sky", "ui/backdrop").size(FILL).floating();
    sky.node().add<ImageFitter>();
    return sky;
}

Box& page(Node& parent, std::string name) {
    Box& page = box(parent, std::move(name)).column(GAP);
    // Comes first so that the page's later children lie over the sky; as it floats, it takes no
    // place in the column.
    backdrop(page);
    return page;
}

Shape& card(Node& parent, std::string name) {
    return shape(parent, std::move(name), Paint::vertical(mix(CARD, VIOLET, 0.22f), CARD), 40)
        .outline(Paint::vertical(mix(LINE, QUIET, 0.3f), LINE))
        .glow(VIOLET.withAlpha(0.4f), 48)
        .size(CARD_WIDTH, FIT)
        .at(Anchor::Center)
        .padding({40, 48, 40, 40})
        .column(MARGIN)
        .solid();
}

Shape& panel(Node& parent, std::string name) {
    return shape(parent, std::move(name), CARD, RADIUS).height(FIT).padding(GAP).row(GAP);
}

Shape& hero(Node& parent, std::string name) {
    return panel(parent, std::move(name)).fill(Paint::diagonal(VIOLET, MAGENTA)).radius(32).padding(MARGIN);
}

Shape& pill(Node& parent, std::string name) {
    return shape(parent, std::move(name), CARD, ROUND).size(FIT, 56).padding(20, 0).row(8).align(Anchor::Center);
}

Shape& divider(Node& parent) {
    return shape(parent, "Divider", LINE).height(2);
}

ScrollView& list(Node& parent, std::string name, float gap) {
    ScrollView& list = ui::scrollView(parent, std::move(name));
    // The margins belong to the content, not to the view around it, so they scroll along with the
    // rows.
    list.content().gap(gap).padding({MARGIN, 8, MARGIN, MARGIN});
    return list;
}

Label& label(Node& parent, std::string name, Text text, float fontSize, Color color) {
    return ui::label(parent, std::move(name), std::move(text), fontSize, color);
}

Label& title(Node& parent, std::string name, Text text) {
    return label(parent, std::move(name), std::move(text), FONT_TITLE).wrap(2);
}

Label& paragraph(Node& parent, std::string name, Text text) {
    return label(parent, std::move(name), std::move(text)).font(Font::Medium).wrap();
}

Label& note(Node& parent, std::string name, Text text) {
    return label(parent, std::move(name), std::move(text), FONT_SMALL, QUIET).font(Font::Medium);
}

Label& caption(Node& parent, std::string name, Text text, Color color) {
    return label(parent, std::move(name), std::move(text), FONT_SMALL, color).upper().letterSpacing(0.1f);
}

Image& icon(Node& parent, std::string_view icon, float side, Color tint) {
    return image(parent, "Icon", "icons/" + std::string(icon)).tint(tint).size(side);
}

Label& iconLabel(Node& parent, std::string name, std::string_view iconName, Text text, float fontSize, Color color) {
    // The row is named after its label, "Price" giving "PriceGroup", so the name has to be read
    // here, before it is moved into the label.
    Box& pair = row(parent, name + "Group", 8).width(FIT);
    // A quarter larger than the font size: 28 gives a side of 35.
    icon(pair, iconName, fontSize * 1.25f);
    return label(pair, std::move(name), std::move(text), fontSize, color);
}

Image& spinner(Node& parent, float side) {
    Image& spinner = image(parent, "Spinner", "icons/spinner").tint(MINT).size(side);
    spinner.node().add<Spin>(360);
    return spinner;
}

Image& rays(Node& parent, float side, Color color) {
    // Half the alpha of the given colour is used, so an opaque one is drawn at 0.5 and a colour
    // that is already faint gets fainter still.
    Image& rays =
        image(parent, "Rays", "fx/rays").tint(color.withAlpha(color.a * 0.5f)).additive().size(side).floating();
    rays.node().add<Spin>(14);
    return rays;
}

ProgressBar& progressBar(Node& parent, std::string name, Color color) {
    return box(parent, std::move(name)).height(16).node().add<ProgressBar>(color, LINE);
}

Shape& badge(Node& parent, std::string name) {
    // The padding alone comes to 18 x 8, so the least size is what keeps an empty badge a 26 x 26
    // dot.
    Shape& badge = shape(parent, std::move(name), ROSE, ROUND).outline(NIGHT, 3).size(FIT).minSize(26, 26);
    return badge.padding(9, 4).floating(Anchor::TopRight, {4, 4});
}

Button& pressable(Node& node) {
    auto& button = node.add<Button>();
    // The click goes through playSound and so obeys the player's sound setting.
    button.feedback = playClick;
    return button;
}

Button& coloredButton(Node& parent, std::string name, Color fill, Text text, std::string_view iconName) {
    Shape& face = shape(parent, std::move(name), fill, ROUND).height(BUTTON_HEIGHT).minSize(TOUCH, 0);
    face.padding(20, 0).row(12).align(Anchor::Center);
    Image* sign = iconName.empty() ? nullptr : &icon(face, iconName, 40, inkOn(fill));
    // The pointer can't be null here, since a name equal to "gem" isn't empty. A white tint leaves
    // the gem its own colours.
    if (iconName == "gem") sign->tint(Color::white());
    // Has to be worked out before the text is moved. With an icon and no text the label is hidden;
    // with neither it stays shown, so that a text set later appears without another call.
    const bool hasText = !text.empty() || !sign;
    Label& caption = label(face, "Label", std::move(text), 30, inkOn(fill)).minFontSize(20).shown(hasText);
    return withParts(face, sign, &caption);
}

Button& button(Node& parent, std::string name, Text text, std::string_view icon) {
    return coloredButton(parent, std::move(name), LINE, std::move(text), icon);
}

Button& primaryButton(Node& parent, std::string name, Text text, std::string_view icon) {
    Button& button = coloredButton(parent, std::move(name), MINT, std::move(text), icon);
    // Both pointers are set: coloredButton makes a label even for an empty text.
    partsOf(button).shape->glow(MINT.withAlpha(0.45f));
    partsOf(button).label->upper();
    return button;
}

Button& adButton(Node& parent, std::string name, Text text) {
    return coloredButton(parent, std::move(name), ROSE, std::move(text), "ad");
}

Button& gemButton(Node& parent, std::string name, int64_t price) {
    Button& button = coloredButton(parent, std::move(name), ROSE.withAlpha(0.08f), number(price), "gem");
    partsOf(button).shape->outline(ROSE, 3);
    // Replaces what coloredButton has set: the height of 88, the least width of 72 and the gap of
    // 12.
    return button.size(FIT, TOUCH).minSize(128, 0).gap(8);
}

Button& textButton(Node& parent, std::string name, Text text) {
    Button& button = coloredButton(parent, std::move(name), Color::clear(), std::move(text));
    partsOf(button).label->fontSize(FONT_BODY).tint(QUIET);
    return button.size(FIT, TOUCH);
}

Button& iconButton(Node& parent, std::string name, std::string_view iconName, Color fill) {
    Shape& face = shape(parent, std::move(name), fill, ROUND).size(TOUCH);
    // There is no label, so only the shape and the icon may be reached through partsOf.
    return withParts(face, &icon(face, iconName, 40, inkOn(fill)), nullptr);
}

Button& closeButton(Node& card) {
    // Floating keeps the button out of the card's column, so it doesn't shift the content.
    Button& button = iconButton(card, "ButtonClose", "close").floating(Anchor::TopRight, {16, 16});
    partsOf(button).shape->outline(mix(LINE, QUIET, 0.3f));
    partsOf(button).icon->size(32);
    return button;
}

Button& pageHeader(Node& parent, Text title) {
    Box& header = row(parent, "Header").height(120).at(Anchor::Top).padding(MARGIN, 0);
    // Keeps the header below the screen's cut-out. The height is read once, when the header is
    // built.
    header.margin({.top = deviceInfo::cutOutHeight()});
    Button& back = iconButton(header, "ButtonBack", "back");
    label(header, "TextTitle", std::move(title), FONT_TITLE).width(FILL);
    // As wide as the back button, so that the room left for the title is centred on the page.
    spacer(header, TOUCH);
    return back;
}

ButtonIconText& partsOf(Node& button) {
    // Dereferenced without a check, so the node must come from coloredButton, iconButton or a
    // function built on them. Nodes made by tab, pillTab and menuRow don't get this component
    // here.
    return *button.get<ButtonIconText>();
}

Button& tab(Node& parent, std::string name, Text text) {
    Box& tab = box(parent, std::move(name)).height(TOUCH).grow().padding(8, 0);
    // The text is copied here because the selected label needs it too.
    label(tab, "Unselected", text, 24, QUIET).upper();
    Label& selected = label(tab, "Selected", std::move(text), 24, MINT).upper();
    // As a child of the selected label it appears and disappears with it. The margin of -8 lets it
    // reach 8 beyond the text on either side.
    shape(selected, "Underline", MINT, ROUND).height(6).margin(-8, 0).floating(Anchor::Bottom, {0, -16});
    return twoStateButton(tab);
}

Button& pillTab(Node& parent, std::string name, Text text, std::string_view iconName) {
    Box& tab = box(parent, std::move(name)).height(TOUCH);
    // False goes first, which makes the unselected face child 0, as twoStateButton expects.
    for (const bool selected : {false, true}) {
        const Color ink = selected ? TEXT : QUIET;
        Shape& face = shape(tab, selected ? "Selected" : "Unselected", selected ? LINE : Color::clear(), ROUND);
        face.padding(GAP, 0).row(8).align(Anchor::Center);
        if (!iconName.empty()) icon(face, iconName, 32, selected ? MINT : ink);
        label(face, "Label", text, 26, ink);
    }
    return twoStateButton(tab);
}

Button& menuRow(Node& parent, std::string name, std::string_view icon, Text text) {
    return pressable(settingRow(parent, std::move(name), icon, std::move(text)));
}

Toggle& toggleRow(Node& parent, std::string name, std::string_view icon, Text text) {
    Shape& row = settingRow(parent, std::move(name), icon, std::move(text));
    // Keeps the switch's width free at the right end, so that a long label wraps before it. A
    // height of 0 adds nothing to the row's.
    box(row, "Switch").size(Toggle::SWITCH_WIDTH, 0);
    // Added to the row and not to the box, which makes the whole row the control.
    auto& toggle = row.node().add<Toggle>(CONTROL_COLORS);
    toggle.feedback = playClick;
    return toggle;
}

Slider& slider(Node& parent, std::string name) {
    return box(parent, std::move(name)).height(TOUCH).node().add<Slider>(CONTROL_COLORS);
}

Animator& fadeStates(Node& node, float fromScale) {
    CanvasGroup& group = CanvasGroup::of(node);
    // The capture refers to the component itself, not to the local name, so the states may run
    // after this function has returned, for as long as the node keeps its CanvasGroup.
    const auto show = [&group, fromScale](float alpha, float growth) {
        group.setAlpha(alpha);
        // With a fromScale of 1 the scale is left alone, so that something else, such as popIn,
        // may animate it.
        if (fromScale != 1) group.node().setScale(glm::mix(fromScale, 1.0f, growth));
    };
    // An animator that the node already has gains the two states instead of being joined by a
    // second one.
    auto* known = node.get<Animator>();
    Animator& animator = known ? *known : node.add<Animator>();
    // OutBack passes 1 before it settles, so a growing node briefly exceeds its full size, while
    // the alpha follows a curve that doesn't overshoot.
    animator.state("FadeIn", 0.3f, [show](float t) { show(eased(Ease::OutCubic, t), eased(Ease::OutBack, t)); });
    // Growth falls only to 0.5 by the time the alpha reaches 0: with a fromScale of 0.8 the node
    // shrinks to 0.9, not all the way back.
    animator.state("FadeOut", 0.2f, [show](float t) { show(1 - eased(Ease::OutQuad, t), 1 - t / 2); });
    return animator;
}

void popIn(Node& node, float delay) {
    // Ends what is still animating the node, or an earlier popIn would go on changing the scale
    // along with this one.
    tween::kill(node);
    // The scale becomes 0 at once, before the delay runs, so the node stays invisible until its
    // turn.
    tween::scale(node.setScale(0), 1, 0.35f).delay(delay).ease(Ease::OutBack);
}

}  // namespace style
