// The shop, the VIP membership and the profile, by taps alone.
#include "play/at_home.h"

namespace {

// Played from PrePlay, by members and others alike: the long wait makes an ad due, and the fall
// gives it its occasion.
constexpr const char* FALL_WHEN_AN_AD_IS_DUE = "wait 60; bot on; until note 8 30; bot off";

class Shop : public AtHome {
public:
    // Quits first, so that the balance is in place when the game starts. Earlier purchases stay,
    // as only the gems are overwritten.
    void enterWith(int balance) {
        game.quit();
        game.setPref("gems", balance);
        launch();
        game.play("tap ButtonGroupShop; wait 0.5");
    }

    // Expects a launched game with the footer in reach, and leaves it waiting in PrePlay with the
    // world loaded.
    void start(const std::string& mode) {
        game.play("tap ButtonGroupMusic; wait 0.5; tap paper_comet_e/ButtonExpand; wait 1");
        game.play("tap {}/ButtonPlay; until gameState PrePlay 10; wait 3.5", mode);
    }

    // Searches the whole answer as text, so part of a picture's path is enough.
    bool worldShows(const std::string& words) {
        return game.play("pictures")["pictures"].dump().find(words) != std::string::npos;
    }
};

}  // namespace

TEST_F(Shop, SellsAPlanetOnceAndTheNextRunHasItInTheChosenWorld) {
    enterWith(40);
    // ButtonLeft declines the purchase, so the balance must stay at 40.
    game.play("tap Theme2/ButtonSelect; tap Planet3/ButtonPurchaseGem; wait 0.5; tap ButtonLeft; wait 0.6");
    EXPECT_EQ(gems(), 40);

    game.play("tap Planet3/ButtonPurchaseGem; wait 0.5");
    // Two taps on yes must charge once: 40 less 20 leaves 20, not 0.
    tapTwice("ButtonRight");
    EXPECT_EQ(gems(), 20);
    game.play("tap Planet3/ButtonCurrent; wait 0.5");
    EXPECT_TRUE(game.shows("already selected"));
    EXPECT_EQ(find("TextGem")["text"], "20");

    game.play("tap Planet1/ButtonSelect; tap Planet3/ButtonSelect");
    launch();
    EXPECT_EQ(gems(), 20);
    start("Normal");
    EXPECT_EQ(game.state()["scene"], "Theme2");
    EXPECT_TRUE(worldShows("planets/surface3"));
}

TEST_F(Shop, SellsARoadAndTheNextRushRunsOnIt) {
    enterWith(30);
    // Nothing selects the road after the purchase, so buying it must also make it the current one.
    game.play("tap Road6/ButtonPurchaseGem; wait 0.5; tap ButtonRight; wait 0.6");
    launch();
    game.play("tap ember_waltz_e/ButtonPlay; until scene Rush 10; wait 3.5");
    EXPECT_TRUE(worldShows("Road/platform06"));
}

TEST_F(Shop, ChecksTheBalanceAndTheOwnershipAgainAtYes) {
    enterWith(10);
    game.play("tap Planet3/ButtonPurchaseGem; wait 1");
    EXPECT_TRUE(game.shows("Not enough gems"));
    EXPECT_TRUE(game.shows("CatGem"));
    EXPECT_EQ(game.state()["popup"], nullptr);

    // The price of 10 is covered when the dialog opens, but a gem goes before yes. With 9 left,
    // nothing may be charged or owned.
    game.play("tap Road3/ButtonPurchaseGem; wait 0.5; change gems -1; tap ButtonRight; wait 1");
    EXPECT_EQ(gems(), 9);
    EXPECT_EQ(game.pref("owned_road3"), nullptr);

    // The planet becomes owned while its dialog is open, so yes must not charge for it again.
    game.play("change gems 1; tap Planet2/ButtonPurchaseGem; wait 0.5; change planet 2; tap ButtonRight; wait 1");
    EXPECT_EQ(gems(), 10);

    game.play("tap Road3/ButtonPurchaseGem; wait 0.5; tap ButtonRight; wait 1");
    EXPECT_EQ(gems(), 0);
    EXPECT_EQ(game.pref("current_road"), 3);

    // Membership costs 500: the dialog opens with exactly that, and 499 at yes is too little.
    game.play("change gems 500; tap ButtonPayGem; wait 0.5; change gems -1; tap ButtonRight; wait 1");
    EXPECT_EQ(gems(), 499);
    EXPECT_FALSE(game.shows("GroupVipStatus"));
}

TEST_F(Shop, UnlocksByAnAdOnlyWhenItIsWatchedToItsEnd) {
    enterWith(0);
    // The ad is closed early. The wait afterwards is as long as a full viewing, so a reward given
    // late would be noticed.
    game.play("tap Planet5/ButtonWatchAd; wait 2; tap ButtonCloseAd; wait 7");
    EXPECT_EQ(game.pref("owned_planet5"), nullptr);

    game.play("tap Planet5/ButtonWatchAd; wait 7");
    // Takes effect with the relaunch in enterWith, which also shows that the planet won by the ad
    // was kept.
    game.config["ads"]["fill"] = false;
    enterWith(0);
    EXPECT_TRUE(tryTap("Planet5/ButtonCurrent"));

    game.play("tap Road4/ButtonWatchAd; wait 0.5");
    EXPECT_EQ(game.state()["popup"], "CommonDialog");
    EXPECT_TRUE(game.shows("No ad is available"));
}

TEST_F(Shop, ShowsWhatChangedWhileItWasHiddenAndLeavesByTheBackKey) {
    enterWith(0);
    // The planet changes while the shop is hidden, so the rows must be brought up to date when it
    // is shown again.
    game.play("key back; wait 0.5; change planet 7; tap ButtonGroupShop; wait 0.5");
    EXPECT_TRUE(tryTap("Planet7/ButtonCurrent"));
    EXPECT_TRUE(tryTap("Planet1/ButtonSelect"));
}

TEST_F(Shop, VipEndsTheAdsAndOpensTheStickers) {
    game.setPref("current_theme", "Theme1");
    enterWith(1000);
    start("Normal");
    EXPECT_EQ(game.state()["ad"], "AdBanner");
    game.play("{}; until ad AdInterstitial 30", FALL_WHEN_AN_AD_IS_DUE);

    launch();
    game.play("tap ButtonAvatar; wait 0.5");
    EXPECT_TRUE(game.shows("3/13") && game.shows("5/5") && game.shows("ButtonLoginFB"));
    EXPECT_FALSE(game.shows("ButtonSticker"));
    game.play("tap ButtonShowVip; wait 1.2; tap ButtonPayGem; wait 0.5");
    tapTwice("ButtonRight");
    EXPECT_EQ(gems(), 500);
    EXPECT_TRUE(game.shows("GroupVipStatus") && game.shows("ImageSticker"));

    launch();
    // The popup stays open after a choice, so a second sticker can replace the first; the last one
    // tapped is kept.
    game.play("tap ButtonAvatar; wait 0.5; tap ButtonSticker; wait 0.5; tap StickerFire; wait 0.6");
    EXPECT_EQ(game.state()["popup"], "PopupVipSticker");
    game.play("tap StickerMoon; wait 0.6; key back; wait 0.6");
    EXPECT_EQ(game.pref("vip_sticker_id"), 5);
    start("Normal");
    EXPECT_EQ(game.state()["ad"], nullptr);
    // The same fall that brought an ad before now goes straight to the result.
    game.play("{}; until popup PopupResult 30", FALL_WHEN_AN_AD_IS_DUE);
}

TEST_F(Shop, AStickerIsNoWayIntoTheMembership) {
    game.setPref("vip_sticker_id", 1);
    launch();
    // The membership ends while the sticker popup is open, so the tap must not write a sticker and
    // thereby restore it.
    game.play("tap ButtonAvatar; wait 0.5; tap ButtonSticker; wait 0.5; change sticker 0; tap StickerSun; wait 0.1");
    EXPECT_EQ(game.pref("vip_sticker_id"), 0);
}
