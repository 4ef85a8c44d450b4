#include "engine/tween/ease.h"
#include "ui/run/celebration.h"
#include "ui/run/panel_level_up.h"

namespace {

void buildMedal(PanelLevelUp& panel, Node& parent) {
    Box& stage = style::box(parent, "Stage").height(392);
    const Vec2 centre{0, 24};
    Box& lights = style::box(stage, "Lights").floating(Anchor::Center, centre);
    style::image(lights, "Glow", "fx/glow").tint(style::VIOLET).additive().size(1000).floating();
    panel.backLight = &style::image(lights, "BackLight", "fx/rays").tint(style::GOLD).additive().size(720).floating();
    buildShockwave(lights, 1100, 0.9f);
    panel.emissionFx = &buildSparkles(lights, {360, 160});

    panel.medal = &style::box(stage, "Medal").hidden().node();
    Image& face = style::image(*panel.medal, "ImageMedal", "ui/medal").size(336).at(Anchor::Center, centre);
    panel.textNumber = &style::label(face, "number", {}, 104).minFontSize(48).maxSize(140);
    panel.textRank = &style::caption(*panel.medal, "subtxt", {}, style::GOLD).fontSize(36).at(Anchor::Bottom);
}

void buildSongs(PanelLevelUp& panel, Node& parent) {
    Box& songs = style::column(parent, "GroupNewSongs", 8).height(FILL).margin({.top = style::GAP});
    panel.groupNewSongs = &songs.node();
    style::caption(songs, "TextNewSongs", tr("new_songs"));
    panel.listSongLayout = &style::list(songs, "ListSongs").content().node();

    Label& nothing = style::paragraph(parent, "TextNothingUnlocked", tr("nothing_unlocked")).tint(style::QUIET);
    panel.textNothingUnlocked = &nothing.margin(64, 48).node();
}

// The title springs up, the medal follows it, and the rest fades in beneath.
void animate(PanelLevelUp& panel, Node& title, Node& button) {
    const std::array rest{&CanvasGroup::of(*panel.groupNewSongs), &CanvasGroup::of(*panel.textNothingUnlocked),
                          &CanvasGroup::of(button)};
    const auto pose = [&title, rest](float t) {
        title.setScale(eased(Ease::OutBack, clamp01(t / 0.4f)));
        for (CanvasGroup* group : rest) {
            group->setAlpha(clamp01(2 * t - 1));
            group->interactable = t > 0.5f;
        }
    };
    Animator& effect = panel.levelupEffectPanel->add<Animator>();
    effect.state("In", 1, pose).event(0.2f, boundTo(panel, &PanelLevelUp::MedalActive));
}

}  // namespace

PanelLevelUp& buildPanelLevelUp(Node& parent) {
    Node& root = style::box(parent, "PanelLevelUp").floating().solid();
    auto& panel = root.add<PanelLevelUp>();
    panel.backFade = &style::shape(root, "BackFade", style::NIGHT);
    panel.allGroup = &style::box(root, "AllGroup").node();

    // It ends above where a banner would be.
    Box& effect = style::box(*panel.allGroup, "LevelupEffectPanel").column(8).align(Anchor::Center).hidden();
    effect.padding({.top = 56, .bottom = 112});
    panel.levelupEffectPanel = &effect.node();
    Label& title = style::label(effect, "TextTitle", tr("level_up"), 72).upper().font(Font::BoldItalic);
    title.tint(Paint::vertical(style::TEXT, style::GOLD)).glow(style::GOLD.withAlpha(0.5f)).margin(style::MARGIN, 0);
    buildMedal(panel, effect);
    buildSongs(panel, effect);
    Button& close = style::primaryButton(effect, "ButtonClose", tr("continue")).width(400).margin({.top = 8});
    animate(panel, title, close.onClick(panel, &PanelLevelUp::close));
    return panel;
}
