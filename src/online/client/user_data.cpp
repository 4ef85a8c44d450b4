// ParseClient: the player's totals, choices and purchases.
#include "core/saturating.h"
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
    cloud::sendingQueue().enqueue([=](GeneralAction::Completion freeQueue) {
        const ParseUser request = createATTLUser(requestType);
        const auto handle = [request, callbackOnSuccess](const cloud::Answer<UpdateUserResponseSuccess>& answer) {
            if (!answer.result) return onUpdateUserDataError(request, answer.reason);
            ATTLHelper::settle(request, answer.result->user);
            onUpdateUserDataSuccess(*answer.result);
            if (callbackOnSuccess) callbackOnSuccess();
        };
        const cloud::Call call{"updateUserData", json::toValue(request)};
        cloud::sendNow(call, cloud::thenFree<UpdateUserResponseSuccess>(handle, freeQueue));
    });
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
