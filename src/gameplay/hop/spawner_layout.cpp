// Lays the hop platforms, with their gates, stars and gems.
#include "engine/scene/node.h"
#include "engine/scene/rng.h"
#include "gameplay/hop/ball.h"
#include "gameplay/hop/hop_rules.h"
#include "gameplay/hop/platform_hop.h"
#include "gameplay/hop/spawner.h"
#include "gameplay/track/completion_gate.h"
#include "gameplay/track/pick_ups.h"

namespace {

constexpr float PICK_UP_SCALE = 6;

void showPickUp(IngameObjectPooler& pooler, const PlatformHop& block) {
    IngameFloatingItem& item = pooler.getPooledObject();
    // The platform's container becomes the parent, so the item travels with the platform and
    // unload can find it there later.
    item.node().setParent(*block.container);
    item.node().setScale(PICK_UP_SCALE);
    item.fadeIn();
}

// What was not collected, and a gate that stays when it is passed, must not come round again with the platform.
void unload(const PlatformHop& block) {
    // Looking for a single item is enough: placePickUp shows at most one, and both callers of
    // Spawn unload the platform first.
    if (auto* item = block.container->getInChildren<IngameFloatingItem>()) item->returnToPool();
    block.container->forEach<CompletionGate>([](CompletionGate& gate) { gate.node().setActive(false); });
}

}  // namespace

void Spawner::generate() {
    // All platforms are emptied before the first is laid, so the items are back in their pools by
    // the time Spawn asks for new ones.
    for (PlatformHop* block : blockList) unload(*block);
    for (PlatformHop* block : blockList) {
        block->node().setActive(true);
        block->anim->stop();
        Spawn(*block);
    }
}

void Spawner::HitByColector(std::string_view name) {
    PlatformHop& block = GetBlockByName(name);
    unload(block);
    Spawn(block);
}

PlatformHop& Spawner::GetBlockByName(std::string_view name) const {
    const auto found = std::ranges::find_if(blockList, [&](auto* block) { return block->node().name() == name; });
    // A name that matches nothing gives the first platform instead of an error, so the list must
    // not be empty.
    return found == blockList.end() ? *blockList.front() : **found;
}

void Spawner::Spawn(PlatformHop& block) {
    // Asked before layNext moves the laps on, so the band depends on the platform laid before this
    // one.
    const GameSetting::MinMax band = distanceBand(laps.lastLaid(), laps.endlessMode() > 0);
    const int platform = laps.layNext();

    const float offset = drawLateralOffset(band, platform, prevPosX_);
    prevPosX_ = offset;
    const bool forward = rng::range(0, 2) == 0;
    const int odds = movingOdds(platform, laps.lapBeingLaid());
    const bool isPastOpening = platform > GameSetting::TILE_TOTAL;
    const bool beginsLap = laps.beginsLap(platform);
    // Odds of zero or less rule out movement without drawing a number, and larger odds make it
    // rarer. The platform that begins a lap stays still and is placed at x 0 below.
    const bool isMoving = odds > 0 && rng::range(0, odds) == 0 && !beginsLap;

    // Depth is speed times travel time: at speed 10, a platform reached after 2.5 seconds lies at
    // z 25. A change to either factor must keep both in step with the ball.
    const auto z = static_cast<float>(Ball::GetBalLSpeed() * hopTravelTime(beats_, platform));
    block.node().setPosition({beginsLap ? 0 : offset, blockPosition.y, z}).cutMotion();  // from behind the ball
    block.enablePerfectPoint();
    if (platform != laps.firstLaid()) {  // the ball has had what that one carried
        if (beginsLap) placeCompletionGate(block);
        // The flag holds back gems alone. A star may still stand on an opening platform or on one
        // that begins a lap.
        placePickUp(block, isPastOpening && !beginsLap);
    }

    if (const GradientPack* pack = run->world().getCurrentSurfacePack()) {
        block.SetSkin(pack->hopSurface, false);
        block.SetEffectTexture(pack->hopSurface);
    }
    // Called for still platforms too, because a platform that comes round again may have been
    // moving on its last turn.
    block.Moving(isMoving, forward);
    block.FlyEffect();
    block.hideHitEffects();
    block.SetOrdering(false);
}

void Spawner::placeCompletionGate(PlatformHop& block) {
    CompletionGate& gate = run->world().getCompletionGate();
    gate.node().setParent(*block.container);
    gate.setTextLap(laps.lapOfLastGate());
    gate.doAppear();
}

void Spawner::placePickUp(PlatformHop& block, bool mayBeGem) {
    // The platform number wraps to a beat of the song: with 120 notes, platform 250 falls on beat
    // 10. The note count must not be zero. A star takes precedence over a gem.
    if (canShowStarOnPlatform(laps.lastLaid() % noteCount())) {
        showPickUp(*starPooler, block);
    } else if (mayBeGem && run->paysGems() && rng::range(0.0f, 100.0f) < run->gemChancePercent()) {
        showPickUp(*gemPooler, block);
    }
}

bool Spawner::canShowStarOnPlatform(int beat) const {
    // The beats come round again on later laps, but their stars do not.
    return laps.lapBeingLaid() <= 1 && run->hasStarAt(beat);
}

void Spawner::checkToSpeedUp() {
    if (laps.takeSpeedUpDue()) ball->UpSpeed();
}
