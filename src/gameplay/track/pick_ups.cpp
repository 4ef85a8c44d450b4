/*
 * Announces what the player touched and hands the item back to its pool. Besides the idle items in
 * the pool, the pooler lists those it has made, so that it can also call back the ones still out
 * on the track.
 */
#include "gameplay/track/pick_ups.h"

#include "core/events.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "gameplay/track/triggers.h"

void IngameFloatingItem::fadeIn() {
    for (SpriteRenderer* part : {sprite, halo}) {
        // Completing the old fade restores the full alpha, which from() takes as the new fade's
        // end; otherwise an interrupted item would stay dim.
        tween::kill(*part, Complete::Yes);
        tween::fade(part, 0, 0.5f).from().delay(0.2f).ease(Ease::Linear);
    }
}

void IngameFloatingItem::recycle() {
    if (itemType == ItemType::Gem) EventManager::TriggerEvent(GameEvent::COLLECT_GEM);
    returnToPool();
}

void IngameFloatingItem::returnToPool() {
    pooler->returnObjectToPool(*this);
}

void IngameFloatingItem::onTriggerEnter(Collider& other) {
    if (!isPlayerInRun(other)) return;
    EventManager::TriggerEvent(itemType == ItemType::Gem ? GameEvent::COLLECT_GEM : GameEvent::COLLECT_STAR);
    returnToPool();
}

void IngameObjectPooler::init() {
    // The pool keeps this function for when it runs dry, so items made later also get their pooler
    // and a place in the list.
    const auto make = [this](Node& parent) -> IngameFloatingItem& {
        IngameFloatingItem& item = prefab(parent);
        item.pooler = this;
        allObjects_.emplace_back(item);
        return item;
    };
    pooledObjects_.fill(node(), make, poolSize);
}

void IngameObjectPooler::returnAllObjectsToPool() {
    // Items that are idle already pass through here unharmed, as Pool::give ignores them.
    for (const auto& item : allObjects_) {
        if (item) returnObjectToPool(*item);
    }
}
