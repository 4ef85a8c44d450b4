/*
 * Gives each game event a name and parameters, and passes both to the hosted service and to the
 * app-event log. The log methods all end in the send helpers, which check each receiver at the
 * moment of the call. Nothing is queued here, so an event sent before a receiver is available is
 * lost to that receiver. The two level methods send nothing: they read a stored count and reduce
 * it to a bucket.
 */
#include "services/analytic_helper.h"

#include <algorithm>
#include <cmath>

#include "engine/io/prefs.h"
#include "engine/scene/frame.h"
#include "platform/hosted_services.h"
#include "platform/telemetry.h"
#include "state/theme_helper.h"

namespace {

using Name = AnalyticHelper::Name;

// The checks are independent, so one receiver still gets the event when the other is not ready.
// Separate parameter sets let the two receive different content, as logEventPlaySong and
// sendAsText need.
void send(Name event, const json::Object& hostedParameters, const json::Object& appParameters) {
    if (hostedServices::isAvailable()) analytics::logEvent(event, hostedParameters);
    if (appEvents::isInitialized()) appEvents::logEvent(event, appParameters);
}

void send(Name event, const json::Object& parameters = {}) {
    send(event, parameters, parameters);
}

// The hosted service gets the number's text, the app-event log the number.
void sendAsText(Name event, const std::string& parameter, const json::Value& number) {
    // A position of 3 reaches the hosted service as the text "3" and the app-event log as the
    // number 3.
    send(event, {{parameter, number.dump()}}, {{parameter, number}});
}

// The currency becomes part of the event name and is not a parameter: "add_" and "gems" give
// "add_gems". The prefix is taken by value because append changes it.
void sendResourceFlow(std::string prefix, Name currency, int amount, Name itemType, Name itemId) {
    send(prefix.append(currency), {{"amount", amount}, {"item_type", itemType}, {"item_id", itemId}});
}

// The fraction is cut off, not rounded: 12.9 gives 12.
int sessionTime() {
    return static_cast<int>(frame::time());
}

// The limits must run from high to low, since the first one that the count reaches wins. In rising
// order every count that reaches the lowest limit would get that one. A count below all of them
// gives 0.
int bucketOf(Name countKey, std::initializer_list<int> falling) {
    const int count = prefs::getInt(countKey);
    const auto bucket = std::ranges::find_if(falling, [&](int least) { return count >= least; });
    return bucket == falling.end() ? 0 : *bucket;
}

}  // namespace

// Goes to the hosted service alone; the app-event log gets no user properties from here.
void AnalyticHelper::setUserProperty(Name name, Name value) {
    if (hostedServices::isAvailable()) analytics::setUserProperty(name, value);
}

// 7 sessions give 5, 12 give 10, and a single session gives 0.
int AnalyticHelper::getSessionLevel() {
    return bucketOf("num_sessions", {10, 5, 3, 2});
}

// 19 plays give 10. Unlike with sessions, a single play has its own bucket, 1.
int AnalyticHelper::getPlayCountLevel() {
    return bucketOf("play_count", {50, 20, 10, 5, 2, 1});
}

// The amount is passed on as it is; only the prefix of the event name tells income from spending.
void AnalyticHelper::logEventResourceFlowTypeSource(Name currency, int amount, Name itemType, Name itemId) {
    sendResourceFlow("add_", currency, amount, itemType, itemId);
}

void AnalyticHelper::logEventResourceFlowTypeSink(Name currency, int amount, Name itemType, Name itemId) {
    sendResourceFlow("spend_", currency, amount, itemType, itemId);
}

void AnalyticHelper::logEventUnlockPlanet(Name name) {
    send("unlock_planet", {{"name", name}});
}

void AnalyticHelper::logEventUnlockRoad(int id) {
    // The number is turned into text for both receivers, unlike in sendAsText, where the app-event
    // log keeps the number.
    send("unlock_road", {{"id", std::to_string(id)}});
}

void AnalyticHelper::logEventUnlockTheme(Name name) {
    send("unlock_theme", {{"name", name}});
}

void AnalyticHelper::logEventOpenMagicBox(Name type, Name data) {
    // The type is the parameter's key and the data its value, so a type "theme" with data "night"
    // is sent as theme = night.
    send("magic_box_reward", {{std::string(type), data}});
}

void AnalyticHelper::logEventBuyVipPack(Name currency) {
    send("buy_vip_pack", {{"currency", currency}});
}

void AnalyticHelper::logEventLevelUp() {
    // The name comes from the hosted service's constants, and the app-event log gets the same one.
    send(analytics::EVENT_LEVEL_UP);
}

void AnalyticHelper::logEventWatchRewardAd(Name location) {
    send("request_watch_rewarded_ad", {{"location", location}});
}

void AnalyticHelper::logEventLoadRewardedAd(Name service) {
    send("load_rewarded_ad", {{"service", service}});
}

void AnalyticHelper::logEventLoadInterstitialAd(Name location, Name service) {
    send("load_interstitial_ad", {{"location", location}, {"service", service}});
}

void AnalyticHelper::logEventLoadAdFailed(Name service, Name format, Name error) {
    send("load_ad_failed", {{"service", service}, {"format", format}, {"error", error}});
}

void AnalyticHelper::logEventShowAd(Name service, Name format) {
    send("show_ad", {{"service", service}, {"format", format}});
}

// The two parameter sets differ only in the theme, which goes to the hosted service alone. A
// parameter meant for both must be added to both lists.
void AnalyticHelper::logEventPlaySong(Name songId, Name gameMode) {
    send(
        "start_song",
        {{"songId", songId}, {"gameMode", gameMode}, {"theme", ThemeHelper::themeId()}, {"sessionTime", sessionTime()}},
        {{"songId", songId}, {"gameMode", gameMode}, {"sessionTime", sessionTime()}});
}

void AnalyticHelper::logEventCompleteSong(Name songId, int lap, int stars, int score, Name gameMode) {
    // These numbers reach both receivers as numbers, the session time included, while the screen
    // events further down send it to the hosted service as text.
    send("complete_song", {{"songId", songId},
                           {"stars", stars},
                           {"lap", lap},
                           {"score", score},
                           {"gameMode", gameMode},
                           {"sessionTime", sessionTime()}});
}

void AnalyticHelper::logEventContinueSong(Name songId, int stars, int tryCount) {
    send("continue_song",
         {{"songId", songId}, {"stars", stars}, {"tryCount", tryCount}, {"sessionTime", sessionTime()}});
}

void AnalyticHelper::logEventRestartSong(Name songId, int lastLap, int stars) {
    send("restart_song", {{"songId", songId}, {"stars", stars}, {"lastLap", lastLap}, {"sessionTime", sessionTime()}});
}

void AnalyticHelper::logEventShareRecord(Name songId, Name gameMode, int score) {
    // The game mode's key is "mode" here but "gameMode" in the start and completion events, which
    // matters when the events are compared.
    send(analytics::EVENT_SHARE, {{"songId", songId}, {"mode", gameMode}, {"score", score}});
}

void AnalyticHelper::logEventPopupEndingReaction(Name reaction) {
    send("popup_ending_reaction", {{"reaction", reaction}});
}

void AnalyticHelper::logEventStartTutorial(Name location) {
    send(analytics::EVENT_TUTORIAL_BEGIN, {{"location", location}});
}

void AnalyticHelper::logEventCompleteTutorial() {
    send(analytics::EVENT_TUTORIAL_COMPLETE);
}

void AnalyticHelper::logEventDownloadSongSuccess(Name songId) {
    send("download_song_success", {{"songId", songId}});
}

void AnalyticHelper::logEventDownloadSongFailed(Name songId) {
    send("download_song_failed", {{"songId", songId}});
}

void AnalyticHelper::logEventCancelDownloadSong(int duration) {
    // The duration is sent without conversion, so its unit is whatever the caller counts in.
    send("cancel_download_song", {{"duration", duration}});
}

void AnalyticHelper::logEventAddSongFavorite(Name songId) {
    send("add_song_favorite", {{"songId", songId}});
}

void AnalyticHelper::logEventOpenLeaderboard(Name songId) {
    send("open_leaderboard", {{"songId", songId}});
}

void AnalyticHelper::logEventOpenGameMode(Name songId) {
    send("open_game_mode", {{"songId", songId}});
}

void AnalyticHelper::logEventOpenStore() {
    // The session time is the event's only parameter, and is taken when the event is sent.
    sendAsText("open_store", "sessionTime", sessionTime());
}

void AnalyticHelper::logEventOpenSetting() {
    sendAsText("open_setting", "sessionTime", sessionTime());
}

void AnalyticHelper::logEventOpenDailyReward() {
    sendAsText("open_daily_reward", "sessionTime", sessionTime());
}

void AnalyticHelper::logEventEnterChallenge() {
    sendAsText("enter_challenge", "sessionTime", sessionTime());
}

void AnalyticHelper::logEventClaimChallengeReward(int position) {
    sendAsText("claim_challenge_reward", "position", position);
}

void AnalyticHelper::logEventSelectLanguage(Name code) {
    send("select_language", {{"code", code}});
}

void AnalyticHelper::logEventSetMusicLatency(float second) {
    constexpr float slack = 0.001f;  // 0.53f times 100 falls just short of 53
    // Cuts to hundredths: 0.537 becomes about 53.701, then 53, then 0.53. The slack is far smaller
    // than one hundredth's step of 1, so it hardly moves other values.
    sendAsText("music_latency", "second", std::trunc(second * 100 + slack) / 100);
}

void AnalyticHelper::logEventRateGame(Name location) {
    send("rate_game", {{"location", location}});
}

void AnalyticHelper::logEventOpenMoreGames() {
    send("open_more_games");
}

void AnalyticHelper::logEventShareWithFriends() {
    send("share_with_friend");
}

// LocationHelper sends this only when the code differs from the one the user already has, so
// detecting the same country again logs nothing.
void AnalyticHelper::logEventDetectCountry(Name countryCode) {
    send("detect_country", {{"country_code", countryCode}});
}

void AnalyticHelper::logEventLogin(Name provider) {
    send(analytics::EVENT_LOGIN, {{"provider", provider}});
}
