/*
 * Keeps the node tree and what follows from it: activity in the hierarchy, rectangle sizes and
 * world transforms. Activity and sizes are pushed down as soon as something changes and run hooks
 * on the way, while world transforms and the list of active children are only marked stale and
 * worked out when asked for. Each parent owns its children and the engine owns the roots, so
 * moving a node means handing its unique_ptr from one list to another. Positions hang on the
 * parent's size, pivot and anchors, so a change of rectangle also invalidates the transforms
 * below.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Engine.h"

namespace engine {
namespace {

/// Dividing by a scale of 0 would poison the placement for good; such an axis keeps its value instead.
Vec3 DivideScale(Vec3 value, Vec3 scale, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis) {
        if (scale[axis] != 0) fallback[axis] = value[axis] / scale[axis];
    }
    return fallback;
}

}  // namespace

Node& Node::Create(std::string name) {
    return *Engine::Current().roots_.emplace_back(new Node(std::move(name)));
}

// Keeps the node inactive while `build` fills it, so that no component wakes in a half-built
// branch; children added meanwhile inherit the inactive state. If `build` throws, the node stays
// dormant until it is destroyed, so nothing in it gets an Awake.
Node& Node::Build(std::string name, const std::function<void(Node&)>& build, Ref<Node> parent) {
    Node& node = parent ? parent->AddChild(std::move(name)) : Create(std::move(name));
    node.dormant_ = true;
    node.SetActiveInHierarchy(false);
    try {
        build(node);
    } catch (...) {
        node.Destroy();
        throw;
    }
    node.dormant_ = false;
    node.RefreshActivation();
    // AddChild notified the parent while the node was still empty; now it has its contents.
    if (parent) parent->Notify(&Component::OnChildrenChanged);
    return node;
}

Node& Node::AddChild(std::string name) {
    Node& child = *children_.emplace_back(new Node(std::move(name)));
    child.parent_ = this;
    // Copied without any hooks, as a new node has no components to tell.
    child.activeInHierarchy_ = activeInHierarchy_;
    ChildrenMoved();
    Notify(&Component::OnChildrenChanged);
    return child;
}

void Node::Destroy() {
    Engine::Current().doomedNodes_.emplace_back(this);
}

Node::~Node() {
    if (GetLifetime().IsAlive()) EndLifetimes();
}

// Ends the lifetimes of the whole branch before the first member is destroyed, so that no
// destructor in it can reach a neighbour through a live Ref.
void Node::EndLifetimes() {
    EndLifetime();
    for (const auto& component : components_) component->EndLifetime();
    for (const auto& child : children_) child->EndLifetimes();
}

std::string Node::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

Node& Node::SetActive(bool active) {
    if (activeSelf_ == active) return *this;
    activeSelf_ = active;
    if (parent_) parent_->Notify(&Component::OnChildrenChanged);
    RefreshActivation();
    return *this;
}

// All flags change before the first hook runs, so that a hook sees the tree as it will be.
void Node::RefreshActivation() {
    std::vector<Ref<Component>> affected;
    MarkActivity(affected);
    for (const auto& component : affected) {
        if (component) component->SyncActivation();
    }
}

void Node::MarkActivity(std::vector<Ref<Component>>& affected) {
    const bool active = activeSelf_ && !dormant_ && (!parent_ || parent_->activeInHierarchy_);
    // What lies below depends on this flag alone, so the walk can stop here. Switching a node on
    // below an inactive parent, for instance, affects nothing.
    if (active == activeInHierarchy_) return;
    SetActiveInHierarchy(active);
    for (const auto& component : components_) affected.emplace_back(component.get());
    for (const auto& child : children_) child->MarkActivity(affected);
}

void Node::SetActiveInHierarchy(bool active) {
    activeInHierarchy_ = active;
    if (parent_) parent_->ChildrenMoved();
}

const std::vector<const Node*>& Node::ActiveChildren() const {
    // Rebuilt only after ChildrenMoved. The list is reused, so its contents change under a caller
    // who holds on to the reference.
    if (std::exchange(activeChildrenStale_, false)) {
        activeChildren_.clear();
        for (const auto& child : children_) {
            if (child->activeInHierarchy_) activeChildren_.push_back(child.get());
        }
    }
    return activeChildren_;
}

void Node::Attach(std::unique_ptr<Component> component) {
    component->node_ = this;
    // The component lives on the heap, so `added` stays valid even if a hook adds more components
    // and the vector grows. OnAdded comes before a possible Awake.
    Component& added = *components_.emplace_back(std::move(component));
    if (CanvasElement* element = added.AsCanvasElement()) canvasElements_.push_back(element);
    added.RunHook(&Component::OnAdded);
    added.SyncActivation();
}

void Node::Notify(void (Component::*hook)()) {
    // By index: a hook may add a component.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->RunHook(hook);
}

void Node::NotifyParentChanged() {
    Notify(&Component::OnParentChanged);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->NotifyParentChanged();
}

std::vector<std::unique_ptr<Node>>& Node::Siblings() const {
    return parent_ ? parent_->children_ : Engine::Current().roots_;
}

// Leaves `parent_` as it was, so Siblings still names the old list until Adopt sets a new parent.
// Discarding the result destroys the node.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    if (parent_) parent_->ChildrenMoved();
    return self;
}

void Node::Adopt(std::unique_ptr<Node> self, Node* parent) {
    // Must come before Siblings, which picks the list by the parent. The size is refreshed
    // afterwards because anchors are fractions of the new parent's rectangle.
    parent_ = parent;
    Siblings().push_back(std::move(self));
    if (parent_) parent_->ChildrenMoved();
    RefreshRect();
}

void Node::SetParent(Ref<Node> parent, Keep keep) {
    Node* const oldParent = parent_;
    if (parent.Get() == oldParent) return;
    // IsChildOf counts a node as its own child, so this also refuses to put a node below itself.
    if (parent && parent->IsChildOf(*this)) throw std::invalid_argument("Cannot put " + Path() + " below itself");

    // Read before the move, while the old parent still determines them.
    const Vec3 position = Position(), scale = WorldScale();
    const Vec2 size = size_;
    const float rotation = WorldRotation();
    Adopt(Detach(), parent.Get());
    if (keep == Keep::World) {
        // A world scale of 3 below a parent of scale 2 becomes a local 1.5, and a world rotation
        // of 90 below a parent turned by 30 becomes 60. SetSize likewise works out a new size
        // delta against the new parent.
        scale_ = parent_ ? DivideScale(scale, parent_->WorldScale(), scale_) : scale;
        rotation_ = rotation - (parent_ ? parent_->WorldRotation() : 0);
        SetSize(size).SetPosition(position);
    }

    // Hooks wait until the placement is final; activation comes last, so that components wake or
    // stop in their new place.
    if (oldParent) oldParent->Notify(&Component::OnChildrenChanged);
    if (parent_) parent_->Notify(&Component::OnChildrenChanged);
    NotifyParentChanged();
    RefreshActivation();
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.emplace_back(child.get());
    return children;
}

// Takes the path apart from the front: "a/b" looks for "b" below each child named "a". If several
// share that name, the next is tried when the rest is not found. Inactive nodes count too.
Ref<Node> Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        if (Ref<Node> found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Goes depth first, so a match deep below the first child wins over a second child of that name.
Ref<Node> Node::FindDescendant(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
        if (Ref<Node> found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

bool Node::IsChildOf(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsChildOf(ancestor));
}

int Node::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

// The index counts the siblings without this node: of A, B, C, moving A to 2 gives B, C, A. Values
// out of range go to the nearest end. Detach has already marked the parent's active children
// stale, which covers the insertion as well.
void Node::SetSiblingIndex(int index) {
    std::unique_ptr<Node> self = Detach();
    auto& siblings = Siblings();
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
    if (parent_) parent_->Notify(&Component::OnChildrenChanged);
}

Vec2 Node::AnchorPoint() const {
    if (!parent_) return {0, 0};
    // Measured from the parent's pivot. In a parent of 200 by 100 with its pivot in the middle,
    // anchors at (1, 1) give (100, 50). Where the anchors differ, this node's pivot picks the
    // point between them.
    return parent_->size_ * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent_->pivot_);
}

Vec3 Node::LocalPosition() const {
    return {AnchorPoint() + anchoredPosition_, z_};
}

Node& Node::SetLocalPosition(Vec3 position) {
    z_ = position.z;
    return SetAnchoredPosition(Vec2(position) - AnchorPoint());
}

Vec3 Node::Position() const {
    float z = 0;
    // Depths simply add up; no scale applies to them, and they are not part of the cached
    // transform.
    for (const Node* node = this; node; node = node->parent_) z += node->z_;
    return {LocalToWorld().origin, z};
}

Node& Node::SetPosition(Vec3 position) {
    return SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Node& Node::SetLocalScale(Vec3 scale) {
    scale_ = scale;
    InvalidateWorld();
    return *this;
}

Vec3 Node::WorldScale() const {
    return parent_ ? parent_->WorldScale() * scale_ : scale_;
}

Node& Node::SetLocalRotation(float degrees) {
    rotation_ = degrees;
    InvalidateWorld();
    return *this;
}

float Node::WorldRotation() const {
    return parent_ ? parent_->WorldRotation() + rotation_ : rotation_;
}

const Affine& Node::LocalToWorld() const {
    if (worldDirty_) {
        const Affine local = Affine::From(AnchorPoint() + anchoredPosition_, rotation_, Vec2(scale_));
        // Asking for the parent's transform cleans all dirty ancestors first, which keeps the rule
        // that InvalidateWorld relies on.
        localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
        worldDirty_ = false;
    }
    return localToWorld_;
}

// A clean node has only clean ancestors, so everything below a dirty one is dirty already.
void Node::InvalidateWorld() {
    if (std::exchange(worldDirty_, true)) return;
    for (const auto& child : children_) child->InvalidateWorld();
}

Vec3 Node::TransformPoint(Vec3 local) const {
    return {LocalToWorld().Apply(Vec2(local)), local.z + Position().z};
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
    return {LocalToWorld().Inverse().Apply(Vec2(world)), world.z - Position().z};
}

void Node::RefreshRect() {
    // Needed even when the size stays the same, since new anchors or a new parent can move the
    // node.
    InvalidateWorld();
    const Vec2 size = (parent_ ? parent_->size_ * (anchorMax_ - anchorMin_) : Vec2(0)) + sizeDelta_;
    // The children's sizes depend only on this one, so an unchanged size ends the walk. For
    // example, a parent 200 wide, anchors from 0 to 1 and a delta of -20 make 180.
    if (size == size_) return;
    size_ = size;
    // Children are sized first, so that this node's OnRectChanged finds them up to date.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshRect();
    Notify(&Component::OnRectChanged);
    if (parent_) parent_->Notify(&Component::OnChildResized);
}

Node& Node::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    RefreshRect();
    return *this;
}

Node& Node::SetPivot(Vec2 pivot) {
    if (pivot == pivot_) return *this;
    pivot_ = pivot;
    // The size does not depend on the pivot, but the anchor points of this node and its children
    // do.
    InvalidateWorld();
    Notify(&Component::OnRectChanged);
    return *this;
}

Node& Node::SetAnchoredPosition(Vec2 position) {
    anchoredPosition_ = position;
    InvalidateWorld();
    return *this;
}

Node& Node::SetSizeDelta(Vec2 sizeDelta) {
    sizeDelta_ = sizeDelta;
    RefreshRect();
    return *this;
}

Node& Node::SetSize(Vec2 size) {
    // Solves RefreshRect's sum for the delta: a width of 150 between anchors 0 and 1 of a parent
    // 200 wide needs -50.
    return SetSizeDelta(parent_ ? size - parent_->size_ * (anchorMax_ - anchorMin_) : size);
}

Node& Node::SetOffsets(Vec2 min, Vec2 max) {
    // The corners are relative to their anchors. From (10, 10) to (110, 60) with a central pivot
    // gives the position (60, 35) and the delta (100, 50).
    return SetAnchoredPosition(min + (max - min) * pivot_).SetSizeDelta(max - min);
}

Node& Node::Place(Vec2 anchor, Vec2 offset, Vec2 size) {
    // Set directly, because SetOffsets ends in SetSizeDelta, which refreshes the rectangle once
    // for everything. The offset is that of the rectangle's centre, whatever the pivot.
    anchorMin_ = anchorMax_ = anchor;
    return SetOffsets(offset - size / 2.0f, offset + size / 2.0f);
}

Node& Node::Stretch(float left, float top, float right, float bottom) {
    anchorMin_ = Anchor::BottomLeft;
    anchorMax_ = Anchor::TopRight;
    // Right and top are negated because margins point inwards from the upper anchor. In a parent
    // 200 wide, a left of 10 and a right of 30 make a delta of -40 and a width of 160.
    return SetOffsets({left, bottom}, {-right, -top});
}

}  // namespace engine
