#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Object.h"

namespace engine {

class CanvasElement;
class Node;

/// A piece of behaviour or appearance on a Node; made by Node::Add and owned by its node.
///
/// Hooks, in the order they come: Awake (once, inside the call that first makes the node active in the hierarchy),
/// OnEnable, Start (once, before the first frame spent active), then FixedUpdate, Update and LateUpdate in every
/// frame spent active and enabled, OnDisable, and OnDestroy (only after an Awake). Methods may be called before any
/// of them. An error that escapes a hook is logged and the frame goes on.
class Component : public Object {
public:
    Node& GetNode() const { return *node_; }
    /// Another component of the same node; include Node.h to use it.
    template <class T>
    Ref<T> GetComponent() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    /// Removes this component at the end of the frame; its node stays.
    void Destroy();

    /// Ties a running task to this component: it stops for good when the node is deactivated.
    /// `StartRoutine(WaitForLoading())`. On an inactive node it stops at once.
    Task<> StartRoutine(Task<> routine);
    void StopAllRoutines();

    /// Spares the canvas a cast for every component that it passes.
    virtual CanvasElement* AsCanvasElement() { return nullptr; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    /// The three per-frame hooks cost nothing unless overridden; an override must not call these base versions.
    virtual void FixedUpdate() { skippedHooks_ |= kFixedUpdate; }
    virtual void Update() { skippedHooks_ |= kUpdate; }
    virtual void LateUpdate() { skippedHooks_ |= kLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

    /// The component was just put on its node. Like the next four it comes whether or not the node is active.
    virtual void OnAdded() {}
    /// The size or pivot of the node's rectangle changed.
    virtual void OnRectChanged() {}
    /// The size of a child's rectangle changed.
    virtual void OnChildResized() {}
    /// A child was added, removed, reordered, or had its own active flag switched.
    virtual void OnChildrenChanged() {}
    /// The node or one of its ancestors got another parent.
    virtual void OnParentChanged() {}

private:
    friend class Engine;
    friend class Node;
    enum Hook { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kAllFrameHooks = 7 };

    /// Brings the hooks in line with the node's activity and the enabled flag.
    void SyncActivation();
    void RunHook(void (Component::*hook)());
    void RunDestroyHook();

    Node* node_ = nullptr;
    std::vector<Task<>> routines_;
    int skippedHooks_ = 0;
    bool enabled_ = true;
    bool awake_ = false;
    bool running_ = false;
    bool started_ = false;
    bool listed_ = false;
    bool destroyHookRan_ = false;
};

}  // namespace engine
