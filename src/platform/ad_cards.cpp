/*
 * Builds the promotional cards: a banner strip and two full-screen sheets. All of them draw from
 * one rotation of promotions. The full-screen ones share buildPoster, which lays out the page and
 * wires the ways to close it, and then fill the footer with a continue button or a countdown. Only
 * a countdown that runs out reports true to onClosed; back, the close button and the continue
 * button report false.
 */
#include "platform/ad_cards.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/frame.h"
#include "engine/scene/motion.h"
#include "platform/palette.h"
#include "platform/sheet.h"

namespace adCards {
namespace {

// The name leads to everything else: "hop" needs the picture promo/hop and the texts
// promo_hop_title and promo_hop_text. A new promotion must come with all three.
struct Promotion {
    std::string name;
    Color accent;

    std::string picture() const { return "promo/" + name; }
    Text title() const { return tr("promo_" + name + "_title"); }
    Text text() const { return tr("promo_" + name + "_text"); }
};

const Promotion& nextPromotion() {
    static const Promotion promotions[] = {
        {"hop", Color::hex(0x4A25C4)}, {"worlds", Color::hex(0x17708C)}, {"challenge", Color::hex(0x96289E)}};
    static size_t shown = 0;
    // The counter is shared by banners and full-screen cards, so each card built moves the
    // rotation on for the others: indexes 0, 1, 2, then 0 again. The reference stays valid because
    // the array is static.
    return promotions[shown++ % std::size(promotions)];
}

// Sways the picture gently.
class Drift final : public Widget {
public:
    void adjustLook(Look& look) const override {
        // The shown time may lie before start_, hence the floor at 0. There both sines are 0, so
        // the picture starts from its plain look without a jump.
        const auto phase = static_cast<float>(std::max(motion::shownUnscaledTime() - start_, 0.0));
        look.scale *= 1 + 0.015f * std::sin(phase * 1.6f);
        // The tilt runs at a slower rate than the scale, so the two do not swing in step.
        look.degrees += 0.8f * std::sin(phase * 1.1f);
    }

private:
    double start_ = frame::unscaledTime();
};

// Counts updates, not elapsed time, so the reward comes after TOTAL_FRAMES updates however long
// they take.
class Countdown final : public Component {
public:
    Countdown(Sheet& sheet, ProgressBar& bar, Label& label, OnClosed onClosed)
        : sheet_(sheet), bar_(bar), label_(label), onClosed_(std::move(onClosed)) {}

    void update() override {
        // Stops the count as soon as the sheet starts to close. Otherwise a player who left just
        // before the end could still be reported as having watched it, and the count would go on
        // below 0.
        if (sheet_.isClosing()) return;
        --framesLeft_;
        // Reaches exactly 1 when no frames are left.
        bar_.setValue(1 - static_cast<float>(framesLeft_) / TOTAL_FRAMES);
        if (framesLeft_ > 0) {
            // Rounds up to whole seconds, so 0 is never shown: at a rate of 60, 61 frames left
            // give 120 / 60 = 2, while 60 and 1 both give 1.
            label_.setText(tr("ad_reward_in", {{"SECONDS", (framesLeft_ + frame::RATE - 1) / frame::RATE}}));
        } else {
            label_.setText(tr("thank_for_watching"));
            // The closure takes a copy of onClosed instead of this, as the countdown sits on the
            // sheet's node and may be gone once the sheet has closed.
            sheet_.close([onClosed = onClosed_] { onClosed(true); });
        }
    }

private:
    static constexpr int TOTAL_FRAMES = REWARDED_SECONDS * frame::RATE;

    Sheet& sheet_;
    ProgressBar& bar_;
    Label& label_;
    OnClosed onClosed_;
    int framesLeft_ = TOTAL_FRAMES;
};

Shape& addAdMark(Node& parent) {
    Shape& mark = ui::shape(parent, "AdMark", palette::gold, 10).size(FIT, 36).padding(12, 0);
    ui::label(mark, "Text", tr("ad_mark"), 20, palette::night);
    return mark;
}

// What both full-screen cards have. The footer is theirs to fill.
struct Poster {
    Sheet& sheet;
    Node& footer;
};

Poster buildPoster(std::string name, const OnClosed& onClosed) {
    const Promotion& promotion = nextPromotion();
    const Paint backdrop = Paint::vertical(mix(palette::night, promotion.accent, 0.6f), palette::night);
    Sheet& sheet = Sheet::open(std::move(name), SystemOrder::Ad, backdrop);
    // Must be set before the buttons are made, since the close button here and the continue button
    // of the interstitial are given this same handler. It copies onClosed because the parameter is
    // only a reference.
    sheet.onBack = [&sheet, onClosed] { sheet.close([onClosed] { onClosed(false); }); };

    Node& header = ui::row(sheet.node(), "Header").at(Anchor::Top).margin(24, 48);
    addAdMark(header);
    ui::spacer(header);
    Shape& close = ui::shape(header, "ButtonCloseAd", palette::night.withAlpha(0.5f), ROUND).size(72);
    ui::image(close, "Icon", "icons/close").size(40);
    close.node().add<Button>().onClick(sheet.onBack);

    Node& page = ui::column(sheet.node(), "Page", 16).width(624).margin({.top = 64});
    Shape& frame = ui::shape(page, "Frame", palette::text.withAlpha(0.25f), 44).glow(promotion.accent, 56);
    frame.size(584).padding(4).margin({.bottom = 32}).node().add<Drift>();
    ui::image(frame, "Picture", promotion.picture()).cover(40).size(FILL);
    ui::label(page, "Title", promotion.title(), 52, palette::text);
    ui::label(page, "Text", promotion.text(), 30, palette::quiet).wrap(3).maxSize(520);
    return {sheet, ui::column(page, "Footer").width(480).margin({.top = 40})};
}

}  // namespace

// Returns the whole canvas, so the caller can hide or remove the strip through one node.
Node& buildBanner(Node& parent) {
    const Promotion& promotion = nextPromotion();
    Node& canvas = ui::canvas(parent, "AdBanner", SystemOrder::Banner);
    Shape& strip = ui::shape(canvas, "Strip", Paint::horizontal(promotion.accent, palette::card));
    strip.height(BANNER_HEIGHT).at(Anchor::Bottom).row(16).padding(24, 8).solid();
    ui::image(strip, "Picture", promotion.picture()).cover(16).size(80);
    Node& words = ui::column(strip, "Words", 0);
    ui::label(words, "Title", promotion.title(), 26, palette::text).left().width(FILL);
    ui::label(words, "Text", promotion.text(), 20, palette::text.withAlpha(0.8f)).left().width(FILL).wrap(2);
    addAdMark(strip);
    return canvas;
}

Node& buildInterstitial(const OnClosed& onClosed) {
    const auto [sheet, footer] = buildPoster("AdInterstitial", onClosed);
    sheetButton(footer, "ButtonContinueAfterAd", tr("continue"), Emphasis::Main).onClick(sheet.onBack);
    return sheet.node();
}

Node& buildRewarded(const OnClosed& onClosed) {
    const auto [sheet, footer] = buildPoster("AdRewarded", onClosed);
    // Starts with the same number that the countdown's rounding gives for a full count, so the
    // first update does not make the text jump.
    Label& label =
        ui::label(footer, "Countdown", tr("ad_reward_in", {{"SECONDS", REWARDED_SECONDS}}), 30, palette::mint);
    auto& bar = footer.addChild("Progress").add<ProgressBar>(palette::mint, palette::line).size(FILL, 16);
    // Added last, as it keeps references to the bar and the label. It sits on the sheet's own
    // node.
    sheet.node().add<Countdown>(sheet, bar, label, onClosed);
    return sheet.node();
}

}  // namespace adCards
