// A pointer that turns empty when its target goes.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

/// The base of whatever a `Ref` can point at.
class Tracked {
public:
    /// Names one life of one object. It is plain data, so copying it costs nothing.
    struct Life {
        uint32_t slot = 0;
        uint32_t generation = 0;

        bool isOver() const { return generation == 0 || generations()[slot] != generation; }
        bool operator==(const Life&) const = default;
    };

    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Life life() const { return life_; }
    bool isDestroyed() const { return life_.isOver(); }

protected:
    /// Empties every `Ref` to this object ahead of its destructor.
    void endLife();

private:
    // Never freed: objects with static storage may end their lives after it would have gone.
    static std::vector<uint32_t>& generations() {
        static auto* table = new std::vector<uint32_t>;
        return *table;
    }

    Life life_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), life_(target ? target->life() : Tracked::Life{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.get()) {}

    T* get() const { return life_.isOver() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return !life_.isOver(); }

    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    T* target_ = nullptr;
    Tracked::Life life_;
};
