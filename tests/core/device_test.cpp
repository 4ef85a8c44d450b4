/*
 * Checks how the canvas size follows the screen's shape and how processors are sorted into
 * performance tiers.
 */
#include "core/device.h"

#include <gtest/gtest.h>

#include "engine/render/screen.h"

namespace {

TEST(DeviceFacts, GrowTheCanvasToTheScreen) {
    screen::setSize({1080, 2340});
    // The smaller scale against 720 x 1280 wins: 1080 / 720 = 1.5 is below 2340 / 1280, so the
    // height becomes 2340 / 1.5 = 1560.
    EXPECT_FLOAT_EQ(Device::expandedWidth(), 720);
    EXPECT_FLOAT_EQ(Device::expandedHeight(), 1560);
    screen::setSize({1536, 2048});
    // Here the height decides: 2048 / 1280 = 1.6, and 1536 / 1.6 = 960.
    EXPECT_FLOAT_EQ(Device::expandedWidth(), 960);
    EXPECT_FLOAT_EQ(Device::expandedHeight(), 1280);
}

TEST(DeviceFacts, RankTheProcessor) {
    using enum DevicePerformance;
    // Cores and clock both count: two cores at 2400 rank below eight at 1800.
    const std::tuple<int, int, DevicePerformance> cases[] = {
        {8, 2200, XHigh}, {8, 1800, High},   {4, 1701, High}, {4, 1600, Medium},
        {4, 1300, Low},   {2, 2400, Medium}, {2, 2000, Low},
    };
    for (const auto& [processors, megahertz, tier] : cases) {
        EXPECT_EQ(Device::getDevicePerformance(processors, megahertz), tier) << processors << " x " << megahertz;
    }
}

}  // namespace
