// The base of components that the renderer finds by itself while they are enabled.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

template <class T>
class Roster : public Component {
public:
    ~Roster() override { std::erase(members(), self_); }

    /// In the order in which they were enabled.
    static std::span<T* const> enabled() { return members(); }

    void onEnable() override {
        self_ = static_cast<T*>(this);
        members().push_back(self_);
    }
    void onDisable() override { std::erase(members(), self_); }

private:
    // Never freed: the scene may be taken down after it would have gone.
    static std::vector<T*>& members() {
        static auto* list = new std::vector<T*>;
        return *list;
    }

    T* self_ = nullptr;
};
