/*
 * Lays a field of ice floes ahead of the run and takes it away behind. Once a second a routine
 * first returns passed floes to their source lists and then, if the runner is near enough, lays
 * another band from those lists. A floe rises as it is placed and sinks when a platform touches
 * it. init must come before spawning or reset, because both nodes are read without a check.
 */
#include "worlds/ice/ice_field.h"

#include "engine/scene/node.h"
#include "engine/scene/rng.h"
#include "engine/tween/tween.h"
#include "gameplay/track/virtual_platform.h"

void Theme3Ice::recycle() {
    tween::kill(*meshTransform);
    isSinking = false;
    meshTransform->setLocalY(SUNKEN_HEIGHT);
    node().setLocalAngles({0, rng::range(0, 360), 0});
    tween::moveLocalY(*meshTransform, 0, 2).ease(Ease::OutBack);
    // The timer belongs to the floe and the rise to its mesh, so sink can stop the movement
    // without cancelling the showing.
    tween::after(*this, 0.1f, [this] { show(); }).unscaled();
}

void Theme3Ice::sink() {
    // Further platforms touching a sinking floe would otherwise restart its delay.
    if (std::exchange(isSinking, true)) return;
    tween::kill(*meshTransform);
    tween::moveLocalY(*meshTransform, SUNKEN_HEIGHT, 2).delay(1).ease(Ease::Linear).onComplete([this] {
        onSinkEnded();
    });
}

void Theme3Ice::show() {
    node().setActive(true);
}

void Theme3Ice::hide() {
    tween::kill(*this);  // it may be about to show
    node().setActive(false);
}

void Theme3Ice::onTriggerEnter(Collider& other) {
    if (other.hasTag(VirtualPlatform::TAG)) sink();
}

void Theme3IceFactory::init(Node& runner, Node& recyclePoint) {
    runner_ = &runner;
    recyclePoint_ = &recyclePoint;
    checkToRender();
}

void Theme3IceFactory::startSpawning() {
    stopSpawning();
    coroutineSpawning_ = startRoutine(spawnIces());
}

void Theme3IceFactory::reset() {
    // A band still being laid would go on taking floes while the lists are emptied and the start
    // is moved back.
    rendering_.stop();
    checkToHideIces(&Theme3IceFactory::resetFilter);
    renderedPosZ = START_Z;
    tween::after(*this, 0.5f, [this] { checkToRender(); }).unscaled();
}

Routine Theme3IceFactory::spawnIces() {
    for (;;) {
        checkToHideIces(&Theme3IceFactory::recycleFilter);
        checkToRender();
        co_await seconds(1);
    }
}

// One band at a time: two at once would fill the same stretch and leave the next one bare.
void Theme3IceFactory::checkToRender() {
    // If the range were 50 and the field reached z 60, the next band would wait until the runner
    // is at z 10.
    if (rendering_.isRunning() || renderedPosZ > runner_->position().z + renderRangeZ) return;
    rendering_ = startRoutine(renderAsync());
}

Routine Theme3IceFactory::renderAsync() {
    co_await makeIce(rng::range(1, 5), &largeIces, &activeLargeIces);
    co_await makeIce(rng::range(7, 11), &mediumIces, &activeMediumIces);
    co_await makeIce(rng::range(8, 12), &smallIces, &activeSmallIces);
    // The edge moves after all three sizes are laid, since calculatePosition measures the whole
    // band from it.
    renderedPosZ += renderRangeZ;
}

Routine Theme3IceFactory::makeIce(int count, Ices* sourceList, Ices* activeList) {
    // A band turns out thinner when its source list runs empty.
    for (int i = 0; i < count && !sourceList->empty(); ++i) {
        const auto chosen = sourceList->begin() + rng::range(0, int(sourceList->size()));
        // The reference is to the floe, not to a list slot, so it holds after the erase and across
        // the wait for the next frame.
        Theme3Ice& ice = *activeList->emplace_back(*chosen);
        sourceList->erase(chosen);
        ice.node().setLocalPosition(calculatePosition(ice.node().localPosition()));
        ice.recycle();
        co_await nextFrame();
    }
}

Vec3 Theme3IceFactory::calculatePosition(Vec3 pos) const {
    const float x = runner_->position().x + rng::range(-0.5f, 0.5f) * renderRangeX;
    return {x, pos.y, renderedPosZ + rng::unit() * renderRangeZ};
}

void Theme3IceFactory::checkToHideIces(Filter filter) {
    checkToHideList(activeLargeIces, largeIces, filter);
    checkToHideList(activeMediumIces, mediumIces, filter);
    checkToHideList(activeSmallIces, smallIces, filter);
}

void Theme3IceFactory::checkToHideList(Ices& activeList, Ices& sourceList, Filter filter) {
    // A floe changes lists within the test itself, so it is in one list or the other and cannot be
    // laid twice.
    std::erase_if(activeList, [&](Theme3Ice* ice) {
        if (!(this->*filter)(*ice)) return false;
        ice->hide();
        sourceList.push_back(ice);
        return true;
    });
}

bool Theme3IceFactory::recycleFilter(const Theme3Ice& ice) const {
    // The radius counts, so a floe goes when its far edge has passed: at z 10 with radius 3, once
    // the point is beyond 13.
    return ice.node().position().z + ice.coverRadius < recyclePoint_->position().z;
}
