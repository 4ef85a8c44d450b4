// The stores' walk with magic boxes opened among its steps, their prizes granted as the shop's box grants them.
#include "engine/scene/scenes.h"
#include "engine/ui/build.h"
#include "online/store_walk.h"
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

constexpr Weights BOXES = network({.run = 6, .spend = 6, .boxes = 8, .buy = 2, .choose = 2, .openBox = 12});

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
    walkEverySeed(BOXES);
}

TEST_F(StoreModel, MagicBoxesOpenedOnTheWireCountOnce) {
    openMagicBox = openOne;
    gemsShown = gemLabelDisagrees;
    walkEverySeed(BOXES_ON_THE_WIRE, true);
}
