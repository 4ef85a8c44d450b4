// What a phone's own system would lay over the game. It takes all input, though no press in its first moments, and
// moves whatever the time scale is.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/build.h"

// The orders of the canvases that lie above the game's.
namespace SystemOrder {
inline constexpr int Banner = 1000, Prompt = 1010, Ad = 1020, Toast = 1030;
}  // namespace SystemOrder

class Sheet final : public Widget {
public:
    // A sheet on a canvas of its own, which outlives scenes. Call it from a template.
    static Sheet& open(std::string name, int order, const Paint& backdrop);

    // A dialog's card in the middle of the sheet: a column that pops in.
    Shape& addCard();

    // Fades out, goes, and then calls back. Only the first call counts.
    void close(std::function<void()> then);
    bool isClosing() const { return closing_; }

    void update() override;
    void adjustLook(Look& look) const override;

    std::function<void()> onBack = [] {};

private:
    float presence_ = 0;
    bool closing_ = false;
    std::function<void()> then_;
    Ref<Node> card_;
};

enum class Emphasis { Main, Plain, Quiet };

// As wide as its room.
Button& sheetButton(Node& parent, std::string name, Text text, Emphasis emphasis);
