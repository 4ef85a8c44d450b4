// The stars and gems that float over the track, and their pools.
#pragma once

#include <functional>
#include <vector>

#include "engine/physics/collider.h"
#include "gameplay/track/pool.h"

class IngameObjectPooler;
class SpriteRenderer;

class IngameFloatingItem : public Component, public TriggerListener {
public:
    enum class ItemType { Star, Gem };

    ItemType itemType = ItemType::Star;
    SpriteRenderer* sprite = nullptr;  // always faces the camera
    SpriteRenderer* halo = nullptr;
    IngameObjectPooler* pooler = nullptr;  // set by the pooler that made it

    void fadeIn();
    /// Back to the pool; a gem counts as collected.
    void recycle();
    /// Back to the pool, uncounted.
    void returnToPool();
    void onTriggerEnter(Collider& other) override;
};

class IngameObjectPooler : public Component {
public:
    std::function<IngameFloatingItem&(Node& parent)> prefab;
    int poolSize = 5;

    void onCreate() override { init(); }
    void init();
    /// It may be given another parent until it returns.
    IngameFloatingItem& getPooledObject() { return pooledObjects_.take(); }
    void returnObjectToPool(IngameFloatingItem& item) { pooledObjects_.give(item); }
    void returnAllObjectsToPool();

private:
    Pool<IngameFloatingItem> pooledObjects_;
    std::vector<Ref<IngameFloatingItem>> allObjects_;
};

/// A pool of finished stars or gems, sized for a track one unit wide. An item's node belongs on the ground: what is
/// seen floats above it.
IngameObjectPooler& buildPickUpPooler(Node& parent, IngameFloatingItem::ItemType type);
