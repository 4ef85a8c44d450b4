/*
 * Drives the ad services through simulated time and checks what comes back through callbacks,
 * ready flags, the game clock and recorded analytics. The tests about showing or loading ads first
 * call launch, which creates the manager in the persistent scene, and then advance with run, so
 * the durations passed to it are the real subject of many checks. Configuration switches such as
 * "ads.fill" and "editor" are flipped in mid-test to change how the next load or show behaves. The
 * daily caps need no manager and work from preferences and the calendar alone.
 */
#include "engine/audio/audio_source.h"
#include "engine/io/input.h"
#include "engine/io/prefs.h"
#include "engine/scene/calendar.h"
#include "engine/scene/frame.h"
#include "platform/config.h"
#include "platform/hosted_services.h"
#include "services/ad_banner.h"
#include "services/ad_helper.h"
#include "services/ad_limiter.h"
#include "services/ad_manager.h"
#include "services/admob_adapter.h"
#include "services/recorded_events.h"
#include "state/client_user.h"
#include "support/stage.h"

namespace {

class Ads : public Stage {
public:
    // Session 2 is the default because a first session loads nothing until manualInitAd is called.
    // The count is stored before the manager exists, so the manager finds it from the start.
    static void launch(int session = 2) {
        prefs::setInt("num_sessions", session);
        hostedServices::checkDependencies();
        AdmobAdapter::StartupInit();
        AdManager::initInstance(scenes::persistent().addChild("Ads").add<AdManager>());
    }

    static void pressBack() {
        input::reportKey(Key::Back);
        // The half second lets the key take effect, so callers can check the outcome at once. It
        // also counts towards the durations they measure afterwards.
        run(0.5f);
    }

    void watch() {
        // A failed ASSERT leaves this function but not the test that called it, which then goes on
        // without an ad on screen.
        ASSERT_TRUE(runUntil(AdManager::isRewardedAdReady));
        AdManager::showRewardedVideo([this](bool earned) { rewards.push_back(earned); });
    }

    // One entry for each answer of a rewarded ad, in order, so that the length also shows a
    // callback that ran twice or not at all.
    std::vector<bool> rewards;
};

}  // namespace

TEST_F(Ads, TheFirstSessionWaitsForTheHomeScreenAndStaysQuiet) {
    launch(1);
    run(100);
    EXPECT_TRUE(recordedEvents().empty());
    AdManager::manualInitAd();
    run(1.2f);
    EXPECT_TRUE(AdManager::isRewardedAdReady());
    EXPECT_TRUE(AdHelper::checkFirstSessionForNoAds());
    // The quiet period still holds 1.2 s after manualInitAd and is over by 20.2 s, although the
    // session had already lasted 100 s before that call.
    run(19);
    EXPECT_FALSE(AdHelper::checkFirstSessionForNoAds());
}

TEST_F(Ads, ARewardedAdAnswersOnceWhileTheGameStandsStill) {
    launch();
    auto& sound = root().add<AudioSource>("level_up");
    watch();
    sound.play();
    const double shownAt = frame::time();
    // A request made while a card is already up is dropped; an answer to it of either kind would
    // fail the test.
    AdManager::showRewardedVideo([](bool) { ADD_FAILURE(); });
    // Closing at 4.9 s is just too early to earn the reward, while the second ad below has earned
    // it by 5.05 s.
    run(4.9f);
    EXPECT_EQ(frame::time(), shownAt);
    EXPECT_EQ(sound.time(), 0);
    pressBack();
    EXPECT_EQ(rewards, std::vector{false});
    EXPECT_EQ(frame::timeScale(), 1);
    EXPECT_GT(sound.time(), 0);

    // The game is already held when this ad opens. Closing the ad must release its own hold and
    // leave this one, so the time scale ends at 0 rather than 1.
    frame::Stillness paused{"the run under the ad is paused"};
    paused.hold();
    watch();
    run(5.05f);
    pressBack();  // while it fades out
    run(6);
    // The outer parentheses keep the macro from splitting the braced list at its comma. Two
    // entries after the extra 6 s mean that pressing Back during the fade brought no second
    // answer.
    EXPECT_EQ(rewards, (std::vector{false, true}));
    EXPECT_EQ(frame::timeScale(), 0);
    EXPECT_TRUE(AdManager::isRewardedAdReady());
}

TEST_F(Ads, InterstitialsLoadByThemselvesAndNeverLeaveTheCallerWaiting) {
    int finished = 0;
    const auto show = [&] { AdManager::showInterstitialAd([&] { ++finished; }); };
    launch();
    run(33.8f);
    // With no ad to show yet, the callback has to run inside the call itself, since no frame
    // passes before the check.
    show();
    EXPECT_EQ(finished, 1);

    run(0.5f);
    watch();
    show();  // fails beneath the rewarded card
    runFrames(2);
    EXPECT_EQ(finished, 2);
    pressBack();

    show();
    // An interstitial stays up until it is closed: 20 s bring no answer, and Back then brings
    // exactly one.
    run(20);
    EXPECT_EQ(finished, 2);
    pressBack();
    EXPECT_EQ(finished, 3);
    // With the half second inside pressBack, the next interstitial is still missing 31.5 s after
    // Back and is there after 33 s.
    run(31);
    EXPECT_FALSE(AdManager::isInterstitialAdReady());
    run(1.5f);
    EXPECT_TRUE(AdManager::isInterstitialAdReady());
}

TEST_F(Ads, AFormatThatFailsToLoadIsGivenUpAndTheOthersGoOn) {
    config::set("ads.fill", false);
    launch();
    run(4);
    // Ads could be filled again from here on, so a rewarded ad that stays unavailable shows that
    // the format was given up and not merely short of supply.
    config::set("ads.fill", true);
    AdManager::loadRewardedAd();
    AdManager::loadInterstitialAd("challenge");
    // This request arrives while "challenge" is still loading and is ignored, so its location is
    // absent from the events below.
    AdManager::loadInterstitialAd("while_loading");
    run(1);

    EXPECT_FALSE(AdManager::isRewardedAdReady());
    EXPECT_TRUE(AdManager::isInterstitialAdReady());
    // The first two events come from the failed load at the start. The later loadRewardedAd adds
    // none, and the interstitial goes on to load.
    EXPECT_EQ(recordedEvents(),
              (std::vector<std::string>{R"(load_rewarded_ad {"service":"Admob"})",
                                        R"(load_ad_failed {"service":"Admob","format":"Rewarded","error":"No fill"})",
                                        R"(load_interstitial_ad {"location":"challenge","service":"Admob"})"}));
}

TEST_F(Ads, BannersComeAndGoAndMembersSeeOnlyRewardedAds) {
    launch();
    AdBanner::showBanner();
    AdBanner::hideBanner();  // before it has loaded
    run(3);
    EXPECT_FALSE(AdmobAdapter::bannerLoaded());
    AdManager::loadAndShowBannerAd();
    run(0.2f);
    EXPECT_TRUE(AdManager::isBannerAdLoaded() && AdmobAdapter::bannerLoaded());
    AdManager::hideBanner();
    AdBanner::showBanner();
    run(0.2f);
    EXPECT_TRUE(AdmobAdapter::bannerLoaded());

    // A sticker makes the user a member. The banner on screen has to go, and the 40 s are longer
    // than the roughly 34 s after which a non-member gets an interstitial.
    ClientUser::main().stickerId = 1;
    AdBanner::showBanner();
    run(40);
    EXPECT_FALSE(AdmobAdapter::bannerLoaded());
    EXPECT_FALSE(AdManager::isInterstitialAdReady());
    EXPECT_TRUE(AdManager::isRewardedAdReady());
}

TEST_F(Ads, TheEditorSwitchSkipsEveryAd) {
    const auto ready = [] { return AdManager::isInterstitialAdReady() && AdManager::isRewardedAdReady(); };
    config::set("editor", true);
    launch();
    EXPECT_TRUE(ready()) << "before any ad has loaded";

    // Real ads stand ready behind the switch, so that the switch alone keeps them off the screen.
    config::set("editor", false);
    run(3.5f);
    AdManager::loadInterstitialAd("challenge");
    ASSERT_TRUE(runUntil(ready));
    config::set("editor", true);
    bool finished = false;
    AdManager::showInterstitialAd([&finished] { finished = true; });
    AdManager::showRewardedVideo([this](bool earned) { rewards.push_back(earned); });
    // Both callbacks have run before the calls return, and the skipped video counts as earned.
    EXPECT_TRUE(finished);
    EXPECT_EQ(rewards, std::vector{true});
    const double before = frame::time();
    run(1);
    EXPECT_GT(frame::time(), before);  // no ad card holds the game still
    // The trailing space ends the event's name, so that a longer name with the same beginning
    // would not match.
    const auto shown = [](const std::string& event) { return event.starts_with("show_ad "); };
    EXPECT_TRUE(std::ranges::none_of(recordedEvents(), shown));
}

TEST_F(Ads, DailyCapsRestartAtMidnightAndAClockSetBackEarnsNothing) {
    constexpr auto gems = AdLimiter::AdType::Gems;
    // The cap for gems is five: the check still passes before the fifth ad and fails after it,
    // while the other type keeps its own count.
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(AdLimiter::isLimited(gems));
        AdLimiter::countAd(gems);
    }
    EXPECT_TRUE(AdLimiter::isLimited(gems));
    EXPECT_FALSE(AdLimiter::isLimited(AdLimiter::AdType::Challenge));

    // One second past midnight is enough for a new day, so this ad is counted as 1 and not as 6.
    calendar::set(*calendar::parseLocal("2027-03-02T00:00:01"));
    AdLimiter::countAd(gems);
    EXPECT_EQ(AdLimiter::getCountedAds(gems), 1);

    calendar::set(*calendar::parseLocal("2027-02-28T12:00:00"));
    EXPECT_TRUE(AdLimiter::isLimited(gems));
    // With the clock behind the last counted day, the earlier date is stored together with a full
    // count. The date is year * 10000 + month * 100 + day, here 20270228, and the count stays at
    // 5, so going back opens no new allowance.
    AdLimiter::countAd(gems);
    EXPECT_EQ(prefs::getInt("counted_ad_dateGems"), 20270228);
    EXPECT_EQ(prefs::getInt("counted_adGems"), 5);
}
