// What happens to all six platforms together: growing, shrinking, flashing and changing colour.
#include "core/game_setting.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "gameplay/hop/platform_hop.h"
#include "gameplay/hop/spawner.h"
#include "gameplay/track/platform_factory.h"

void Spawner::ChangeBlockSize(int perfectCount) {
    // The platforms are resized together, so the first one's width stands for all.
    const float width = blockList.front()->sq->scale().x;
    // The limits themselves are excluded: with a step of 0.25 and a minimum of 1, a width of 1.25
    // no longer shrinks. A count of zero changes nothing.
    if (perfectCount < 0 && width - GameSetting::TILE_DELTA_SIZE > GameSetting::TILE_MIN_SIZE) {
        startRoutine(resizeBlocks(-1));
    } else if (perfectCount > 0 && width + GameSetting::TILE_DELTA_SIZE < GameSetting::TILE_MAX_SIZE) {
        startRoutine(resizeBlocks(1));
    }
}

// The width changes by one unit a second.
Routine Spawner::resizeBlocks(float direction) {
    // Length changes in proportion to width: for 3 by 6 platforms, each unit of width brings two
    // of length. Height stays as it is.
    const Vec3 perUnit = direction * Vec3(1, 0, blockScale.z / blockScale.x);
    blockScaleCurrent += perUnit * GameSetting::TILE_DELTA_SIZE;
    for (float left = GameSetting::TILE_DELTA_SIZE; left > 0; left -= frame::STEP) {
        // The last step is cut to what is left, so a change of 0.05 in steps of 0.02 goes 0.02,
        // 0.02, 0.01 and does not overshoot.
        for (PlatformHop* block : blockList)
            block->sq->setScale(block->sq->scale() + perUnit * std::min(left, frame::STEP));
        co_await nextFrame();
    }
}

void Spawner::CenterPerfectEffect() const {
    for (PlatformHop* block : blockList) {
        if (block->node().isActive()) block->anim->playFadeInOut();
    }
}

void Spawner::SwitchBackGround(int /*current*/, int next) {
    if (const auto* packs = run->world().getSurfacePacks()) {
        // The routine keeps a pointer into the packs, so they must stay alive and in place until
        // the fade is over.
        startRoutine(crossFade(&packs->at(next).hopSurface));
    }
}

Routine Spawner::crossFade(const HopPlatformSurface* skin) {
    for (PlatformHop* block : blockList) block->SetSkin(*skin, true);
    for (float share = 0; share < 1;) {
        const float before = std::exchange(share, share + frame::delta() / GameSetting::SWITCH_COLOR_DURATION);
        // True in just one frame, when the share passes the middle, for example from 0.48 to 0.52.
        // Comparing both sides means a long frame cannot skip it.
        if (before <= 0.5f && share > 0.5f) {
            PlatformHop::updatedTextures = false;
            for (PlatformHop* block : blockList) block->SetEffectTexture(*skin);
        }
        // The share may end above 1, so it is clamped and the last call gets exactly 1.
        for (PlatformHop* block : blockList) block->SwitchColor(clamp01(share));
        co_await nextFrame();
    }
    for (PlatformHop* block : blockList) block->Reset();
}
