// The home screen's way into the challenge.
#include "core/screens.h"
#include "core/sound_effect.h"
#include "online/challenge/challenge_helper.h"
#include "online/parse_client.h"
#include "platform/device_info.h"
#include "platform/toast.h"
#include "state/client_user.h"
#include "state/level_helper.h"
#include "state/magic_box_helper.h"
#include "ui/challenge/challenge_popups.h"
#include "ui/challenge/challenge_scene.h"
#include "ui/home/songbook.h"
#include "ui/popups/canvas_global.h"
#include "ui/popups/dialogs.h"

namespace {

bool hasChallengeLevel() {
    return LevelHelper::level() >= Songbook::CHALLENGE_LEVEL;
}

// Covers one request with the indicator: it comes down as soon as an answer arrives, then `use`
// gets the season. An empty answer ends in showCallFailure, so `use` is never called without data.
void fetchSeason(void (*request)(ParseClient::ChallengeCallback), std::function<void(ChallengeData)> use) {
    Screens::get().showIndicator(ChallengeScene::FETCHING_TEXT);
    request([use = std::move(use)](std::optional<ChallengeData> season) {
        Screens::get().hideIndicator();
        if (season) return use(std::move(*season));
        showCallFailure();
    });
}

// An ended season whose prize waits comes before the running one.
void chooseSeason(const std::function<void(ChallengeData)>& use) {
    // Tested first, so neither cached season is read once the challenge has expired.
    if (ChallengeHelper::isChallengeExpired()) return fetchSeason(ParseClient::getChallengeDataOldBeforeNew, use);
    if (ClientUser::main().isSignedIn()) {
        const auto ended = ChallengeHelper::getCachedOldChallengeData();
        // Nothing cached, or a season that is not final yet, can't settle whether a prize waits,
        // so the request decides.
        if (!ended || !ended->isFinal) return fetchSeason(ParseClient::getChallengeDataOldBeforeNew, use);
        // A season already claimed, or one without a record of this player, falls through to the
        // running one.
        if (!ended->isClaimed && ended->myRecord) return use(*ended);
    }
    if (const auto running = ChallengeHelper::getCachedChallengeData()) return use(*running);
    fetchSeason(ParseClient::getChallengeData, use);
}

}  // namespace

void Songbook::showChallengeRow() {
    const bool isOpen = hasChallengeLevel();
    itemChallenge->find("ButtonEnterChallenge")->setActive(isOpen);
    itemChallenge->find("ButtonEnteDisabled")->setActive(!isOpen);
    buttonMagicBox->shown(isOpen);
    buttonMagicBoxFree->shown(isOpen);
    if (itemMagicBox) itemMagicBox->setActive(isOpen && !MagicBoxHelper::checkFreeMagicBoxClaimed());
}

void Songbook::onClickButtonEnterChallenge() {
    // The locked tile leads here too, so the level is tested on the click itself.
    if (!hasChallengeLevel()) {
        playSound("denied");
        return toast::show(tr("reach_level_unlock", {{"LEVEL", CHALLENGE_LEVEL}}));
    }
    chooseSeason([](ChallengeData season) {
        // The answer can come late: once the home screen is gone or faded out, the season is
        // dropped and not even stored.
        if (!instance || instance->isFadedOut()) return;
        // showChallengeScene is handed no season, so it is stored before the fade that leads
        // there.
        ChallengeHelper::setChallengeData(std::move(season));
        instance->fadeToChallenge();
    });
}

void Songbook::fadeToChallenge() {
    if (deviceInfo::hasCutOut()) groupFooter->hidden();
    fadeOut([] { challenge::showChallengeScene(); });
}

Routine Songbook::returnToChallenge() {
    // At 20 times the speed, the wait of 0.1 seconds covers 2 seconds of animation. The speed goes
    // back to 1 before the scene is shown.
    songbookAnim->speed = 20;
    fadeOut();
    co_await unscaledSeconds(0.1f);
    songbookAnim->speed = 1;
    challenge::showChallengeScene();
}
