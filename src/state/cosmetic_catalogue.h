// What themes, planets and roads have in common: a list that opens with the random entry, a selection stored under
// "current_<kind>", and ownership stored under "owned_<kind><id>".
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/collection_x.h"
#include "core/prefs_x.h"
#include "engine/io/prefs.h"

template <class Info>
class CosmeticCatalogue {
public:
    using Id = decltype(Info::id);

    CosmeticCatalogue(std::string kind, Id defaultId, std::vector<Info> entries)
        : kind_(std::move(kind)), defaultId_(defaultId), selectedId_(defaultId), entries_(std::move(entries)) {}

    const std::vector<Info>& entries() const { return entries_; }
    bool has(const Id& id) const { return std::ranges::count(entries_, id, &Info::id) > 0; }

    // Makes the entry free and puts it right after the random one.
    void feature(const Id& id) {
        const auto entry = std::ranges::find(entries_.begin() + 1, entries_.end(), id, &Info::id);
        if (entry == entries_.end()) return;
        entry->price = 0;
        std::rotate(entries_.begin() + 1, entry, entry + 1);
    }

    bool isOwned(const Id& id) const { return PrefsX::getBool(ownershipKey(id)); }
    void setOwned(const Id& id) const { PrefsX::setBool(ownershipKey(id), true); }

    const Id& selectedId() const { return selectedId_; }
    bool hasStoredSelection() const { return prefs::hasKey(selectionKey()); }
    void selectWithoutStoring(const Id& id) { selectedId_ = id; }

    void loadSelection() {
        if constexpr (std::same_as<Id, int>) {
            selectedId_ = prefs::getInt(selectionKey(), defaultId_);
        } else {
            selectedId_ = prefs::getString(selectionKey(), defaultId_);
        }
    }

    void select(const Id& id) {
        selectedId_ = id;
        if constexpr (std::same_as<Id, int>) {
            prefs::setInt(selectionKey(), id);
        } else {
            prefs::setString(selectionKey(), id);
        }
    }

    // A random free or owned entry.
    const Info& draw() const {
        std::vector<const Info*> usable;
        for (auto entry = entries_.begin() + 1; entry != entries_.end(); ++entry) {
            if (entry->price == 0 || isOwned(entry->id)) usable.push_back(&*entry);
        }
        return *CollectionX::sampleOne(usable);
    }

    // An id from a newer catalogue is treated like the random entry.
    const Info& selectedOrDrawn() const {
        const auto entry = std::ranges::find(entries_.begin() + 1, entries_.end(), selectedId_, &Info::id);
        return entry == entries_.end() ? draw() : *entry;
    }

private:
    std::string selectionKey() const { return "current_" + kind_; }
    std::string ownershipKey(const Id& id) const { return fmt::format("owned_{}{}", kind_, id); }

    std::string kind_;
    Id defaultId_;
    Id selectedId_;
    std::vector<Info> entries_;
};
