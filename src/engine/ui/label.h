// Text on a canvas. A translated text follows the language at once. Text that has too little room first shrinks, then
// ends in an ellipsis.
#pragma once

#include <string>

#include "engine/io/translation.h"
#include "engine/render/text_layout.h"
#include "engine/ui/widget.h"

class Label : public Placeable<Label, Graphic> {
public:
    explicit Label(Text text = {}, float fontSize = 28, Color color = Color::white());

    /// As it reads now.
    const std::string& text();
    /// A plain string, or `tr("key", {{"NAME", value}})`.
    void setText(Text text);

    Label& tint(const Paint& paint);
    Label& fontSize(float size);
    /// The least that it shrinks to: 70% of its size but no less than 20, unless set.
    Label& minFontSize(float size);
    Label& font(Font font);
    /// Where the text lies in a box that is wider than it; centred unless set.
    Label& textAlign(TextAlign align);
    Label& left() { return textAlign(TextAlign::Left); }
    Label& right() { return textAlign(TextAlign::Right); }
    Label& upper();
    Label& letterSpacing(float ems);
    /// Breaks it into at most that many lines; 0 is any number.
    Label& wrap(int maxLines = 0);
    Label& glow(Color color);

    float fontSize() const { return style_.size; }
    float minFontSize() const;

    void paint(Painter& painter, const Rect& rect) override;
    float naturalWidth() override;
    float naturalHeight(float width) override;

private:
    Label& restyled();
    void useFullSize(float wrapWidth);
    void fitTo(Vec2 room);

    Text source_;
    std::optional<int> translatedAt_;  // the revision of the language
    TextStyle style_;
    TextLayout lines_;
    std::optional<Vec2> fittedTo_;
    std::optional<float> minFontSize_;
    std::optional<Color> glow_;
    bool upper_ = false;
    bool wraps_ = false;
};
