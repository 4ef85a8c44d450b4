/*
 * Checks how changes to a player's belongings reach local state, listeners and the backend. Each
 * helper updates its own value and reports through the bound PlayerSync, which here writes every
 * call into one string, so the comparisons cover order and absence as well as content. Whether the
 * user is signed in decides which reports are made. The later tests cover membership, random
 * selections and avatar addresses.
 */
#include <set>

#include "core/events.h"
#include "engine/io/prefs.h"
#include "platform/config.h"
#include "state/client_user.h"
#include "state/game_progress.h"
#include "state/gem_helper.h"
#include "state/level_helper.h"
#include "state/magic_box_helper.h"
#include "state/planet_helper.h"
#include "state/player_sync.h"
#include "state/road_helper.h"
#include "state/theme_helper.h"
#include "state/vip_helper.h"
#include "support/stage.h"

namespace {

// The override names and the noted words differ on purpose: calls that send keep their full name,
// while those that record are noted by a short word such as "gems".
struct Backend : PlayerSync {
    void sendGems(int amount) override { note("sendGems", amount); }
    void sendXp(int amount) override { note("sendXp", amount); }
    void sendPurchasedPlanet(int id) override { note("sendPurchasedPlanet", id); }
    void sendPurchasedRoad(int id) override { note("sendPurchasedRoad", id); }
    // Just the score is noted, so the song, the mode and the stars of a sent record go unchecked
    // here.
    void sendSongRecord(const std::string&, GameMode, int score, int) override { note("sendSongRecord", score); }
    void recordGems(int amount) override { note("gems", amount); }
    void recordMagicBoxes(int amount) override { note("boxes", amount); }
    void recordVipSticker(int id) override { note("sticker", id); }
    void recordTheme(const std::string& id) override { note("theme", id); }
    void recordPurchasedTheme(const std::string& id) override { note("purchasedTheme", id); }
    void recordPlanet(int id) override { note("planet", id); }
    void recordRoad(int id) override { note("road", id); }

    void note(std::string_view what, const auto& value) { heard += fmt::format("{} {}; ", what, value); }

    std::string heard;
};

struct Player : Stage, EventListener<GemChangedEvent> {
    // The backend is a member and is complete before this body binds it.
    Player() {
        PlayerSync::bind(backend);
        EventRegister::StartEventListener<GemChangedEvent>(*this);
    }

    // Reads the balance back instead of taking it from the event, which shows that the new amount
    // is already stored when listeners are told.
    void OnEvent(GemChangedEvent) override { balancesShown.push_back(GemHelper::gems()); }

    // The order of these calls is the order of the entries expected in the tests below. Gems
    // change twice, once up through update and once down through updateToATTL, as the two are
    // reported differently.
    static void changeEverything() {
        GemHelper::update(30);
        GemHelper::updateToATTL(-10);
        MagicBoxHelper::updateToATTL(-1);
        LevelHelper::updateXp(600);
        VIPHelper::setVipSticker(2);
        ThemeHelper::setOwnedAndSetCurrent("Theme2");
        PlanetHelper::setOwnedAndSetCurrent(8);
        RoadHelper::setOwnedAndSetCurrent(3);
    }

    Backend backend;
    std::vector<int> balancesShown;
};

TEST_F(Player, SignedInHasEveryChangePassedOn) {
    prefs::setString("user_id", "u1");
    // The id is found under this old key and ends up under "user_providerUid", as checked below.
    prefs::setString("user_facebook_id", "77");  // an account from before there were several providers
    changeEverything();
    EXPECT_EQ(backend.heard,
              "sendGems 30; gems -10; boxes -1; sendXp 600; sticker 2; theme Theme2; purchasedTheme Theme2; "
              "planet 8; sendPurchasedPlanet 8; road 3; sendPurchasedRoad 3; ");
    // Listeners hear of both changes: 0 + 30 = 30, then 30 - 10 = 20.
    EXPECT_EQ(balancesShown, (std::vector{30, 20}));
    EXPECT_EQ(prefs::getString("user_providerUid"), "77");
    EXPECT_EQ(ClientUser::main().xp, 600);
}

TEST_F(Player, SignedOutHasOnlyItemsKeptForLater) {
    // A provider's id without a "user_id" does not make the user signed in.
    prefs::setString("user_providerUid", "77");
    changeEverything();
    // Compared with the signed-in case, the lowered gems, the boxes, the sticker and the current
    // theme are missing. Sent amounts and purchases are still reported, and so are the current
    // planet and road.
    EXPECT_EQ(backend.heard,
              "sendGems 30; sendXp 600; purchasedTheme Theme2; planet 8; sendPurchasedPlanet 8; road 3; "
              "sendPurchasedRoad 3; ");
}

TEST_F(Player, NeverEchoesTheBackendNorSendsAnEmptyChange) {
    GemHelper::update(0);
    LevelHelper::updateXp(-5);
    // Values set this way count as coming from the backend: listeners see the 9, but nothing is
    // sent back.
    GemHelper::setGemsToLocal(9);
    EXPECT_TRUE(GameProgress::updateLocalRecord("abc", GameMode::PlanetRush, 500, 2));
    // An equal score is no new record, even with more stars, so nothing is sent.
    GameProgress::setSongRecord("abc", GameMode::PlanetRush, 500, 3);
    EXPECT_EQ(backend.heard, "");
    EXPECT_EQ(balancesShown, std::vector{9});

    GameProgress::setSongRecord("abc", GameMode::PlanetRush, 501, 1);
    EXPECT_EQ(backend.heard, "sendSongRecord 501; ");
    // The stars belong to the best run: 501 points with one star replace the two stars earned with
    // 500.
    EXPECT_EQ(GameProgress::getSongStars("abc", GameMode::PlanetRush), 1);
}

TEST_F(Player, FindsMoreGemsAsSoonAsTheyAreAVipMember) {
    const GameModeInfo& heroic = *GameModeInfo::find(GameMode::Heroic);
    // Asks for the membership on each call, so a changed sticker shows without fetching the mode
    // again.
    const auto chance = [&heroic] { return heroic.gemRatePercentFor(ClientUser::main().isVipMember()); };
    VIPHelper::setVipStickerToLocal(0);
    EXPECT_EQ(chance(), 4);
    VIPHelper::setVipSticker(1);
    EXPECT_EQ(chance(), 6);
    // A higher sticker brings no further rise; any membership turns 4 percent into 6.
    VIPHelper::setVipSticker(5);
    EXPECT_EQ(chance(), 6);
    EXPECT_EQ(heroic.gemRatePercent, 4);  // the table itself stays as it is
}

TEST_F(Player, GetsOnlyUsableItemsFromARandomOrUnknownSelection) {
    PlanetHelper::changePlanetInLocal(PlanetHelper::RANDOM_PLANET_ID);
    PlanetHelper::setOwnedPlanetToLocal(102);
    RoadHelper::changeRoadInLocal(999);
    std::set<int> planets;
    std::set<std::string> roads;
    // A hundred draws from so few items make it practically certain that each one turns up, so the
    // sets can be compared exactly.
    for (int i = 0; i < 100; ++i) {
        planets.insert(PlanetHelper::getCurrentPlanetInfo().id);
        roads.insert(RoadHelper::getCurrentRoadFilePath());
    }
    // The random selection takes in planet 102 because it was marked as owned above; the
    // selection's own id never comes out as a planet.
    EXPECT_EQ(planets, (std::set{1, 4, 102}));
    EXPECT_EQ(roads, (std::set<std::string>{"platform01", "platform02"}));

    // A stored theme that does not exist falls back to the random one.
    prefs::setString("current_theme", "Theme9");
    ThemeHelper::initThemeId();
    EXPECT_EQ(ThemeHelper::themeId(), "ThemeRandom");
}

TEST_F(Player, HasAnAvatarAddressOnlyForAPlainId) {
    config::set("pictures.facebookUrl", "https://social.test");
    ClientUser user{.providerId = "FB", .providerUid = "77"};
    EXPECT_EQ(user.createNetworkAvatarData().url, "https://social.test/77/picture?type=large");
    EXPECT_EQ(user.createNetworkAvatarData().filename, "77_avatars.jpg");
    // Ids like these could leave the intended path or start a query or fragment. They must yield
    // neither an address nor a file name, and joining the two strings checks both at once.
    for (const char* id : {"../prefs.db", "..", "me?x=", "a#b", ""}) {
        user.providerUid = id;
        EXPECT_EQ(user.createNetworkAvatarData().url + user.createNetworkAvatarData().filename, "") << id;
    }
}

}  // namespace
