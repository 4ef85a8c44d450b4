#include "ui/run/panel_level_up.h"

#include "core/sound_effect.h"
#include "engine/scene/frame.h"
#include "engine/tween/tween.h"
#include "services/analytic_helper.h"
#include "state/level_helper.h"
#include "state/nobility_helper.h"
#include "ui/popups/confetti.h"
#include "ui/run/ilv_song_level_up.h"

void PanelLevelUp::onCreate() {
    instance = this;
    backLight->setAlpha(0);
    backFade->setAlpha(0);
    AnalyticHelper::logEventLevelUp();
}

void PanelLevelUp::onStart() {
    if (!closing_) startRoutine(open());
}

void PanelLevelUp::update() {
    constexpr float DEGREES_PER_SECOND = 250;
    Node& light = backLight->node();
    light.setLocalAngles(light.localAngles() - Vec3(0, 0, DEGREES_PER_SECOND * frame::delta()));
}

Routine PanelLevelUp::open() {
    tween::fade(backFade, 0.97f, 0.5f).ease(Ease::Linear);
    co_await seconds(0.5f);
    levelupEffectPanel->setActive(true);
    playSound("level_up");
    co_await seconds(5);
    emissionFx->setActive(false);
}

void PanelLevelUp::MedalActive() {
    const int level = int(LevelHelper::level());
    tween::fade(backLight, 0.3f, 1).ease(Ease::Linear);
    textNumber->setText(std::to_string(level));
    textRank->setText(NobilityHelper::getNobility(level).localizedLabel());
    style::popIn(medal->setActive(true));
    burstConfetti(node(), backLight->box().canvasRect().centre());
}

void PanelLevelUp::setLevelBeforeRewarded(float levelBeforeRewarded) {
    for (const SongRef& song : SongData::listSong()) {
        const auto level = float(song->levelToUnlock);
        if (level > LevelHelper::level()) break;
        if (level <= levelBeforeRewarded || !(song->isTypeLevel() || song->isTypeAd())) continue;
        instantiate(buildItemSongLevelUp, *listSongLayout).setSong(song);
    }
    const bool hasRows = !listSongLayout->children().empty();
    groupNewSongs->setActive(hasRows);
    textNothingUnlocked->setActive(!hasRows);
}

bool PanelLevelUp::onBackPress() {
    close();
    return true;
}

void PanelLevelUp::close() {
    if (std::exchange(closing_, true)) return;
    CanvasGroup::of(node()).interactable = false;
    stopRoutines();
    startRoutine(leave());
}

Routine PanelLevelUp::leave() {
    tween::scaleY(*allGroup, 0, 0.1f).ease(Ease::OutCubic);
    co_await seconds(0.1f);
    tween::kill(*backFade);
    tween::fade(backFade, 0, 0.2f).ease(Ease::OutCubic);
    co_await seconds(0.2f);
    node().destroy();
}
