/*
 * Runs the start-up that needs a live scene: one surviving instance sets up the sign-in kit and
 * ads, reads the player's state, then leaves the slower services to routines. Those wait a moment,
 * and the services one ends in a remote config fetch, whose callback applies the fetched values on
 * top of the state already loaded. The game therefore runs on stored values until the fetch
 * succeeds, and keeps them if it doesn't.
 */
#include "app/init_script.h"

#include "core/fb_remote_config_helper.h"
#include "core/game_setting.h"
#include "core/saves_failing.h"
#include "engine/io/files.h"
#include "engine/io/log.h"
#include "engine/io/prefs.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "gameplay/rolling/game_controller_general.h"
#include "music/song_data.h"
#include "music/song_helper.h"
#include "online/parse_client.h"
#include "online/parse_cloud.h"
#include "online/sign_in/providers.h"
#include "platform/config.h"
#include "platform/hosted_services.h"
#include "platform/sign_in_kits.h"
#include "platform/toast.h"
#include "services/ad_manager.h"
#include "services/admob_adapter.h"
#include "services/analytic_helper.h"
#include "services/location_helper.h"
#include "state/client_user.h"
#include "state/gem_helper.h"
#include "state/level_helper.h"
#include "state/magic_box_helper.h"
#include "state/planet_helper.h"
#include "state/road_helper.h"
#include "state/theme_helper.h"

namespace {

constexpr size_t TWEEN_CAPACITY = 500;

}  // namespace

void InitScript::onCreate() {
    // A second copy, as when the first scene is built again, removes its own node and returns
    // before any set-up is repeated.
    if (instance) {
        node().destroy();
        return;
    }
    instance = this;
    QuomiSdk::init(config::getString("signIn.quomiAppKey"));
    AdmobAdapter::StartupInit();
    // Moved out of the loading scene, so the routines and the pause handler outlast it. AdManager
    // shares this node and its lifetime.
    node().setParent(scenes::persistent());
    AdManager::initInstance(node().add<AdManager>());
    GameControllerGeneral::autoplayFirstLap = config::getBool("autoplayFirstLap");

    SavesFailing::watch();
    loadPlayerState();
    LocationHelper::detectCountry(*this);
    SongData::buildListSong();
    ClientUser::initMainUser();
    if (!config::getBool("skipSonglistFromNetwork")) ParseClient::getSongListFromServer();

    // The delays decide the order, not these lines: services after 0.1 s, Facebook after 0.5 s,
    // ATTL after 1 s.
    startRoutine(runATTLDelayed());
    startRoutine(initFacebookSDK());
    startRoutine(initServicesDelayed());
    tween::reserve(TWEEN_CAPACITY);
}

void InitScript::onApplicationPause(bool paused) {
    // Runs on each return to the foreground, besides the delayed call at start-up, so init can be
    // reached more than once.
    if (!paused) FacebookHelper::init();
}

void InitScript::loadPlayerState() {
    // Damage is only announced; loading carries on with what the preferences return.
    if (prefs::wasDamaged()) toast::show(tr("saved_data_damaged"));
    PlanetHelper::initPlanetId();
    RoadHelper::initRoadId();
    LevelHelper::initLevel();
    GemHelper::initGems();
    ThemeHelper::initThemeId();
    GameSetting::initSetting();
    MagicBoxHelper::initMagicBoxes();
    SongHelper::initListFavorite();
}

Routine InitScript::runATTLDelayed() {
    co_await seconds(1);
    ParseClient::runATTLAtStartup();
}

Routine InitScript::initFacebookSDK() {
    co_await seconds(0.5f);
    FacebookHelper::init();
}

Routine InitScript::initServicesDelayed() {
    co_await seconds(0.1f);
    // Any other status ends the routine here, so neither the session property nor the remote
    // config fetch happens.
    if (const auto status = hostedServices::checkDependencies(); status != hostedServices::Status::Available) {
        Log::error("The hosted services can't be used: {}", hostedServices::nameOf(status));
        co_return;
    }
    if (const int bucket = AnalyticHelper::getSessionLevel(); bucket > 0) {
        AnalyticHelper::setUserProperty("num_sessions", std::to_string(bucket));
    }
    co_await initRemoteConfig();
}

Routine InitScript::initRemoteConfig() {
    co_await nextFrame();
    // Installed before the fetch, so the defaults are there while it is pending and if it fails.
    FBRemoteConfigHelper::installDefaultConfigs();
    remoteConfig::fetch(FetchComplete);
}

void InitScript::FetchComplete(remoteConfig::FetchStatus status) {
    if (status != remoteConfig::FetchStatus::Success) return;
    // Comes before the getters and both reinit calls, which are to read the fetched values.
    remoteConfig::activate();
    Log::debug("Interval show ads secs = {}", FBRemoteConfigHelper::getIntervalShowAdSeconds());
    Kelvor::Parse::ParseCloud::instance().serverUrl = FBRemoteConfigHelper::getParseCloudUrl();
    ThemeHelper::reinitWithRemoteConfig();
    GameSetting::reinitWithRemoteConfig();
}

void InitScript::ClearGameData() {
    prefs::deleteAll();
    // Closed before its folder is deleted. State already read into memory is not reset here.
    prefs::close();
    std::error_code error;
    std::filesystem::remove_all(files::dataFolder(), error);
    if (error) Log::error("Can't delete the data folder: {}", error.message());
}
