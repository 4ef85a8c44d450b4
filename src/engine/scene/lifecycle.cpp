/*
 * Drives components from creation to freeing. Admitted ones wait in `unborn` until a wake calls
 * `refresh`, which compares the state a component should have with the one it has and makes the
 * callbacks. Enabling lists it for `onStart` and for the steps it overrides, and `run` settles
 * what waits before it calls a step. Destruction makes its callbacks at once but only queues the
 * memory for `freeDestroyed`, which must therefore not run during a walk or a step.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>
#include <array>

#include "engine/scene/node.h"
#include "engine/scene/scenes.h"

namespace {

// The constructor of `Component` takes no node, so `prepareFor` must name it before the
// construction.
Node* nodeOfNextComponent = nullptr;
uint64_t nextSerial = 0;
int buildDepth = 0;

std::vector<Ref<Component>> unborn;
std::vector<Ref<Component>> unstarted;
std::array<std::vector<Ref<Component>>, Lifecycle::STEP_COUNT> stepped;
std::vector<Component*> destroyedComponents;
std::vector<Node*> destroyedNodes;

// Callbacks change the tree while it is walked, so a walk first lists its components here. Nested walks stack up.
std::vector<Component*> visits;

// Goes by index, because a nested walk may grow the vector and move it. That walk cuts it back to
// its own start, so the outer entries stay.
template <class Visit>
void visitFrom(size_t first, Visit visit) {
    for (size_t i = first, end = visits.size(); i < end; ++i) visit(*visits[i]);
    visits.resize(first);
}

}  // namespace

Lifecycle::Building::Building() : firstSerial_(nextSerial) {
    ++buildDepth;
}

Lifecycle::Building::~Building() {
    // Only the outermost wakes anything. The depth is 0 by then, so what the callbacks activate is
    // refreshed at once.
    if (--buildDepth == 0) wakeFrom(firstSerial_);
}

void Lifecycle::prepareFor(Node& node) {
    nodeOfNextComponent = &node;
}

void Lifecycle::introduce(Component& component) {
    component.node_ = nodeOfNextComponent;
    component.serial_ = nextSerial++;
}

void Lifecycle::admit(Component& component) {
    unborn.push_back(component);
}

void Lifecycle::wakeFrom(uint64_t firstSerial) {
    const size_t first = visits.size();
    // Entries leave the list before the first callback, which may admit more. If the building
    // began at serial 7, component 5 stays for `settle` while 7 and 8 wake.
    std::erase_if(unborn, [&](const Ref<Component>& component) {
        if (component && component->serial_ < firstSerial) return false;
        if (component) visits.push_back(component.get());
        return true;
    });
    visitFrom(first, refresh);
}

void Lifecycle::collect(const Node& node, bool onlyActive) {
    for (const auto& component : node.components_) visits.push_back(component.get());
    for (const Node* child : node.children_) {
        if (!onlyActive || child->activeSelf_) collect(*child, onlyActive);
    }
}

void Lifecycle::onActivityChanged(Node& node) {
    const size_t first = visits.size();
    collect(node, true);
    // Callbacks come in the order of building, not of the tree.
    std::sort(visits.begin() + ptrdiff_t(first), visits.end(),
              [](const Component* a, const Component* b) { return a->serial_ < b->serial_; });
    if (!node.active_) {
        for (size_t i = first; i < visits.size(); ++i) visits[i]->stopRoutines();
    }
    visitFrom(first, [](Component& component) {
        if (component.created_ || buildDepth == 0) {
            refresh(component);
        } else {
            admit(component);
        }
    });
}

void Lifecycle::refresh(Component& component) {
    const auto isPresent = [&] { return component.node_->active_ && !component.doomed_; };
    if (!component.created_) {
        if (!isPresent()) return;
        component.created_ = true;
        component.onCreate();
    }
    // Presence is asked again, because `onCreate` may have deactivated or destroyed the component.
    // A disabled one is created but not enabled.
    const bool live = isPresent() && component.enabled_;
    if (live == component.live_) return;
    component.live_ = live;
    component.node_->touchTree();
    if (live) {
        enlist(component);
        component.onEnable();
    } else {
        component.onDisable();
    }
}

void Lifecycle::enlist(Component& component) {
    if (!component.started_) unstarted.push_back(component);
    for (int step = 0; step < STEP_COUNT; ++step) {
        // With steps 110 and enlisted 010 in binary, only the `LATE_UPDATE` list takes it. So a
        // component disabled and enabled again before `run` drops it is not called twice a frame.
        if (component.steps_ & ~component.enlisted_ & 1 << step) stepped[step].push_back(component);
    }
    component.enlisted_ = component.steps_;
}

void Lifecycle::settle() {
    while (!unborn.empty() || !unstarted.empty()) {
        wakeFrom(0);
        for (size_t i = 0; i < unstarted.size(); ++i) {
            Component* component = unstarted[i].get();
            // A component enabled twice before its start is listed twice. One that is not live is
            // dropped here, and `enlist` lists it again once it is enabled.
            if (!component || !component->live_ || component->started_) continue;
            component->started_ = true;
            component->onStart();
        }
        unstarted.clear();
    }
}

void Lifecycle::run(Step step) {
    constexpr std::array CALLS{&Component::physicsUpdate, &Component::update, &Component::lateUpdate};
    settle();
    auto& components = stepped[step];
    for (size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        // What is enlisted during this loop is reached too, but waits for a later `settle` if it
        // has not started.
        if (component && component->live_ && component->started_) (component->*CALLS[step])();
    }
    std::erase_if(components, [step](const Ref<Component>& component) {
        // With the bit left set, `enlist` would take it for listed and the step would not reach it
        // again.
        if (component && !component->live_) component->enlisted_ &= uint8_t(~(1 << step));
        return !component || !component->live_;
    });
}

void Lifecycle::notifyApplicationPause(bool paused) {
    const size_t first = visits.size();
    collect(scenes::persistent(), true);
    collect(scenes::root(), true);
    visitFrom(first, [paused](Component& component) {
        if (component.live_) component.onApplicationPause(paused);
    });
}

void Lifecycle::destroy(Component& component) {
    if (std::exchange(component.doomed_, true)) return;
    component.stopRoutines();
    refresh(component);
    if (component.created_) component.onDestroy();
    component.endLife();
    destroyedComponents.push_back(&component);
}

void Lifecycle::destroy(Node& node) {
    if (node.doomed_ || node.isDestroyed()) return;
    node.doomed_ = true;
    node.activeSelf_ = false;
    node.touchTree();
    node.refreshActivity();

    const size_t first = visits.size();
    // Inactive children are included, since those once created are still due their `onDestroy`.
    collect(node, false);
    visitFrom(first, [](Component& component) {
        if (std::exchange(component.doomed_, true)) return;
        refresh(component);  // still live if this destruction began in the midst of a deactivation
        if (component.created_) component.onDestroy();
    });

    const auto endLives = [](const auto& self, Node& ended) -> void {
        for (const auto& component : ended.components_) component->endLife();
        for (Node* child : ended.children_) self(self, *child);
        ended.doomed_ = true;
        ended.endLife();
    };
    endLives(endLives, node);
    // Only the top node is queued. Those under it are marked doomed, so destroying one later does
    // nothing.
    destroyedNodes.push_back(&node);
}

void Lifecycle::freeDestroyed() {
    // Destructors may destroy more, so this repeats until both lists are empty. Components go
    // first, because each is reached through its node.
    while (!destroyedComponents.empty() || !destroyedNodes.empty()) {
        for (Component* component : std::exchange(destroyedComponents, {})) {
            auto& siblings = component->node_->components_;
            const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
            // Keeps the component alive to the end of the pass, since its node is still read
            // through it below.
            const auto owned = std::move(*place);
            siblings.erase(place);
            component->node_->touchTree();
        }
        // All are cut loose before any is freed, because one may lie under another.
        const std::vector<Node*> nodes = std::exchange(destroyedNodes, {});
        for (Node* node : nodes) node->detach();
        for (Node* node : nodes) delete node;
    }
}
