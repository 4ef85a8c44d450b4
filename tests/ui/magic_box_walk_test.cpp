// The stores' walk with magic boxes opened among its steps, their prizes granted as the shop's box grants them.
#include "engine/scene/scenes.h"
#include "engine/ui/build.h"
#include "online/store_walk.h"
#include "ui/home/ilv_songbook.h"
#include "ui/profile/ui_user_director.h"
#include "ui/rewards/magic_box_reward.h"
#include "ui/rewards/ui_gem_director.h"

namespace {

BoxPrize openOne(std::uint64_t roll) {
    MagicBoxHelper::updateToATTL(-1);
    const std::vector<MagicBoxReward> candidates = MagicBoxReward::candidates();
    const MagicBoxReward& reward = candidates[roll % candidates.size()];
    reward.grant();
    switch (reward.type) {
        case MagicBoxReward::Type::GEM: return {.gems = reward.number};
        case MagicBoxReward::Type::PLANET: return {.planet = reward.number};
        case MagicBoxReward::Type::ROAD: return {.road = reward.number};
    }
    return {};
}

// The gem label of the screen, built once in each life, as the player reads it.
std::string gemLabelDisagrees(std::int64_t gems) {
    static UiGemDirector* label = nullptr;
    if (!label) label = &instantiate(buildUiGemDirector, style::canvas(scenes::root(), "Canvas"), "Gems");
    const std::string& shown = label->textGem->text();
    const std::string owed = fmt::format("{}", gems);
    std::string digits;
    std::ranges::copy_if(shown, std::back_inserter(digits), [](char c) { return std::isdigit(c) || c == '-'; });
    return digits == owed ? "" : fmt::format("the gem label shows {}", shown);
}

// The experience that each level needs: 500 for the second, then 250 more for each step of the square.
std::int64_t xpOfLevel(std::int64_t level) {
    return level <= 1 ? 0 : 250 * (level - 1) * (level - 1) + 250;
}

// The home screen's badge, built once in each life: the level's number, and the ring filled by the way to the next.
std::string badgeDisagrees(std::int64_t xp) {
    static UiUserDirector* badge = nullptr;
    if (!badge) badge = &instantiate(buildUiUserDirector, style::canvas(scenes::root(), "Canvas"), "Badge", 88.0f);
    std::int64_t level = 1;
    while (xpOfLevel(level + 1) <= xp) ++level;
    const double way = double(xp - xpOfLevel(level)) / double(xpOfLevel(level + 1) - xpOfLevel(level));
    const std::string& shown = badge->textLevel->text();
    if (shown != fmt::format("{}", level) || std::abs(badge->levelFill->value() - way) > 0.01)
        return fmt::format("the badge shows level {} filled {:.3f}, not {} filled {:.3f}", shown,
                           badge->levelFill->value(), level, way);
    return "";
}

// The song list's rows of the walk's songs, built once in each life: how many modes the player has three stars in.
std::string rowDisagrees(const std::string& songId, const std::array<int, MODE_COUNT>& stars) {
    static std::map<std::string, ILvSongbook*> rows;
    ILvSongbook*& row = rows[songId];
    if (!row) {
        const std::vector<SongRef>& songs = SongData::listSong();
        const auto song = std::ranges::find_if(songs, [&](const SongRef& each) { return each->id == songId; });
        row = &instantiate(buildItemSongbook, style::canvas(scenes::root(), "Canvas"));
        row->setSong(*song, static_cast<int>(song - songs.begin()));
    }
    if (!row->groupUnlocked->node().isActiveSelf()) return "";  // a locked row shows no stars
    const std::string owed = fmt::format("{}/7", std::ranges::count(stars, 3));
    const std::string& shown = row->textModeCount->text();
    return shown == owed ? "" : fmt::format("its row shows {} modes done, not {}", shown, owed);
}

constexpr Weights BOXES =
    network({.run = 6, .spend = 6, .boxes = 8, .buy = 2, .choose = 2, .record = 4, .openBox = 12});

constexpr Weights BOXES_ON_THE_WIRE{.run = 6,
                                    .spend = 5,
                                    .boxes = 6,
                                    .buy = 2,
                                    .choose = 2,
                                    .frames = 8,
                                    .calm = 1,
                                    .kill = 3,
                                    .wire = 10,
                                    .settle = 6,
                                    .openBox = 10};

}  // namespace

TEST_F(StoreModel, MagicBoxesOpenedWhileAnswersAreLostCountOnce) {
    openMagicBox = openOne;
    gemsShown = gemLabelDisagrees;
    levelShown = badgeDisagrees;
    songShown = rowDisagrees;
    walkEverySeed(BOXES);
}

TEST_F(StoreModel, MagicBoxesOpenedOnTheWireCountOnce) {
    openMagicBox = openOne;
    gemsShown = gemLabelDisagrees;
    levelShown = badgeDisagrees;
    songShown = rowDisagrees;
    walkEverySeed(BOXES_ON_THE_WIRE, true);
}
