// ParseClient: the player's totals, choices and purchases.
//
// An update reaches the backend once, however often it is sent. Its request id names exactly the body that was sent:
// the update is frozen with its id in the store (ATTL_user_data_sent) in the frame in which it is built, before any
// byte of it can leave, and whatever sends it again, a later change or the next launch, sends that same body under
// that same id. Changes made after it was built never join it, since a second body under the same id would be taken
// for the first and its extra changes dropped: they stay pending, and the next update, with an id of its own, is built
// from them only once the frozen one is settled. The backend's word that it has already taken the id settles it too,
// as an acceptance without totals; an update of what is left then brings the totals.
//
// No byte of an update leaves before its frozen record is on the disk: a kill could otherwise lose the record of an
// update that the backend applied, and the next launch would send the same totals under a new id. The record is
// written by the commit at the end of its frame, and the update waits for it; while the saves fail it keeps its turn
// in the queue, its changes pending, and leaves once a save works.
//
// The frozen update names its account, and is sent and settled only while that account is signed in. One of another
// account is dropped with what it carried, which was that account's, so that its answer never sets the totals of the
// player now signed in.
#include "core/saturating.h"
#include "engine/scene/routine.h"
#include "online/attl_helper.h"
#include "online/client/cloud_call.h"
#include "online/parse_client.h"
#include "state/client_user.h"
#include "state/gem_helper.h"
#include "state/level_helper.h"
#include "state/magic_box_helper.h"
#include "state/planet_helper.h"
#include "state/road_helper.h"
#include "state/theme_helper.h"
#include "state/vip_helper.h"

using namespace Kelvor::Parse;

namespace {

bool isSignedIn() {
    return ClientUser::main().isSignedIn();
}

// A choice that is still pending holds over the backend's.
void adoptChoices(const ParseUser& user) {
    const std::string theme = emptyIfNull(user.theme);
    if (ATTLHelper::getATTLTheme().empty() && !theme.empty() && theme != ThemeHelper::themeId()) {
        ThemeHelper::changeThemeToLocal(theme);
    }
    if (ATTLHelper::getATTLPlanet() < 0 && user.planet > 0 && user.planet != PlanetHelper::planetId()) {
        PlanetHelper::changePlanetInLocal(user.planet);
    }
    if (ATTLHelper::getATTLRoad() < 0 && user.road > 0 && user.road != RoadHelper::roadId()) {
        RoadHelper::changeRoadInLocal(user.road);
    }
    if (ATTLHelper::getATTLVipSticker() == 0 && user.vsi != ClientUser::main().stickerId) {
        VIPHelper::setVipStickerToLocal(user.vsi);
    }
}

bool isOfAnotherAccount(const SentUserData& sent) {
    return sent.request.objectId != ClientUser::main().id;
}

void dropOfAnotherAccount(const SentUserData& sent) {
    Log::info("updateUserData: an update of another account ({}) is dropped with its changes",
              emptyIfNull(sent.request.objectId));
    ATTLHelper::settle(sent.request, sent.request);
    ATTLHelper::setATTLUserDataSent(std::nullopt);
}

Routine sendOnceSaved(std::function<void()> send) {
    Log::debug("updateUserData: waits until it is saved");
    while (!ATTLHelper::isATTLUserDataSentSaved()) co_await nextFrame();
    send();
}

}  // namespace

void ParseClient::updateGems(int amount) {
    if (!isSignedIn()) return;
    ATTLHelper::updateGems(amount);
    sendUserDataUnlessBusy(ATTLType::Gem);
}

void ParseClient::updateXp(int amount) {
    if (!isSignedIn()) return;
    ATTLHelper::updateXp(amount);
    sendUserDataUnlessBusy(ATTLType::Xp);
}

void ParseClient::updatePurchasedPlanets(int id) {
    if (!isSignedIn()) return;
    ATTLHelper::addATTLPurchasedPlanet(id);
    sendUserDataUnlessBusy(ATTLType::PurchasedPlanet);
}

void ParseClient::updatePurchasedRoads(int id) {
    if (!isSignedIn()) return;
    ATTLHelper::addATTLPurchasedRoad(id);
    sendUserDataUnlessBusy(ATTLType::PurchasedRoad);
}

void ParseClient::setSongUnlocked(const std::string& songId) {
    if (!isSignedIn()) return;
    ATTLHelper::addATTLPurchasedSong(songId);
    sendUserDataUnlessBusy(ATTLType::PurchasedSong);
}

void ParseClient::runATTLAtStartup() {
    if (!isSignedIn()) return;
    Log::debug("ATTL at startup: user = {}", createATTLUser(ATTLType::None).ToString());
    resendPendingClaim();
    sendUserData(ATTLType::None, [] {
        syncATTLRecordsToServer();
        syncATTLChallengeRecordToServer();
    });
}

ParseUser ParseClient::createATTLUser(ATTLType requestType) {
    ParseUser request{
        .objectId = ClientUser::main().id,
        .gems = ATTLHelper::getATTLGems(),
        .mb = ATTLHelper::getATTLMagicBoxes(),
        .xp = ATTLHelper::getATTLXp(),
        .planet = std::max(ATTLHelper::getATTLPlanet(), 0),
        .road = std::max(ATTLHelper::getATTLRoad(), 0),
        .theme = nullIfEmpty(ATTLHelper::getATTLTheme()),
        .cc = nullIfEmpty(ATTLHelper::getATTLCountryCode()),
        .vsi = ATTLHelper::getATTLVipSticker(),
        .pPlanets = nullIfEmpty(ATTLHelper::getATTLPurchasedPlanets()),
        .pRoads = nullIfEmpty(ATTLHelper::getATTLPurchasedRoads()),
        .pThemes = nullIfEmpty(ATTLHelper::getATTLPurchasedThemes()),
    };
    if (requestType == ATTLType::PurchasedSong) request.pSongs = nullIfEmpty(ATTLHelper::getATTLPurchasedSongs());
    return request;
}

void ParseClient::sendUserDataUnlessBusy(ATTLType requestType) {
    if (cloud::sendingQueue().count() == 0) sendUserData(requestType);
}

// Every update takes its turn in the queue and is built only then, so no two of them carry the same change.
void ParseClient::sendUserData(ATTLType requestType, std::function<void()> callbackOnSuccess) {
    cloud::sendingQueue().enqueue(
        [=](GeneralAction::Completion freeQueue) { deliverUserData(requestType, callbackOnSuccess, freeQueue, true); });
}

// Sends the frozen update if one waits, else freezes and sends a new one. After a frozen one is settled, or an answer
// that brought no totals, one more update follows with what is left, unless this was that one.
void ParseClient::deliverUserData(ATTLType requestType, std::function<void()> callbackOnSuccess,
                                  GeneralAction::Completion freeQueue, bool mayFollow) {
    std::optional<SentUserData> waiting = ATTLHelper::getATTLUserDataSent();
    if (waiting && isOfAnotherAccount(*waiting)) {
        dropOfAnotherAccount(*waiting);
        waiting.reset();
    }
    const SentUserData sent = waiting ? *waiting : SentUserData{cloud::newRequestId(), createATTLUser(requestType)};
    if (!waiting) ATTLHelper::setATTLUserDataSent(sent);
    const cloud::Call call{"updateUserData", json::toValue(sent.request), sent.id};
    const auto send = [=, isResend = waiting.has_value()] {
        cloud::sendNow<UpdateUserResponseSuccess>(call, [=](const auto& answer) {
            if (isOfAnotherAccount(sent)) {
                dropOfAnotherAccount(sent);
                return freeQueue();
            }
            if (!answer.result && !answer.isRepeat) {
                onUpdateUserDataError(sent.request, answer.reason);
                return freeQueue();
            }
            // A repeat was applied as it was sent, choices and all.
            ATTLHelper::settle(sent.request, answer.result ? answer.result->user : sent.request);
            ATTLHelper::setATTLUserDataSent(std::nullopt);
            if (answer.result) onUpdateUserDataSuccess(*answer.result);
            if (mayFollow && (isResend || !answer.result)) {
                Log::debug("updateUserData: {} settled, the rest follows",
                           answer.result ? "an update sent again" : "a repeat");
                return deliverUserData(requestType, callbackOnSuccess, freeQueue, false);
            }
            if (callbackOnSuccess) callbackOnSuccess();
            freeQueue();
        });
    };
    if (ATTLHelper::isATTLUserDataSentSaved()) return send();
    ParseCloud::instance().startRoutine(sendOnceSaved(send));
}

// The device shows the backend's totals plus what the backend has not heard of yet.
void ParseClient::onUpdateUserDataSuccess(const UserResponse& userResponse) {
    const ParseUser& user = userResponse.user;
    Log::debug("onUpdateUserDataSuccess: code = {}, user = \n{}", userResponse.code, user.ToString());
    GemHelper::setGemsToLocal(saturatingAdd(user.gems, ATTLHelper::getATTLGems()));
    LevelHelper::setXpToLocal(saturatingAdd(user.xp, ATTLHelper::getATTLXp()));
    user.addItemsToLocal();
    adoptChoices(user);
    MagicBoxHelper::setMagicBoxesToLocal(saturatingAdd(user.mb, ATTLHelper::getATTLMagicBoxes()));
    ClientUser::saveMainUser();
}

// There is nothing to put back: the request's changes never left the store.
void ParseClient::onUpdateUserDataError(const ParseUser& userRequest, const std::string& reason) {
    Log::info("onUpdateUserDataError: reason = {}, still pending = \n{}", reason, userRequest.ToString());
}
