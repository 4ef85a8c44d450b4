/*
 * Keeps the tree of nodes, which own their children, and the pose of each. A pose setter saves the
 * old pose with `noteMotion`, changes the fields, then lets `markMoved` flag the cached world
 * matrices of the subtree, which are worked out again when next read. Changes of the tree raise a
 * revision from the changed node up to the root, while activity spreads downward from parent to
 * child.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/frame.h"

Node::Node(std::string name) : name_(std::move(name)) {
    cutMotion();
}

Node::~Node() {
    // The place in the list is this node's only during the frame in which it was noted.
    if (movedInFrame_ == frame::count()) motion::forget(motionPlace_);
    // The list is emptied before the children go, so nothing that their destructors run can find
    // half-deleted siblings through it.
    for (Node* child : std::exchange(children_, {})) delete child;
    while (!components_.empty()) {
        // Taken out of the list before it dies, the last added first, so a component's destructor
        // never sees itself among the components.
        const auto last = std::move(components_.back());
        components_.pop_back();
    }
}

Node& Node::setLayer(int layer) {
    layer_ = layer;
    for (Node* child : children_) child->setLayer(layer);
    return *this;
}

Node& Node::addChild(std::string name) {
    Node& child = *children_.emplace_back(new Node(std::move(name)));
    child.parent_ = this;
    child.layer_ = layer_;
    child.active_ = active_;
    touchTree();
    return child;
}

Node* Node::find(std::string_view name) const {
    for (Node* child : children_) {
        // Passes over everything beneath a destroyed child too.
        if (child->isDestroyed()) continue;
        if (child->name_ == name) return child;
        if (Node* found = child->find(name)) return found;
    }
    return nullptr;
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void Node::setParent(Node& parent, Keep keep) {
    if (parent_ == &parent) return;
    // The world pose has to be read while the old parent still counts.
    const Vec3 oldPosition = position();
    const Quat oldRotation = rotation();
    detach();
    // Cuts the motion first: `noteMotion` does nothing more in this frame, so the setters below
    // leave the cut in force.
    cutMotion();
    parent_ = &parent;
    parent.children_.push_back(this);
    parent.touchTree();
    markMoved();
    // The world scale is not kept: the local scale now counts under the new parent.
    if (keep == Keep::WorldPose) setPosition(oldPosition).setRotation(oldRotation);
    refreshActivity();
}

void Node::detach() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    std::exchange(parent_, nullptr)->touchTree();
}

size_t Node::siblingIndex() const {
    return parent_ ? size_t(std::ranges::find(parent_->children_, this) - parent_->children_.begin()) : 0;
}

// The index counts after the node is taken out: in A, B, C, moving A to 1 gives B, A, C. An index
// past the end means last.
void Node::setSiblingIndex(size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + ptrdiff_t(std::min(index, siblings.size())), this);
    parent_->touchTree();
}

void Node::moveToLast() {
    if (parent_ && parent_->children_.back() != this) setSiblingIndex(parent_->children_.size());
}

void Node::touchTree() {
    for (Node* node = this; node; node = node->parent_) ++node->treeRevision_;
}

Node& Node::setActive(bool active) {
    if (active == activeSelf_ || doomed_) return *this;
    activeSelf_ = active;
    touchTree();
    refreshActivity();
    return *this;
}

void Node::refreshActivity() {
    const bool wasActive = active_;
    // Flags in the whole subtree settle before `Lifecycle` hears of the change, and it hears once,
    // for the topmost node.
    spreadActivity();
    if (active_ != wasActive) Lifecycle::onActivityChanged(*this);
}

void Node::spreadActivity() {
    const bool active = activeSelf_ && (!parent_ || parent_->active_);
    // A child's state depends only on its own switch and on this node's state, so if this one
    // stays, so do all beneath.
    if (active == active_) return;
    active_ = active;
    if (active_) cutMotion();
    for (Node* child : children_) child->spreadActivity();
}

void Node::destroy() {
    Lifecycle::destroy(*this);
}

void Node::adopt(std::unique_ptr<Component> component, uint8_t steps) {
    component->steps_ = steps;
    Lifecycle::admit(*components_.emplace_back(std::move(component)));
    touchTree();
}

Node& Node::setLocalPosition(Vec3 position) {
    noteMotion();
    position_ = position;
    markMoved();
    return *this;
}

Node& Node::setLocalAngles(Vec3 degrees) {
    noteMotion();
    angles_ = degrees;
    rotation_ = rotationFromAngles(degrees);
    markMoved();
    return *this;
}

Node& Node::setLocalRotation(Quat rotation) {
    noteMotion();
    rotation_ = glm::normalize(rotation);
    angles_ = anglesFromRotation(rotation_);
    markMoved();
    return *this;
}

Node& Node::setScale(Vec3 scale) {
    noteMotion();
    scale_ = scale;
    markMoved();
    return *this;
}

void Node::setOrigin(Vec2 origin) {
    // Setting the same origin again must not count as a move.
    if (origin == origin_) return;
    noteMotion();
    origin_ = origin;
    markMoved();
}

Node& Node::setPosition(Vec3 position) {
    // The local position counts from the origin: x = 50 in the parent with an origin of 20 is
    // stored as 30.
    return setLocalPosition((parent_ ? parent_->toLocal(position) : position) - Vec3(origin_, 0));
}

Node& Node::translate(Vec3 offset) {
    return setPosition(position() + offset);
}

Quat Node::rotation() const {
    return parent_ ? parent_->rotation() * rotation_ : rotation_;
}

Node& Node::setRotation(Quat rotation) {
    // For a unit rotation the conjugate is the inverse, which takes the parent's turn out of the
    // world rotation.
    return setLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

Vec3 Node::worldScale() const {
    const Mat4& world = worldMatrix();
    // Lengths lose the sign: a scale of -2 reads as 2.
    return {glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2]))};
}

// Undone node by node, not by an inverse matrix: a flat or vanished node (a scale of 0) has none.
Vec3 Node::toLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent_ ? parent_->toLocal(worldPoint) : worldPoint;
    Vec3 local = glm::conjugate(rotation_) * (inParent - position_ - Vec3(origin_, 0));
    for (int axis = 0; axis < 3; ++axis) local[axis] = scale_[axis] == 0 ? 0 : local[axis] / scale_[axis];
    return local;
}

void Node::markMoved() {
    // May stop here because a flagged node has only flagged nodes beneath it.
    if (moved_) return;
    moved_ = true;
    for (Node* child : children_) child->markMoved();
}

const Mat4& Node::computeWorldMatrix() const {
    const glm::mat3 axes = glm::mat3_cast(rotation_);
    const Mat4 local(Vec4(axes[0] * scale_.x, 0), Vec4(axes[1] * scale_.y, 0), Vec4(axes[2] * scale_.z, 0),
                     Vec4(position_ + Vec3(origin_, 0), 1));
    // Asking the parent first clears its flag before this one, so a clean node never hangs under a
    // flagged parent.
    world_ = parent_ ? parent_->worldMatrix() * local : local;
    moved_ = false;
    return world_;
}

void Node::noteMotion() {
    // Only the first change in a frame saves the pose: a node that goes from 0 to 3 and then to 5
    // is shown between 0 and 5.
    if (movedInFrame_ == frame::count()) return;
    before_ = pose();
    movedInFrame_ = frame::count();
    motionPlace_ = motion::noteMoved(*this);
    cut_ = false;
}

Node& Node::cutMotion() {
    noteMotion();
    cut_ = true;
    return *this;
}

bool Node::leapt() const {
    return wasCut() || (parent_ && parent_->leapt());
}

bool Node::blendsMotion() const {
    return movedInFrame_ == frame::count() && !cut_ && active_;
}

// Bypasses `noteMotion`, so the saved pose and the cut stay as they were, and `angles_` keeps its
// value.
void Node::setPose(const motion::Pose& pose) {
    position_ = pose.position;
    rotation_ = pose.rotation;
    scale_ = pose.scale;
    origin_ = pose.origin;
    markMoved();
}

void Node::showBetween(float share) {
    // The blend overwrites the present pose: from x = 0 to 8, a share of 0.25 leaves 2. A second
    // call would start from that 2, so the caller must first put back the full pose.
    setPose({glm::mix(before_.position, position_, share), glm::slerp(before_.rotation, rotation_, share),
             glm::mix(before_.scale, scale_, share), glm::mix(before_.origin, origin_, share)});
}
