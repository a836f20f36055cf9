/*
 * Turns changes of a component's enabled flag and of its node's activity into hook calls. Both
 * meet in SyncActivation, which compares the wanted state with `running_` and runs just the hooks
 * that are due, while the engine's lists take over Start and the per-frame hooks. Destroy only
 * queues the component; the engine takes it apart later.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Engine.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (node_) SyncActivation();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && node_ && node_->ActiveInHierarchy();
}

void Component::Destroy() {
    Engine::Current().doomedComponents_.emplace_back(this);
}

Task<> Component::StartRoutine(Task<> routine) {
    std::erase_if(routines_, [](const Task<>& old) { return !old.IsRunning(); });
    if (node_->ActiveInHierarchy()) {
        routines_.push_back(routine);
    } else {
        routine.Stop();
    }
    return routine;
}

void Component::StopAllRoutines() {
    for (const Task<>& routine : std::exchange(routines_, {})) routine.Stop();
}

void Component::SyncActivation() {
    if (!node_->ActiveInHierarchy()) {
        StopAllRoutines();
    } else if (!std::exchange(awake_, true)) {
        RunHook(&Component::Awake);
    }
    // Asked only now: Awake may have switched the node off again.
    if (running_ == IsActiveAndEnabled()) return;
    // Flipped before the hook runs, so that a hook that calls SetEnabled is compared with the new
    // state.
    running_ = !running_;
    // `listed_` keeps a component that goes off and on again within a frame from being listed, and
    // so updated, twice.
    if (running_ && !listed_ && (!started_ || skippedHooks_ != kAllFrameHooks)) {
        listed_ = true;
        Engine& engine = Engine::Current();
        (started_ ? engine.updating_ : engine.awaitingStart_).emplace_back(this);
    }
    RunHook(running_ ? &Component::OnEnable : &Component::OnDisable);
}

void Component::RunHook(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        Log::Exception(error, SimpleTypeName(typeid(*this)) + " on " + node_->Path());
    }
}

void Component::RunDestroyHook() {
    StopAllRoutines();
    if (awake_ && !std::exchange(destroyHookRan_, true)) RunHook(&Component::OnDestroy);
}

}  // namespace engine
