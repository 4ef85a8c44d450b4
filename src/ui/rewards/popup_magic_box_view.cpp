/*
 * Builds the magic-box popup and the animations of its stage. Poses turn the elapsed share of a
 * state into plain values on the nodes, so a skipped frame leaves no error behind. PopupMagicBox
 * chooses when to play the taps and the reopening; control returns to it through the buttons and
 * at the end of "Open3", which calls showReward. The popup's pointers must be set before its
 * onCreate runs, since that writes to both the hint and the box count.
 */
#include <array>
#include <cmath>

#include "core/auto_sound.h"
#include "core/widgets/image_alpha_hit_test_threshold.h"
#include "engine/tween/ease.h"
#include "ui/popups/confetti.h"
#include "ui/rewards/popup_magic_box.h"
#include "ui/rewards/ui_gem_director.h"

namespace {

constexpr int TAPS = 3;
constexpr float BURST_SECONDS = 1.2f;  // from the last tap to the prize
constexpr float PRIZE_Y = 170;
constexpr float OPEN_BOX_Y = -270;

// The share of the stretch between `from` and `to` that `t` has covered.
float within(float t, float from, float to, Ease ease = Ease::Linear) {
    // Clamped before easing: 0 until `from`, 1 after `to`, though an ease such as OutBack may
    // still overshoot in between. For 0.1 between 0 and 0.4 the linear share is 0.25. The two
    // bounds must differ, or this divides by zero.
    return eased(ease, clamp01((t - from) / (to - from)));
}

// The moving parts, and their poses. Each pose takes the share of its animation that has passed.
struct BoxStage {
    void idle(float t) const {
        showPrize(false);
        shine(0);
        // One full sine turn, so the end of the state meets its start and the loop shows no jump.
        closedBox->setScale(1).setLocalY(14 * std::sin(glm::radians(360 * t)));
    }

    // The box is squashed by that tap, springs back larger and shines more.
    void tapped(int tap, float t) const {
        // Continues from where the tap before left off: the second tap starts at 1 and reaches 2
        // at t = 0.4, so the light doesn't jump between states.
        const float charge = float(tap - 1) + within(t, 0, 0.4f, Ease::OutCubic);
        // Added to the width and taken from the height: the first tap starts at 1.22 by 0.78. The
        // elastic ease then swings it around zero until t = 0.7.
        const float squash = 0.22f * (1 - within(t, 0, 0.7f, Ease::OutElastic));
        // Only the last tap swells. Its size ends at 1 + 0.21 + 0.3 = 1.51, near the 1.6 at which
        // reveal starts the opened box.
        const float swell = tap == TAPS ? 0.3f * within(t, 0.4f, 1, Ease::InCubic) : 0;
        const float size = 1 + 0.07f * charge + swell;
        closedBox->setScale({size + squash, size - squash, 1}).setLocalY(0);
        shine(charge);
        ripple(within(t, 0, 0.6f, Ease::OutCubic), 0);
        // Ends at 0.9, the value from which reveal fades it, so the flash covers the swap of the
        // boxes.
        flash->setAlpha(tap == TAPS ? 0.9f * within(t, 0.85f, 1, Ease::InQuad) : 0);
    }

    void reveal(float t) const {
        showPrize(true);
        const float rise = within(t, 0, 0.45f, Ease::OutBack);
        flash->setAlpha(0.9f * (1 - within(t, 0, 0.3f, Ease::OutQuad)));
        ripple(within(t, 0, 0.6f, Ease::OutCubic), PRIZE_Y);
        light->setLocalY(PRIZE_Y * rise);
        // Begins large at the centre, where the closed box stood, and sinks while the prize rises
        // by the same share.
        openBox->setScale(glm::mix(1.6f, 1.0f, rise)).setLocalY(OPEN_BOX_Y * rise);
        prize->setScale(rise).setLocalY(PRIZE_Y * rise);
    }

    // The prize shrinks away and a new box drops in.
    void reopen(float t) const {
        const float left = 1 - within(t, 0, 0.25f, Ease::InBack);
        const float drop = within(t, 0.25f, 0.85f, Ease::OutBounce);
        // showReward can also reopen without a prize, when no box is left; the prize is inactive
        // then and stays so. Otherwise it is shown for the first quarter, and the closed box takes
        // over after that.
        showPrize(t < 0.25f && prize->isActiveSelf());
        // Needed when the last tap leads straight here: without reveal, nothing else would clear
        // the flash.
        flash->setAlpha(0);
        shine(TAPS * (1 - within(t, 0, 0.3f)));
        light->setLocalY(PRIZE_Y * (1 - within(t, 0, 0.4f, Ease::InOutQuad)));
        prize->setScale(left);
        openBox->setScale(left);
        // Grows from nothing while it hangs 300 above its place, then bounces down. It is at full
        // scale and height 0 by t = 0.85, which is where idle picks it up.
        closedBox->setScale(within(t, 0.25f, 0.4f, Ease::OutQuad)).setLocalY(300 * (1 - drop));
    }

    void showPrize(bool shown) const {
        closedBox->setActive(!shown);
        openBox->setActive(shown);
        prize->setActive(shown);
        buttonPrize->setActive(shown);
        // Hides the row that holds the pips, not the pips one by one.
        pips[0]->node().parent()->setActive(!shown);
    }

    // `charge` runs from 0 to TAPS.
    void shine(float charge) const {
        const float share = charge / TAPS;
        glow->setColor(mix(style::VIOLET, style::GOLD, share).withAlpha(0.55f));
        rays->setAlpha(0.08f + 0.4f * share);
        light->setScale(0.8f + 0.3f * share);
        for (int pip = 0; pip < TAPS; ++pip) {
            // Pips fill in turn: at a charge of 1.5 the first is full gold, the second halfway and
            // the third still plain.
            pips[size_t(pip)]->setColor(mix(style::LINE, style::GOLD, clamp01(charge - float(pip))));
        }
    }

    void ripple(float spread, float y) const {
        // The ring grows from 0.8 to 3 times its size and is transparent by the end, so it needs
        // no hiding afterwards.
        ring->setAlpha(0.8f * (1 - spread));
        ring->node().setScale(0.8f + 2.2f * spread).setLocalY(y);
    }

    Node* light = nullptr;
    Image* glow = nullptr;
    Image* rays = nullptr;
    Image* ring = nullptr;
    Node* closedBox = nullptr;
    Node* openBox = nullptr;
    Node* prize = nullptr;
    Node* buttonPrize = nullptr;
    Shape* flash = nullptr;
    std::array<Shape*, TAPS> pips{};
};

// Returns the stage without its flash, which the caller adds. Nodes are built from back to front.
BoxStage buildStage(Node& page, PopupMagicBox& popup) {
    Box& floor = style::box(page, "Stage");
    BoxStage stage;
    stage.light = &style::box(floor, "Light").node();
    stage.glow = &style::image(*stage.light, "Glow", "fx/glow").additive().size(800).floating();
    stage.rays = &style::rays(*stage.light, 860);
    stage.ring = &style::image(floor, "Ring", "fx/ring").tint(style::GOLD.withAlpha(0)).additive().size(320);

    stage.closedBox = &style::box(floor, "ClosedBox").size(440).node();
    Image& picture = style::image(*stage.closedBox, "ButtonBox", "ui/magic_box_closed").size(FILL);
    style::pressable(picture).onClick(popup, &PopupMagicBox::onClickBox).feedback = nullptr;
    picture.node().add<ImageAlphaHitTestThreshold>();
    // The shake turns the picture, while the poses scale and move its parent. On one node the two
    // could not be told apart, and stopShaking would have to spare the pose.
    popup.boxShakeLayer = &picture.node();
    // Under the opened box, which answers a tap of its own.
    Button& buttonPrize = style::pressable(style::box(floor, "ButtonIconRewarded"));
    buttonPrize.onClick(popup, &PopupMagicBox::onClickIconRewarded).feedback = nullptr;
    stage.buttonPrize = &buttonPrize.node();
    Image& openBox = style::image(floor, "OpenBox", "ui/magic_box_open").size(300);
    style::pressable(openBox).onClick(popup, &PopupMagicBox::onClickBox).feedback = nullptr;
    openBox.node().add<ImageAlphaHitTestThreshold>();
    stage.openBox = &openBox.node();

    Box& pips = style::row(floor, "Pips").width(FIT).at(Anchor::Center, {0, -320});
    for (Shape*& pip : stage.pips) pip = &style::shape(pips, "Pip", style::LINE, ROUND).size(72, 16);

    Box& prize = style::box(floor, "Prize").size(280);
    stage.prize = &prize.node();
    popup.imageReward = &style::image(prize, "ImageReward").cover(40).size(FILL);
    Box& texts = style::column(prize, "Texts", 0).width(640).floating(Anchor::Center, {0, -210});
    popup.textReward = &style::label(texts, "TextReward", {}, 56).glow(style::NIGHT).width(FILL);
    popup.textRewardNote = &style::caption(texts, "TextRewardNote", {}, style::GOLD).glow(style::NIGHT).width(FILL);

    return stage;
}

// The lambdas copy the stage, a set of pointers, because the caller's one is a local that ends
// with the build.
void animate(PopupMagicBox& popup, const BoxStage& stage) {
    Animator& animator = stage.light->add<Animator>();
    animator.state("Idle", 2.4f, [stage](float t) { stage.idle(t); }).then("Idle");
    // Neither this state nor "Open2" names a successor: the player's next tap plays the one that
    // follows.
    animator.state("Open1", 1, [stage](float t) { stage.tapped(1, t); });
    animator.state("Open2", 1, [stage](float t) { stage.tapped(2, t); });
    // Runs 0.2 seconds longer than the popup's wait of STEP_SECONDS. A tap in that gap is ignored,
    // as no prize time is set yet. The event fills in the prize that "Reveal" then shows.
    animator.state("Open3", BURST_SECONDS, [stage](float t) { stage.tapped(3, t); })
        .event(BURST_SECONDS, [&popup] { popup.showReward(); })
        .then("Reveal");
    animator.state("Reveal", 1.4f, [stage](float t) { stage.reveal(t); }).event(0, [&popup] {
        burstConfetti(popup.node(), {0, PRIZE_Y / 2});
    });
    // Lasts as long as REOPEN_SECONDS in the popup, which accepts taps again after that time;
    // change both together.
    animator.state("Reopen", 1.5f, [stage](float t) { stage.reopen(t); }).then("Idle");
    popup.boxAnimController = &animator;
}

}  // namespace

PopupMagicBox& buildPopupMagicBox(Node& parent) {
    Box& page = style::page(parent, "PopupMagicBox").gap(0);
    auto& popup = page.node().add<PopupMagicBox>();
    popup.hasPrivateBackground = true;
    popup.soundOpenBox = &page.node().add<AutoSound>("box_open", false);

    Button& back = style::pageHeader(page, tr("magic_box")).onClick([&popup] { popup.Close(); });
    Node& header = *back.node().parent();
    // Must come before the balance is built, which would otherwise be the last child and be
    // destroyed instead.
    header.children().back()->destroy();  // the balance takes the room that centres a title
    header.find("TextTitle")->get<Label>()->left();
    buildUiGemDirector(header);

    BoxStage stage = buildStage(page, popup);
    popup.textHint = &style::label(page, "TextHint", {}, style::FONT_HEADING).wrap(2).size(FILL, 96).margin(40, 0);
    Shape& boxesLeft = style::pill(page, "BoxesLeft").height(style::TOUCH).padding(28, 0).gap(12);
    style::icon(boxesLeft.margin({.top = 16, .bottom = 112}), "magic_box", 48);  // clear of a banner
    popup.textBoxLeft = &style::label(boxesLeft, "TextBoxLeft", {});

    // On the page rather than the stage, and built after the rest, so that it covers the header
    // and the texts too.
    stage.flash = &style::shape(page, "Flash", Color::hex(0xFFF3D0, 0)).floating();
    // Comes after the flash is set, since the poses work on copies of the stage made here.
    animate(popup, stage);
    return popup;
}
