#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// The logical screen. On the canvas a world unit is one of its pixels, counted from the lower left corner.
inline constexpr float kScreenWidth = 1080;
inline constexpr float kScreenHeight = 1920;

/// What re-parenting leaves unchanged.
enum class Keep { World, Local };

/// An object of a scene: a named place in the tree with a position, a rectangle and components.
///
/// The rectangle hangs between two anchors, given as fractions of the parent's rectangle. Its size is the anchors'
/// span plus the size delta, and its pivot lies at the anchored position from the anchors. A new node has anchors and
/// pivot in the centre and no size, so in the world, where nothing has a size, only the local position matters.
class Node final : public Object {
public:
    /// A new root of the current scene. It is active, so components added to it wake at once.
    static Node& Create(std::string name);
    /// A new child of `parent` (or a new root) that is kept asleep while `build` fills it. Its
    /// components wake only then, with all their fields assigned, unless `build` called SetActive(false).
    static Node& Build(std::string name, const std::function<void(Node&)>& build, Ref<Node> parent = nullptr);
    /// A new last child.
    Node& AddChild(std::string name);
    /// Destroys this node and all below it at the end of the frame.
    void Destroy();
    /// Makes this node survive scene loads; it becomes a root when the scene around it goes.
    void DontDestroyOnLoad() { persistent_ = true; }
    ~Node() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    /// A number for sorting objects into groups; drawing does not depend on it.
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    Node& SetActive(bool active);

    // The tree. Later children are drawn above earlier ones.
    Ref<Node> Parent() const { return parent_; }
    /// An empty parent makes this a root. Throws when the parent lies below this node.
    void SetParent(Ref<Node> parent, Keep keep = Keep::World);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Throws for an index out of range.
    Node& Child(int index) const { return *children_.at(static_cast<size_t>(index)); }
    /// A copy, so the loop body may re-parent or destroy.
    std::vector<Ref<Node>> Children() const;
    /// The node at a path of child names such as "Panel/Title"; inactive ones too.
    Ref<Node> Find(std::string_view path) const;
    /// The first node of this name anywhere below, depth first.
    Ref<Node> FindDescendant(std::string_view name) const;
    /// True for the node itself too.
    bool IsChildOf(const Node& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    // Components.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        const Ref<T> present = GetComponent<T>();
        return present ? *present : Add<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }
    /// Searches this node and then, depth first, those below it whose own flag is on (or all of them).
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        if (const Ref<T> own = GetComponent<T>()) return own;
        for (const auto& child : children_) {
            if (!includeInactive && !child->activeSelf_) continue;
            if (const Ref<T> found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        CollectBelow(found, includeInactive);
        return found;
    }
    /// Searches this node, then upwards.
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const Node* node = this; node; node = node->parent_) {
            if (const Ref<T> found = node->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    /// For the engine's own walks, which change nothing on the way and cannot afford copies.
    const std::vector<std::unique_ptr<Node>>& ChildList() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& ComponentList() const { return components_; }
    /// The components that take part in the canvas, in their order, which spares its walks a call on every component.
    const std::vector<CanvasElement*>& CanvasElements() const { return canvasElements_; }
    /// The children that are active in the hierarchy, in their order, so that a walk never touches the others.
    const std::vector<const Node*>& ActiveChildren() const;

    // Placement. z is carried along but never drawn. Setters return the node, so that they chain.
    Vec3 LocalPosition() const;
    Node& SetLocalPosition(Vec3 position);
    Node& SetLocalPosition(float x, float y) { return SetLocalPosition({x, y, z_}); }
    /// Of the pivot, in the world.
    Vec3 Position() const;
    Node& SetPosition(Vec3 position);
    Vec3 LocalScale() const { return scale_; }
    Node& SetLocalScale(Vec3 scale);
    Node& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }
    /// The product of all scales from the root down.
    Vec3 WorldScale() const;
    /// Degrees, counter-clockwise.
    float LocalRotation() const { return rotation_; }
    Node& SetLocalRotation(float degrees);
    float WorldRotation() const;
    const Affine& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // The rectangle.
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Node& SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot_; }
    Node& SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    Node& SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return sizeDelta_; }
    Node& SetSizeDelta(Vec2 sizeDelta);
    Vec2 Size() const { return size_; }
    /// Sets the size delta so that the rectangle gets this size under the present anchors.
    Node& SetSize(Vec2 size);
    /// The lower left corner from the lower left anchor, and the upper right corner from the upper right one.
    Vec2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
    Node& SetOffsets(Vec2 min, Vec2 max);
    /// Relative to the pivot.
    Rect LocalRect() const { return {-size_.x * pivot_.x, -size_.y * pivot_.y, size_.x, size_.y}; }
    Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }
    /// Where to aim at this node, wherever its pivot lies.
    Vec3 WorldCenter() const { return {WorldRect().Center(), 0}; }

    /// Puts the centre of a rectangle of `size` at `offset` from one point of the parent:
    /// `Place(Anchor::Top, {0, -60}, {400, 100})`.
    Node& Place(Vec2 anchor, Vec2 offset, Vec2 size);
    /// The same from the parent's centre.
    Node& Place(Vec2 offset, Vec2 size) { return Place({0.5f, 0.5f}, offset, size); }
    /// Fills the parent, less the margins.
    Node& Stretch(float margin = 0) { return Stretch(margin, margin, margin, margin); }
    Node& Stretch(float left, float top, float right, float bottom);

private:
    friend class Component;
    friend class Engine;

    explicit Node(std::string name) : name_(std::move(name)) {}
    void Attach(std::unique_ptr<Component> component);
    std::vector<std::unique_ptr<Node>>& Siblings() const;
    std::unique_ptr<Node> Detach();
    void Adopt(std::unique_ptr<Node> self, Node* parent);
    void EndLifetimes();
    void RefreshActivation();
    void MarkActivity(std::vector<Ref<Component>>& affected);
    void SetActiveInHierarchy(bool active);
    /// Every change of the child list, or of a child's activity in the hierarchy, comes through here.
    void ChildrenMoved() { activeChildrenStale_ = true; }
    void RefreshRect();
    void InvalidateWorld();
    Vec2 AnchorPoint() const;
    void Notify(void (Component::*hook)());
    void NotifyParentChanged();

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }
    template <class T>
    void CollectBelow(std::vector<Ref<T>>& found, bool includeInactive) const {
        Collect(found);
        for (const auto& child : children_) {
            if (includeInactive || child->activeSelf_) child->CollectBelow(found, includeInactive);
        }
    }

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<CanvasElement*> canvasElements_;
    /// Built again when next asked for after a change.
    mutable std::vector<const Node*> activeChildren_;
    mutable bool activeChildrenStale_ = false;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    /// Keeps the tree asleep while it is being built or torn down.
    bool dormant_ = false;
    bool persistent_ = false;

    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{0, 0}, sizeDelta_{0, 0}, size_{0, 0};
    float z_ = 0;
    float rotation_ = 0;
    Vec3 scale_{1, 1, 1};
    mutable Affine localToWorld_;
    mutable bool worldDirty_ = true;
};

/// Points of a rectangle, for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
}  // namespace Anchor

template <class T>
Ref<T> Component::GetComponent() const {
    return node_->GetComponent<T>();
}

}  // namespace engine
