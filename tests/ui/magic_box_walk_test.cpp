// The stores' walk with magic boxes opened among its steps, their prizes granted as the shop's box grants them.
#include "online/store_walk.h"
#include "ui/rewards/magic_box_reward.h"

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
    walkEverySeed(BOXES);
}

TEST_F(StoreModel, MagicBoxesOpenedOnTheWireCountOnce) {
    openMagicBox = openOne;
    walkEverySeed(BOXES_ON_THE_WIRE, true);
}
