// A place in the scene's tree, carrying components.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/math.h"
#include "engine/scene/motion.h"

class Node final : public Tracked {
public:
    enum class Keep { LocalPose, WorldPose };

    explicit Node(std::string name);
    ~Node() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    /// 0 to 31; cameras choose layers. A new child starts on its parent's layer.
    int layer() const { return layer_; }
    /// Moves the whole subtree to that layer.
    Node& setLayer(int layer);

    // The tree

    Node& addChild(std::string name);
    Node* parent() const { return parent_; }
    /// Destroyed children stay here, inactive, until the end of the frame.
    std::span<Node* const> children() const { return children_; }
    Node& child(size_t index) const { return *children_.at(index); }
    /// The first descendant of that name, depth first, or null.
    Node* find(std::string_view name) const;
    bool isWithin(const Node& ancestor) const;
    void setParent(Node& parent, Keep keep = Keep::LocalPose);
    size_t siblingIndex() const;
    void setSiblingIndex(size_t index);
    void moveToLast();
    /// Changes whenever a child or a component of this node, or of any node under it, comes, goes, changes its place
    /// among its siblings or is switched on or off.
    uint64_t treeRevision() const { return treeRevision_; }

    /// Whether this node and all above it are switched on.
    bool isActive() const { return active_; }
    bool isActiveSelf() const { return activeSelf_; }
    Node& setActive(bool active);
    /// Disables the subtree and empties every `Ref` into it; it is freed at the end of the frame.
    void destroy();

    // Components

    /// The component is created (`onCreate`) when the enclosing `instantiate` ends, or else at the next step of the
    /// frame, so there is time to wire it.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        Lifecycle::prepareFor(*this);
        auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *component;
        adopt(std::move(component), Lifecycle::stepsOf<T>());
        return added;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// The first component that is a `T`, which may be an interface; or null.
    template <class T>
    T* get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get()); found && !component->isDestroyed()) return found;
        }
        return nullptr;
    }

    /// On this node or the nearest above it.
    template <class T>
    T* getInParents() const {
        T* found = get<T>();
        return found || !parent_ ? found : parent_->getInParents<T>();
    }

    /// On this node or under it, depth first, inactive nodes included.
    template <class T>
    T* getInChildren() const {
        T* found = get<T>();
        for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->getInChildren<T>();
        return found;
    }

    /// Visits every `T` on this node and under it, inactive nodes included.
    template <class T, class Visit>
    void forEach(Visit&& visit) const {
        for (size_t i = 0; i < components_.size(); ++i) {
            auto* found = dynamic_cast<T*>(components_[i].get());
            if (found && !components_[i]->isDestroyed()) visit(*found);
        }
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->forEach<T>(visit);
    }

    // The pose within the parent

    Vec3 localPosition() const { return position_; }
    Node& setLocalPosition(Vec3 position);
    Node& setLocalX(float x) { return setLocalPosition({x, position_.y, position_.z}); }
    Node& setLocalY(float y) { return setLocalPosition({position_.x, y, position_.z}); }
    Node& setLocalZ(float z) { return setLocalPosition({position_.x, position_.y, z}); }
    /// Pitch, yaw and roll in degrees, as they were last set.
    Vec3 localAngles() const { return angles_; }
    Node& setLocalAngles(Vec3 degrees);
    Quat localRotation() const { return rotation_; }
    Node& setLocalRotation(Quat rotation);
    Vec3 scale() const { return scale_; }
    Node& setScale(Vec3 scale);
    Node& setScale(float scale) { return setScale(Vec3(scale)); }
    /// The point of the parent from which the local position counts. Interface layout sets it.
    Vec2 origin() const { return origin_; }
    void setOrigin(Vec2 origin);

    // The pose in the world

    const Mat4& worldMatrix() const { return moved_ ? computeWorldMatrix() : world_; }
    Vec3 position() const { return worldMatrix()[3]; }
    Node& setPosition(Vec3 position);
    Node& translate(Vec3 offset);
    Quat rotation() const;
    Node& setRotation(Quat rotation);
    Vec3 angles() const { return anglesFromRotation(rotation()); }
    Node& setAngles(Vec3 degrees) { return setRotation(rotationFromAngles(degrees)); }
    Vec3 worldScale() const;
    Vec3 toWorld(Vec3 localPoint) const { return worldMatrix() * Vec4(localPoint, 1); }
    Vec3 toLocal(Vec3 worldPoint) const;

    // Motion between frames (motion.h)

    /// The latest change of pose was a cut: the pictures before the next frame show it at once, not on its way.
    Node& cutMotion();
    /// The latest frame made it, switched it on, moved it to another parent or cut its motion: what it shows (its
    /// colours too) is shown at once.
    bool wasCut() const { return cut_ && movedInFrame_ == frame::count(); }
    /// It or a node above it was cut in the latest frame: it came to where it is in the world by a leap.
    bool leapt() const;
    bool blendsMotion() const;
    motion::Pose pose() const { return {position_, rotation_, scale_, origin_}; }
    void setPose(const motion::Pose& pose);
    /// Stands `share` of the way from the pose that the frame before left to the present one.
    void showBetween(float share);

private:
    friend class Lifecycle;

    void adopt(std::unique_ptr<Component> component, uint8_t steps);
    void detach();
    void refreshActivity();
    void spreadActivity();
    void touchTree();
    void markMoved();
    void noteMotion();
    const Mat4& computeWorldMatrix() const;

    std::string name_;
    std::string tag_;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;  // owned
    std::vector<std::unique_ptr<Component>> components_;
    uint64_t treeRevision_ = 0;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool active_ = true;
    bool doomed_ = false;

    mutable bool moved_ = true;  // when set, it is set on every node beneath too
    Vec2 origin_{0};
    Vec3 position_{0};
    Vec3 angles_{0};
    Quat rotation_{1, 0, 0, 0};
    Vec3 scale_{1};
    mutable Mat4 world_{1};

    motion::Pose before_{};  // at the start of the frame in which it last moved
    int64_t movedInFrame_ = -1;
    size_t motionPlace_ = 0;
    bool cut_ = false;
};

/// Calls a template (a function that builds a subtree) and then creates and enables what it built, in the order it
/// was built: `auto& popup = instantiate(buildPopupPauseGame, canvas);`. Templates call each other directly.
template <class Template, class... Arguments>
decltype(auto) instantiate(Template&& build, Arguments&&... arguments) {
    const Lifecycle::Building building;
    return build(std::forward<Arguments>(arguments)...);
}
