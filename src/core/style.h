// The game's look: its colours and sizes, and the pieces that views are built from. Each piece is a new child node of
// `parent`, which may be any node or any other piece. engine/ui/layout.h has the chained calls that place them.
//
//     Shape& row = style::panel(list.content(), "Row");
//     style::image(row, "Cover", "covers/far_side").cover(16).size(96);
//     Box& texts = style::column(row, "Texts", 4).align(Anchor::Left);
//     item.textTitle = &style::label(texts, "TextTitle", "");
//     style::gemButton(row, "ButtonBuy", 10).onClick(item, &Item::onClickButtonBuy);
#pragma once

#include <cstdint>
#include <string>

#include "core/widgets/button_icon_text.h"
#include "core/widgets/two_state_object.h"
#include "engine/ui/build.h"
#include "platform/palette.h"

namespace style {

inline constexpr Color NIGHT = palette::night;
inline constexpr Color CARD = palette::card;
inline constexpr Color LINE = palette::line;
inline constexpr Color TEXT = palette::text;
inline constexpr Color QUIET = palette::quiet;
inline constexpr Color MINT = palette::mint;           // the one main action of a screen
inline constexpr Color ROSE = palette::rose;           // gems
inline constexpr Color GOLD = palette::gold;           // stars and records
inline constexpr Color VIOLET = Color::hex(0x5B2FD6);  // the two ends of a hero card
inline constexpr Color MAGENTA = Color::hex(0xB02A8F);

inline constexpr float MARGIN = 24;
inline constexpr float GAP = 16;
inline constexpr float RADIUS = 24;
inline constexpr float TOUCH = 72;  // the least side of anything pressed
inline constexpr float BUTTON_HEIGHT = 88;

inline constexpr float FONT_SMALL = 22;
inline constexpr float FONT_BODY = 28;
inline constexpr float FONT_HEADING = 34;
inline constexpr float FONT_TITLE = 42;

// Orders of canvases.
inline constexpr int ORDER_SCENE = 0;
inline constexpr int ORDER_POPUPS = 100;
inline constexpr int ORDER_TRANSITION = 150;

/// 1234567 as the current language writes it: "1,234,567", "1.234.567" and so on.
std::string number(int64_t value);
void playClick();

using ui::box;
using ui::canvas;
using ui::column;
using ui::grid;
using ui::image;
using ui::row;
using ui::shape;
using ui::spacer;

// Surfaces

/// The starry sky, floating over the whole parent. It stops presses.
Image& backdrop(Node& parent);
/// A whole screen: the sky behind a column.
Box& page(Node& parent, std::string name);
/// The frame of a popup: a centred column, 624 wide and as high as its content.
Shape& card(Node& parent, std::string name);
/// A row of a list or a block of a page: FILL x FIT, a padded row unless made a `column()`.
Shape& panel(Node& parent, std::string name);
/// A panel in the violet gradient, for the one thing that a screen puts first.
Shape& hero(Node& parent, std::string name);
/// A small dark capsule around a row, FIT x 56: a balance, a timer.
Shape& pill(Node& parent, std::string name);
Shape& divider(Node& parent);
/// FILL x FILL, with the side margins. Rows go into its `content()`.
ScrollView& list(Node& parent, std::string name, float gap = GAP);

// Texts, FIT x FIT

Label& label(Node& parent, std::string name, Text text, float fontSize = FONT_BODY, Color color = TEXT);
/// Large, on up to two lines.
Label& title(Node& parent, std::string name, Text text);
/// Running text on as many lines as it takes.
Label& paragraph(Node& parent, std::string name, Text text);
/// Small and quiet: an artist, a hint.
Label& note(Node& parent, std::string name, Text text);
/// Small spaced capitals: a section's heading.
Label& caption(Node& parent, std::string name, Text text, Color color = QUIET);

// Pictures and gauges

/// "icons/ICON", on a node named "Icon". Icons that have colours of their own want no tint.
Image& icon(Node& parent, std::string_view icon, float side = 40, Color tint = Color::white());
/// An icon and a text in a row; returns the text, whose parent is the row.
Label& iconLabel(Node& parent, std::string name, std::string_view icon, Text text, float fontSize = FONT_BODY,
                 Color color = TEXT);
Image& spinner(Node& parent, float side = 72);
/// Slowly turning light to put behind a prize. It floats over the centre of its parent.
Image& rays(Node& parent, float side, Color color = GOLD);
/// FILL x 16.
ProgressBar& progressBar(Node& parent, std::string name, Color color = MINT);
/// A rose dot on the top right corner of its parent. It grows around a label put into it.
Shape& badge(Node& parent, std::string name);

// Buttons. Each clicks softly. Those with a text or an icon carry a `ButtonIconText`: see `partsOf`.

/// Makes any box a button.
Button& pressable(Node& node);
/// FILL x 88 capsules: quiet, the screen's main action in mint, and filled with any colour.
Button& button(Node& parent, std::string name, Text text, std::string_view icon = {});
Button& primaryButton(Node& parent, std::string name, Text text, std::string_view icon = {});
Button& coloredButton(Node& parent, std::string name, Color fill, Text text, std::string_view icon = {});
/// Rose, with the sign of a rewarded ad.
Button& adButton(Node& parent, std::string name, Text text);
/// FIT x 72, outlined in rose: a gem and a price.
Button& gemButton(Node& parent, std::string name, int64_t price);
/// FIT x 72, bare quiet text: "No thanks".
Button& textButton(Node& parent, std::string name, Text text);
/// 72 x 72 and round. Pass `Color::clear()` for a bare icon.
Button& iconButton(Node& parent, std::string name, std::string_view icon, Color fill = LINE);
/// "ButtonClose", floating on the top right corner of a card.
Button& closeButton(Node& card);
/// A back button and a title across the top of a page; returns the button, "ButtonBack". The title is "TextTitle".
Button& pageHeader(Node& parent, Text title);
/// The icon, label and shape of a button.
ButtonIconText& partsOf(Node& button);

/// For a row of tabs, which share its width by the lengths of their texts: capitals, underlined in mint when selected.
/// Its node's `TwoStateObject` is in state 2 when selected.
Button& tab(Node& parent, std::string name, Text text);
/// Likewise, for a footer: an icon and a text, on a capsule when selected.
Button& pillTab(Node& parent, std::string name, Text text, std::string_view icon = {});

// Settings

/// A pressable panel with an icon and a text, and room on the right for whatever is added to it.
Button& menuRow(Node& parent, std::string name, std::string_view icon, Text text);
/// The same with a switch. The icon may be empty.
Toggle& toggleRow(Node& parent, std::string name, std::string_view icon, Text text);
/// FILL x 72.
Slider& slider(Node& parent, std::string name);

// Motion

/// Gives the node a `CanvasGroup` and an animator with the states "FadeIn" (its first) and "FadeOut". It grows from
/// `fromScale` as it appears.
Animator& fadeStates(Node& node, float fromScale = 1);
/// Springs a node from nothing to its full size.
void popIn(Node& node, float delay = 0);

}  // namespace style
