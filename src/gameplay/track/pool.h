// Components that are handed out and taken back instead of being made and destroyed. Idle ones are inactive.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/scene/node.h"

template <class T>
class Pool {
public:
    /// Makes `count` idle items under the container; more are made there whenever the pool runs dry.
    void fill(Node& container, std::function<T&(Node& parent)> prefab, int count) {
        container_ = &container;
        prefab_ = std::move(prefab);
        for (int i = 0; i < count; ++i) give(make());
    }

    bool isFilled() const { return container_ != nullptr; }
    bool holds(const T& item) const { return std::ranges::find(idle_, &item) != idle_.end(); }

    T& take() {
        if (idle_.empty()) return make();
        T& item = *idle_.back();
        idle_.pop_back();
        item.node().setActive(true);
        return item;
    }

    /// Puts the item back under the container. One that is idle already stays as it is.
    void give(T& item) {
        if (holds(item)) return;
        item.node().setActive(false);
        if (item.node().parent() != container_) item.node().setParent(*container_);
        idle_.push_back(&item);
    }

private:
    T& make() { return instantiate(prefab_, *container_); }

    Node* container_ = nullptr;
    std::function<T&(Node&)> prefab_;
    std::vector<T*> idle_;
};
