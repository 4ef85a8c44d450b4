/*
 * Builds the widget tree of the play HUD in code and fills the pointer fields of one IngameCanvas
 * with the parts it makes. buildIngameCanvas runs the small builders below, and each adds its
 * nodes under the parent it is given and returns the part or stores it in the canvas. Effects hang
 * under the node of the HUD effects, titles, counters and notices under the screen, and the score,
 * bar, judgements and pause button under a box that is pushed down by the display's cut-out. The
 * game mode and the autoplay flag are read while building, so both must be settled before the
 * build.
 */
#include "core/widgets/button_touch_down.h"
#include "engine/tween/ease.h"
#include "gameplay/hud/flying_counter.h"
#include "gameplay/hud/hud_effects.h"
#include "gameplay/hud/hud_style.h"
#include "gameplay/hud/ingame_canvas.h"
#include "gameplay/hud/progress_dust.h"
#include "gameplay/hud/tutorial_autoplay.h"
#include "gameplay/rolling/game_controller_general.h"
#include "platform/device_info.h"

namespace {

constexpr Color SKY_BLUE = Color::hex(0x5CC2FF);
constexpr Color LILAC = Color::hex(0xB98CFF);
constexpr Color EMBER = Color::hex(0xFF8A3D);
constexpr float BAR_HEIGHT = 440;

// The entries rise by their first number, from 10 to 250. Gold and lilac each serve two titles, so
// a colour does not identify one.
std::vector<TitleOnCombo> comboTitles() {
    return {{10, tr("combo_nice"), style::MINT},       {20, tr("combo_groovy"), SKY_BLUE},
            {35, tr("combo_amazing"), LILAC},          {50, tr("combo_stellar"), style::GOLD},
            {75, tr("combo_on_fire"), EMBER},          {100, tr("combo_unstoppable"), style::ROSE},
            {150, tr("combo_supernova"), style::GOLD}, {250, tr("combo_cosmic"), LILAC}};
}

// The score and the lap

void addTexts(IngameCanvas& canvas, Node& parent, HudKind kind) {
    if (GameController::mode() == GameMode::ZigZag) {  // the path, which may be white, runs up behind the score
        hud::flare(parent, style::NIGHT.withAlpha(0.7f), {480, 260}).floating(Anchor::Top, {0, 36});
    }
    canvas.textScore = &hud::label(parent, "TextScore", "0", 96).minFontSize(48).width(336).at(Anchor::Top, {0, -36});

    Box& lap = ui::column(parent, "Lap", 0).width(168).align(Anchor::TopLeft).at(Anchor::TopLeft, {24, -32});
    canvas.textLap = &hud::shout(lap, "TextLap", "", 32, style::GOLD);
    // The hop HUD keeps textSpeed null, so whoever writes the speed has to check the pointer
    // first.
    if (kind == HudKind::Hop) return;
    canvas.textSpeed = &hud::label(lap, "TextSpeed", "", style::FONT_SMALL).wrap(2).left().width(FILL);
}

// The progress bar

TwoStateObject& addStarMark(Node& parent) {
    // All three marks start at the same point, the top of the bar 440 above its foot, until
    // something moves them to their share of the lap.
    Box& mark = ui::box(parent, "StarMark").size(0).floating(Anchor::Bottom, {0, BAR_HEIGHT});
    Box& unlit = ui::box(mark, "Unlit");
    style::icon(unlit, "star", 46, hud::SHADE);
    style::icon(unlit, "star", 36, style::QUIET);

    Box& lit = ui::box(mark, "Lit");
    hud::flare(lit, style::GOLD.withAlpha(0.7f), Vec2(104));
    style::icon(lit, "star_gold", 46);
    // The remainder runs from 1 to 0, so the star starts at scale 2.2 turned by 72 degrees and
    // lands upright at scale 1. OutBack overshoots on the way: at an eased value of 1.1 the
    // remainder is -0.1, which gives scale 0.88 and -7.2 degrees. The capture refers to the box
    // itself, not to the local name, so it outlives this call.
    lit.node().add<Animator>().state("Light", 0.6f, [&lit](float t) {
        const float left = 1 - eased(Ease::OutBack, t);
        lit.node().setScale(1 + 1.2f * left).setLocalAngles({0, 0, 72 * left});
    });
    return mark.node().add<TwoStateObject>();
}

// The handle and the star group are children of the bar, so they move and hide together with it.
void addProgressBar(IngameCanvas& canvas, Node& parent) {
    auto& bar = parent.addChild("ProgressBar").add<ProgressBar>(style::MINT, style::LINE.withAlpha(0.9f));
    bar.size(12, BAR_HEIGHT).at(Anchor::TopLeft, {34, -176});
    canvas.progressBarFill = bar;

    // Starts at the foot of the bar, which is a share of 0.
    Box& handle = ui::box(bar, "Handle").size(0).floating(Anchor::Bottom);
    ui::shape(handle, "Knob", style::TEXT, ROUND).glow(style::MINT.withAlpha(0.8f), 12).size(22);
    canvas.progressBarHandle = &handle.node();

    // Stays hidden until the canvas turns the group on, so a run without stars needs no extra step
    // here.
    Box& stars = ui::box(bar, "Stars").hidden();
    canvas.progressBarStarGroup = stars.node();
    // The loop variable is a reference to the pointer, so the assignment writes into the canvas's
    // own array.
    for (TwoStateObject*& mark : canvas.progressBarStars) mark = &addStarMark(stars);
}

// Judgements and titles

template <class Popup>
Popup& addJudgement(Node& parent, std::string name) {
    // Every judgement gets the same rectangle, so two shown at once would cover each other. Popup
    // must offer an fxSprite, which takes in the word and the flare and lets them fade as one.
    Box& box = ui::box(parent, std::move(name)).size(520, 64).at(Anchor::Top, {0, -200});
    auto& popup = box.node().add<Popup>();
    popup.fxSprite = &CanvasGroup::of(box);
    hud::flare(box, style::NIGHT.withAlpha(0.6f), {520, 190});  // some skies have the word's own colour
    return popup;
}

void addJudgements(IngameCanvas& canvas, Node& parent) {
    canvas.missFxCounter = &addJudgement<AccuracyFxCounter>(parent, "MissFx");
    hud::shout(canvas.missFxCounter->node(), "TextMiss", tr("hud_miss"), 44, style::ROSE);
    canvas.greatFxCounter = &addJudgement<AccuracyFxCounter>(parent, "GreatFx");
    hud::shout(canvas.greatFxCounter->node(), "TextGreat", tr("hud_great"), 48, SKY_BLUE);

    auto& perfect = addJudgement<PerfectFxCounter>(parent, "PerfectFx");
    // A second flare, on top of the dark one that addJudgement lays down, and kept in the popup so
    // that it can be driven separately.
    perfect.flare = &hud::flare(perfect.node(), EMBER, {440, 130});
    hud::shout(perfect.node(), "TextPerfect", tr("hud_perfect"), 52, style::GOLD);
    Box& combo = ui::row(perfect.node(), "Combo", 2).size(FIT, 60).floating(Anchor::Center, {0, -56});
    hud::label(combo, "TextTimes", "×", 36).font(Font::BoldItalic);
    // Both combo labels start empty and sit in one row behind the times sign. The popup gets a
    // smaller and a larger one to choose from by the number of digits.
    perfect.textCounterOneDigit = &hud::label(combo, "TextCombo", "", 40).font(Font::BoldItalic);
    perfect.textCounterManyDigit = &hud::label(combo, "TextLongCombo", "", 48).font(Font::BoldItalic);
    canvas.perfectFxCounter = &perfect;
}

// Behind the character, where it hides nothing that is still to come.
TitleFxOnCombo& addComboTitle(Node& parent) {
    Box& box = ui::box(parent, "TitleFx").size(624, 104).at(Anchor::Center, {0, -410});
    auto& title = box.node().add<TitleFxOnCombo>();
    // The tilt goes on this inner box, so the outer node that carries the component stays level.
    Box& sprite = ui::box(box, "Sprite");
    sprite.node().setLocalAngles({0, 0, 4});
    title.fxSprite = &CanvasGroup::of(sprite);
    title.flare = &hud::flare(sprite, Color::white(), {680, 200});
    title.text = &hud::shout(sprite, "TextTitle", "", 76, Color::white()).minFontSize(44);
    return title;
}

// Flying counters

IconTextFader& buildCounterItem(Node& parent, std::string_view icon, float fontSize, Color color) {
    Box& row = ui::row(parent, "CounterItem", 8).size(FIT);
    auto& item = row.node().add<IconTextFader>();
    item.group = &CanvasGroup::of(row);
    // An empty icon name gives an item of text alone, as the speed counter uses it. Otherwise the
    // icon is 8 larger than the font: 48 beside the gem counter's 40.
    if (!icon.empty()) style::icon(row, icon, fontSize + 8);
    item.text = &hud::shout(row, "TextCount", "", fontSize, color);
    return item;
}

template <class Counter>
Counter& addCounter(Node& parent, std::string name, Vec2 place, std::string_view icon, float fontSize, Color color) {
    auto& counter = ui::box(parent, std::move(name)).size(624, 80).at(Anchor::Center, place).node().add<Counter>();
    // The template runs after this function has returned, so it captures by value. For the icon
    // that copies only the view, not the characters: pass a string that outlives the counter, such
    // as a literal.
    counter.itemTemplate = [=](Node& under) -> IconTextFader& {
        return buildCounterItem(under, icon, fontSize, color);
    };
    return counter;
}

// Notices

struct NoticeSize {
    // Font size of the heading.
    float heading;
    // Distance of the panel from the bottom edge.
    float bottom;
};

constexpr NoticeSize OVER_BANNER{52, 128};
constexpr NoticeSize UNDER_TITLE{30, 24};

// The returned notice is inactive.
template <class Notice>
Notice& addNotice(Node& parent, std::string name, Text heading, Text line, NoticeSize size) {
    Box& whole = ui::box(parent, std::move(name)).hidden();
    auto& notice = whole.node().add<Notice>();
    notice.canvasGroup = &CanvasGroup::of(whole);

    // It stands where the track begins, whose colour may be the heading's own.
    Box& room = ui::column(whole, "Room", 0).width(672).at(Anchor::Bottom, {0, size.bottom});
    Shape& plate = ui::shape(room, "Plate", style::CARD.withAlpha(0.94f), style::RADIUS).outline(style::LINE, 2);
    plate.size(FIT).padding(32, 16).column(4);
    Label& shout = hud::shout(plate, "TextHeading", std::move(heading), size.heading, style::MINT);
    // Only the heading blinks. The plate and the hint belong to the outer group alone, so the
    // instructions stay readable throughout.
    notice.blinker = &CanvasGroup::of(shout);
    style::label(plate, "TextHint", std::move(line), 26).wrap();
    return notice;
}

// The hop check comes first, so a hop HUD never shows the autoplay introduction. Alien fight and
// tunnel runs borrow the description of the normal mode.
Text howToPlay(HudKind kind) {
    if (kind == HudKind::Hop) return GameModeInfo::getGameModeDescriptionLocalized(GameMode::Hop);
    if (GameControllerGeneral::tutorialAutoplay()) return tr("autoplay_intro");
    const GameMode mode = GameController::mode();
    const bool playsAsNormal = mode == GameMode::AlienFight || mode == GameMode::Tunnel;
    return GameModeInfo::getGameModeDescriptionLocalized(playsAsNormal ? GameMode::Normal : mode);
}

// Both kinds come back as TapToStart. The virtual fadeIn makes the difference, so callers need not
// know which one they hold.
TapToStart& addTapToStart(Node& parent, HudKind kind) {
    if (kind == HudKind::Hop) {
        return addNotice<TapToStartHop>(parent, "TapToStart", tr("hold_to_start"), howToPlay(kind), OVER_BANNER);
    }
    return addNotice<TapToStart>(parent, "TapToStart", tr("tap_to_start"), howToPlay(kind), OVER_BANNER);
}

// While the tutorial plays itself, the button leaves it. The back key does what it does, wherever it is shown.
void addPauseButton(IngameCanvas& canvas, Node& parent) {
    // The padding belongs to the button and not to its face, so the node that takes the touch is
    // larger than the visible disc.
    Box& button = ui::box(parent, "ButtonPause").size(FIT).padding(20).at(Anchor::TopRight, {-4, -12});
    Shape& face = ui::shape(button, "Face", hud::SHADE, ROUND).size(style::TOUCH);
    if (GameControllerGeneral::tutorialAutoplay()) {
        // A translated word needs more room than the icon, so the fixed square gives way to a
        // width that follows the text, up to 168.
        face.size(FIT, style::TOUCH).padding(20, 0).maxSize(168);
        style::label(face, "TextSkip", tr("skip_tutorial"), 24);
    } else {
        style::icon(face, "pause", 40);
    }
    auto& touch = button.node().add<ButtonTouchDown>();
    touch.onClick = boundTo(canvas, &IngameCanvas::onClickButtonPause);
    touch.answersBack = true;
    canvas.buttonPause = &CanvasGroup::of(button);
}

}  // namespace

IngameCanvas& buildIngameCanvas(Node& root, HudKind kind) {
    Node& screen = ui::canvas(root, "IngameCanvas", style::ORDER_SCENE);
    auto& canvas = screen.add<IngameCanvas>();
    canvas.titleOnComboMapper.listTitle = comboTitles();

    // Must come before the next two lines, which build under its node.
    canvas.effects = &buildHudEffects(root);
    canvas.groupDust = buildProgressDustController(canvas.effects->node());
    canvas.screenTapFx = &buildScreenTapFx(canvas.effects->node());

    canvas.titleFx = &addComboTitle(screen);
    canvas.gemCounter = &addCounter<GemCounter>(screen, "GemCounter", {-140, -310}, "gem", 40, style::ROSE);
    canvas.tapToStart = &addTapToStart(screen, kind);
    // For a hop HUD, speedCounter and textAutoplayTutorial stay null.
    if (kind == HudKind::Rolling) {
        canvas.speedCounter = &addCounter<TextCounter>(screen, "SpeedCounter", {0, 40}, "", 60, style::GOLD);
        canvas.speedCounter->multiplier = 3;
        canvas.textAutoplayTutorial = &addNotice<TextAutoplayTutorial>(screen, "TextAutoplayTutorial", tr("autoplay"),
                                                                       tr("autoplay_hint"), UNDER_TITLE);
        // The result is not kept, because the hand works from events alone. It is built for every
        // rolling HUD and stays idle until a hand tap is announced.
        buildTutorialAutoplay(canvas.effects->node());
    }

    // Only parts anchored to the top edge need to clear the cut-out. Those anchored to the centre
    // or the bottom hang on the screen itself.
    Box& top = ui::box(screen, "Top").margin({.top = deviceInfo::cutOutHeight()});
    addTexts(canvas, top, kind);
    addProgressBar(canvas, top);
    addJudgements(canvas, top);
    addPauseButton(canvas, top);
    return canvas;
}
