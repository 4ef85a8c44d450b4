/*
 * Finds which colliders began or ceased to touch in a step and tells their listeners. A step first
 * records how each enabled collider moved, then examines the pairs and collects news, and only
 * then calls listeners, in order of time. Listeners may therefore switch colliders on or off
 * without upsetting the search. The set of touching pairs lasts from step to step and decides
 * whether a pair can enter or exit.
 */
#include "engine/physics/contacts.h"

#include <algorithm>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace {

constexpr float LONGEST_SWEEP = 4;  // units in a frame

// The older stands earlier in `enabled`. Erasing keeps that order, so two colliders form the same
// Pair in every step and can be found by comparison.
struct Pair {
    Collider* older;
    Collider* newer;

    bool operator==(const Pair&) const = default;
    bool holds(const Collider& collider) const { return older == &collider || newer == &collider; }
};

struct Swept {
    Volume shape;
    Vec3 travel;
    Vec3 reach;  // half the size of an upright box around the shape and its way
    bool jumped;
};

struct News {
    float time;
    size_t order;
    Pair pair;
    void (TriggerListener::*call)(Collider&);
    bool isStale = false;
};

std::vector<Collider*> enabled;
std::vector<Pair> touching;
std::vector<Swept> swept;
std::vector<News> news;

Swept sweptFrom(std::optional<Vec3> lastCentre, const Volume& shape) {
    const bool jumped = !lastCentre || glm::distance(*lastCentre, shape.centre) > LONGEST_SWEEP;
    const Vec3 travel = jumped ? Vec3(0) : shape.centre - *lastCentre;
    // The box is centred on the end of the way, so it needs the whole travel on each side: half
    // size 1 and travel 3 reach 4, just back to the start.
    Vec3 reach = glm::abs(travel);
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(shape.axes[axis]) * shape.halfSize[axis];
    return {shape, travel, reach, jumped};
}

bool isNear(const Swept& a, const Swept& b) {
    return glm::all(glm::lessThanEqual(glm::abs(a.shape.centre - b.shape.centre), a.reach + b.reach));
}

void examine(Pair pair, const Swept& a, const Swept& b) {
    const bool touched = std::ranges::find(touching, pair) != touching.end();
    const bool near = isNear(a, b);
    if (!touched) {
        // Seen from b, only a moves. After a jump of either, the travel is zero and only an
        // overlap at the new places counts.
        const Vec3 travel = a.jumped || b.jumped ? Vec3(0) : a.travel - b.travel;
        const auto time = near ? sweep(a.shape, travel, b.shape) : std::nullopt;
        if (!time) return;
        touching.push_back(pair);
        news.push_back({*time, news.size(), pair, &TriggerListener::onTriggerEnter});
    }
    // No return before this on entering: one that flies right through enters, say, at 0.25 and
    // exits at 1 in the same step.
    if (near && overlaps(a.shape, b.shape)) return;
    std::erase(touching, pair);
    news.push_back({1, news.size(), pair, &TriggerListener::onTriggerExit});
}

// Both sides hear of a contact even if the first switches itself off on hearing.
void tell(Collider& own, Collider& other, void (TriggerListener::*call)(Collider&)) {
    const auto& components = own.node().components();
    for (size_t i = 0; i < components.size(); ++i) {
        auto* listener = dynamic_cast<TriggerListener*>(components[i].get());
        if (listener && components[i]->isLive()) (listener->*call)(other);
    }
}

}  // namespace

void Contacts::add(Collider& collider) {
    enabled.push_back(&collider);
}

void Contacts::remove(Collider& collider) {
    std::erase(enabled, &collider);
    std::erase_if(touching, [&](Pair pair) { return pair.holds(collider); });
    // Marked, not erased, because a listener may cause this while step() is walking through the
    // news.
    for (News& item : news) item.isStale |= item.pair.holds(collider);
}

std::span<Collider* const> Contacts::colliders() {
    return enabled;
}

void Contacts::step() {
    const auto wants = [](const Collider& own, const Collider& other) {
        return own.isHeard_ && (own.hearsOnly.empty() || other.hasTag(own.hearsOnly));
    };
    swept.clear();
    for (Collider* collider : enabled) {
        swept.push_back(sweptFrom(collider->lastCentre_, collider->shape()));
        collider->lastCentre_ = swept.back().shape.centre;
    }
    // Marks a touch with anything, a cheap filter for the pairs below; examine() looks up the pair
    // itself.
    for (Collider* collider : enabled) collider->isTouching_ = false;
    for (const Pair& pair : touching) pair.older->isTouching_ = pair.newer->isTouching_ = true;
    for (size_t i = 0; i < enabled.size(); ++i) {
        for (size_t j = i + 1; j < enabled.size(); ++j) {
            const Collider& a = *enabled[i];
            const Collider& b = *enabled[j];
            // Two that are apart, and did not touch, have nothing to tell.
            if (!(a.isTouching_ && b.isTouching_) && !isNear(swept[i], swept[j])) continue;
            // One side's wish is enough, and then both sides are told.
            if (wants(a, b) || wants(b, a)) examine({enabled[i], enabled[j]}, swept[i], swept[j]);
        }
    }

    // The order of discovery breaks ties, so a pair that enters at 1 still does so before it exits
    // at 1.
    std::ranges::sort(news, {}, [](const News& item) { return std::pair(item.time, item.order); });
    for (const News& item : news) {
        if (item.isStale) continue;
        tell(*item.pair.older, *item.pair.newer, item.call);
        tell(*item.pair.newer, *item.pair.older, item.call);
    }
    news.clear();
}
