// The daily reward and the magic box, by taps alone.
#include "play/at_home.h"

namespace {

constexpr const char* CONFIRM = "tap ButtonLeft; wait 0.6";

class DailyReward : public AtHome {
public:
    void openOn(const std::string& date) {
        game.date = date;
        launch();
        game.play("tap ButtonTreasure; wait 0.5");
    }

    // What the claim button pays on that day of March.
    int claimOn(int day) {
        openOn(fmt::format("2027-03-{:02}T12:00:00", day));
        const int before = gems();
        // The tap's result is ignored on purpose: where the button can't be tapped, the day simply
        // counts as paying 0.
        tryTap("ButtonClaim");
        return gems() - before;
    }

    DrivenGame::Json badge() { return find("TextCount", "ButtonTreasure")["text"]; }
};

class MagicBox : public AtHome {
public:
    MagicBox() { game.setPref("user_xp_lowBits", 900); }  // level 2

    // The pauses matter, as taps in quick succession count as one. The script ends on the third
    // tap, before the prize appears, so callers add their own wait.
    void tapOpen() { game.play("tap ButtonBox; wait 1.1; tap ButtonBox; wait 1.1; tap ButtonBox"); }
};

}  // namespace

TEST_F(DailyReward, GrowsForSixDaysStartsOverAfterAGapAndPaysNothingWhenTheClockIsSetBack) {
    // Day 7 follows six claims in a row and starts over at 5. Day 9 is skipped, so day 10 pays 5
    // rather than 15, and going back to day 9 after that pays 0.
    const std::pair<int, int> days[] = {{1, 5},  {2, 10}, {2, 0},  {3, 15}, {4, 20}, {5, 25},
                                        {6, 30}, {7, 5},  {8, 10}, {10, 5}, {9, 0}};
    for (const auto& [day, paid] : days) EXPECT_EQ(claimOn(day), paid) << "March " << day;
}

TEST_F(DailyReward, PaysEachShareOnceHoweverItIsPressed) {
    openOn("2027-03-01T12:00:00");
    const int start = gems();
    EXPECT_EQ(badge(), "2");
    tapTwice("ButtonToday");
    game.play(CONFIRM);
    game.play("tap ButtonToday");
    EXPECT_FALSE(tryTap("ButtonClaim"));
    EXPECT_EQ(badge(), "1");

    // An ad closed after 2 s pays nothing and leaves the second share open, so the full 7 s
    // viewing below can still earn it.
    game.play("tap ButtonDouble; wait 2; tap ButtonCloseAd; wait 7");
    EXPECT_EQ(gems(), start + 5);
    tapTwice("ButtonDouble");
    game.play("wait 7; {}", CONFIRM);
    EXPECT_EQ(gems(), start + 10);
    EXPECT_FALSE(game.shows("GroupCount"));

    openOn("2027-03-01T23:00:00");
    EXPECT_FALSE(tryTap("ButtonDouble") || tryTap("ButtonClaim"));

    // Ten minutes into the next day, doubling without claiming first pays both shares of day two
    // at once: 10 + 10 on top of the 10 already won makes 30.
    openOn("2027-03-02T00:10:00");
    game.play("tap ButtonDouble; wait 7; {}", CONFIRM);
    EXPECT_FALSE(tryTap("ButtonClaim"));
    EXPECT_EQ(gems(), start + 30);
}

TEST_F(DailyReward, GivesANewMemberOnlyTheShareThatIsLeft) {
    EXPECT_EQ(claimOn(1), 5);
    game.play("change sticker 1");
    // Membership brings the second share without an ad, but the first was already paid, so 5
    // remains rather than 10. The next day pays both shares, 20.
    EXPECT_EQ(claimOn(1), 5);
    EXPECT_EQ(claimOn(1), 0);
    EXPECT_EQ(claimOn(2), 20);
}

TEST_F(MagicBox, OpensInThreeSeparateTapsAndIsSpentOnlyWithItsPrize) {
    // Ids run from 1 to 11 and then from 100 to 103. Owning them all leaves gems as the prize,
    // which lets the reward's text be compared with the gems gained.
    for (int id = 1; id <= 103; id = id == 11 ? 100 : id + 1) {
        game.setPref(fmt::format("owned_planet{}", id), 1);
        game.setPref(fmt::format("owned_road{}", id), 1);
    }
    launch();
    const int start = gems();
    game.play("tap ButtonMagicBox; wait 0.5; tap ButtonBox; tap ButtonBox; tap ButtonBox; wait 1.1; tap ButtonBox");
    // The back key comes 1 s after the last tap, before a prize could appear at 1.2 s, so no box
    // is spent and the entry is still absent.
    game.play("wait 3; tap ButtonBox; wait 1; key back; wait 2");
    EXPECT_EQ(game.pref("magic_boxes"), nullptr);

    game.play("tap ButtonMagicBox; wait 0.5");
    tapOpen();
    game.play("wait 2; tap ButtonIconRewarded; wait 2");
    EXPECT_EQ(find("TextReward")["text"], std::to_string(gems() - start));
    EXPECT_EQ(game.pref("magic_boxes"), 0);
    game.play("tap OpenBox; wait 0.5");  // its prize still shown
    EXPECT_TRUE(game.shows("no magic boxes left"));
    game.play("tap ButtonLeft; wait 0.6");

    game.play("tap ButtonIconRewarded; wait 1.6; tap ButtonBox; wait 0.5");
    EXPECT_TRUE(game.shows("no magic boxes left"));
    game.play("tap ButtonRight; wait 1.5");  // to the challenge, which has no server here
    EXPECT_FALSE(game.shows("PopupMagicBox"));
    EXPECT_TRUE(game.shows("Couldn’t connect"));
}

TEST_F(MagicBox, ATapWhileItBurstsOpenNeitherLosesNorHastensItsPrize) {
    game.setPref("magic_boxes", 2);
    launch();
    game.play("tap ButtonMagicBox; wait 0.5");
    tapOpen();
    // The check falls 2.1 s after the third tap. Had the extra tap restarted the 1.2 s delay, the
    // prize would come at 2.3 s and be missed.
    game.play("wait 1.1; tap ButtonBox; wait 1");  // the prize appears 1.2 s after the last tap
    EXPECT_EQ(game.pref("magic_boxes"), 1);
    EXPECT_TRUE(game.shows("OpenBox") && game.shows("Boxes left: 1"));
    EXPECT_NE(find("TextReward")["text"], "");

    game.play("wait 1.5; tap OpenBox; wait 1.6");  // the prize has been shown for 2 s
    tapOpen();
    game.play("wait 3.4");
    EXPECT_EQ(game.pref("magic_boxes"), 0);
}

TEST_F(MagicBox, HandsOutWhatIsMissingAndTheOpenShopShowsIt) {
    game.setPref("magic_boxes", 12);
    launch();
    game.play("tap ButtonGroupShop; wait 0.5; tap ButtonMagicBox; wait 0.5");
    for (int box = 0; box < 12; ++box) {
        tapOpen();
        game.play("wait 3.4; tap ButtonIconRewarded; wait 1.6");
    }
    game.play("tap ButtonBack; wait 0.6");
    EXPECT_EQ(game.pref("magic_boxes"), 0);
    EXPECT_EQ(game.pref("current_planet"), nullptr);
    // Which of the two comes out is left open, so either one passes; the second is tried only when
    // the first can't be tapped.
    EXPECT_TRUE(tryTap("Planet8/ButtonSelect") || tryTap("Planet2/ButtonSelect"));
    EXPECT_TRUE(tryTap("Road3/ButtonSelect") || tryTap("Road4/ButtonSelect"));
}

TEST_F(MagicBox, IsFreeOnceADayInTheSongList) {
    launch();
    game.play("tap ItemMagicBox/ButtonWatchAd; wait 2; tap ButtonCloseAd; wait 7");
    EXPECT_EQ(game.pref("magic_boxes"), nullptr);

    launch();
    game.play("tap ItemMagicBox/ButtonWatchAd; wait 7; {}", CONFIRM);
    // The free box joins the one that a new player has without a stored entry, hence 2.
    EXPECT_EQ(find("TextCount", "ButtonMagicBox")["text"], "2");
    launch();
    EXPECT_FALSE(tryTap("ItemMagicBox/ButtonWatchAd"));

    game.date = "2027-03-02T08:00:00";
    launch();
    EXPECT_TRUE(tryTap("ItemMagicBox/ButtonWatchAd"));
}
