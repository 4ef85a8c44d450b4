// The game's one door to analytics: every event goes to the hosted service and to the app-event log.
#pragma once

#include <string_view>

// Holds no state: every method is static, and the counts behind the levels live in the
// preferences. The log methods return nothing, so a caller cannot tell whether an event was taken.
class AnalyticHelper {
public:
    using Name = std::string_view;

    static void setUserProperty(Name name, Name value);
    // The stored session and play counts, rounded down to their buckets.
    static int getSessionLevel();
    // One of 50, 20, 10, 5, 2, 1 or 0.
    static int getPlayCountLevel();

    // Each currency makes an event name of its own, so use one fixed spelling per currency.
    static void logEventResourceFlowTypeSource(Name currency, int amount, Name itemType, Name itemId);
    static void logEventResourceFlowTypeSink(Name currency, int amount, Name itemType, Name itemId);
    static void logEventUnlockPlanet(Name name);
    static void logEventUnlockRoad(int id);
    static void logEventUnlockTheme(Name name);
    // Keep the type to a small fixed set, since it names the parameter.
    static void logEventOpenMagicBox(Name type, Name data);
    static void logEventBuyVipPack(Name currency);
    static void logEventLevelUp();

    static void logEventWatchRewardAd(Name location);
    static void logEventLoadRewardedAd(Name service);
    static void logEventLoadInterstitialAd(Name location, Name service);
    static void logEventLoadAdFailed(Name service, Name format, Name error);
    static void logEventShowAd(Name service, Name format);

    // A game mode is given by its name.
    static void logEventPlaySong(Name songId, Name gameMode);
    // Lap comes before stars here and in logEventRestartSong, but logEventContinueSong starts with
    // stars. All are plain ints, so the compiler does not notice a swap.
    static void logEventCompleteSong(Name songId, int lap, int stars, int score, Name gameMode);
    static void logEventContinueSong(Name songId, int stars, int tryCount);
    static void logEventRestartSong(Name songId, int lastLap, int stars);
    static void logEventShareRecord(Name songId, Name gameMode, int score);
    static void logEventPopupEndingReaction(Name reaction);
    static void logEventStartTutorial(Name location);
    static void logEventCompleteTutorial();

    static void logEventDownloadSongSuccess(Name songId);
    static void logEventDownloadSongFailed(Name songId);
    static void logEventCancelDownloadSong(int duration);
    static void logEventAddSongFavorite(Name songId);
    static void logEventOpenLeaderboard(Name songId);
    static void logEventOpenGameMode(Name songId);

    static void logEventOpenStore();
    static void logEventOpenSetting();
    static void logEventOpenDailyReward();
    static void logEventEnterChallenge();
    static void logEventClaimChallengeReward(int position);

    static void logEventSelectLanguage(Name code);
    // Takes seconds; anything finer than a hundredth is dropped.
    static void logEventSetMusicLatency(float second);
    static void logEventRateGame(Name location);
    static void logEventOpenMoreGames();
    static void logEventShareWithFriends();
    // The code that detection passes has been checked to be two lower-case letters.
    static void logEventDetectCountry(Name countryCode);
    static void logEventLogin(Name provider);
};
