// List helpers. The random ones draw from the game's own generator, so a seed replays them.
#pragma once

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/scene/rng.h"

class CollectionX {
public:
    template <class T>
    static void addUnique(std::vector<T>& list, const std::type_identity_t<T>& element) {
        if (std::ranges::find(list, element) == list.end()) list.push_back(element);
    }

    template <class T>
    static void addAllUnique(std::vector<T>& list, const std::vector<T>& listAdd) {
        for (const T& element : listAdd) addUnique(list, element);
    }

    // The list must not be empty.
    static auto& sampleOne(auto& list) { return list[rng::range(0, int(std::size(list)))]; }

    static void shuffle(auto& list) {
        const int count = int(std::size(list));
        for (int i = 0; i < count; ++i) std::swap(list[i], list[rng::range(i, count)]);
    }

    // Both ends are included; an end of -1 means the last element.
    template <class T>
    static std::vector<T> slice(const std::vector<T>& list, int start, int end = -1) {
        const int last = int(list.size()) - 1;
        start = std::max(start, 0);
        end = end == -1 ? last : std::min(end, last);
        if (start > end) return {};
        return {list.begin() + start, list.begin() + end + 1};
    }

    template <class T>
    static std::vector<T> filter(const std::vector<T>& list, auto predicate) {
        std::vector<T> kept;
        std::ranges::copy_if(list, std::back_inserter(kept), predicate);
        return kept;
    }

    static void addOrReplace(auto& map, const auto& key, auto value) { map.insert_or_assign(key, std::move(value)); }
};
