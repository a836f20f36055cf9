/*
 * Runs the game frame by frame: phase handlers, tasks and component hooks take turns in a fixed
 * order, and destruction and scene loads wait in queues until the end of the frame. Components
 * move from `awaitingStart_` to `updating_` when their Start is due, and leave that list once they
 * have nothing to do. The lists hold Refs and are mostly walked by index, because hooks may add or
 * destroy objects at nearly every step.
 */
#include "engine/scene/Engine.h"

#include <algorithm>

#include "engine/async/Scheduler.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

/// After a stall, fixed steps beyond this many are dropped rather than caught up.
constexpr int kMaxFixedStepsPerFrame = 20;
// Makes up for rounding in the backlog: at a step of 1/60, a frame of 0.0166666 seconds is about
// 7e-8 short and still gets its step. The backlog may therefore dip slightly below zero.
constexpr double kStepTolerance = 1e-7;

Engine* currentEngine = nullptr;

}  // namespace

Engine::Engine() {
    if (currentEngine) throw std::logic_error("Only one engine can run at a time");
    currentEngine = this;
}

Engine::~Engine() {
    Scheduler& scheduler = System<Scheduler>();
    scheduler.StopAll();
    // No hooks run: the game has heard OnApplicationQuit, and must not act on a half-dismantled world.
    for (const auto& root : roots_) root->EndLifetimes();
    while (!roots_.empty()) roots_.back()->Detach();
    // Each cleanup leaves the list before it runs, so one that registers another has that one run
    // next.
    while (!cleanups_.empty()) {
        const Action cleanup = std::move(cleanups_.back());
        cleanups_.pop_back();
        RunLogged(cleanup, "shutdown");
    }
    // Cleanups may have started tasks again.
    scheduler.StopAll();
    // Handlers can refer to systems, so they go first. The systems then go latest first: one that
    // asked for another in its constructor was added after it and is destroyed before it.
    phaseHandlers_ = {};
    while (!systems_.empty()) {
        const auto system = std::move(systems_.back().second);
        systems_.pop_back();
    }
    currentEngine = nullptr;
}

Engine& Engine::Current() {
    return *Ptr(currentEngine);
}

bool Engine::Exists() {
    return currentEngine != nullptr;
}

void Engine::AtShutdown(Action cleanup) {
    Current().cleanups_.push_back(std::move(cleanup));
}

void* Engine::FindSystem(std::type_index type) const {
    // A type has one name object in a statically linked program, so its address is enough and spares the strcmp.
    for (const auto& [key, system] : systems_) {
        if (key.name() == type.name()) return system.get();
    }
    return nullptr;
}

void Engine::AddSystem(std::type_index type, std::shared_ptr<void> system) {
    systems_.emplace_back(type, std::move(system));
}

void Engine::On(FramePhase phase, Action handler) {
    phaseHandlers_.at(static_cast<size_t>(phase)).push_back(std::move(handler));
}

void Engine::RunFrame(double seconds) {
    if (hasQuit_) return;
    ++frameCount_;
    // Sets the frame's delta and advances the clock by it in one go.
    time_ += deltaTime_ = seconds;
    Scheduler& scheduler = System<Scheduler>();

    RunPhase(FramePhase::Begin);
    RunFixedSteps();
    RunPhase(FramePhase::Input);
    scheduler.Run(ResumePoint::Update);
    RunFrameHook(Component::kUpdate, &Component::Update);
    RunPhase(FramePhase::Animation);
    RunFrameHook(Component::kLateUpdate, &Component::LateUpdate);
    DropIdleComponents();

    RunPhase(FramePhase::Layout);
    scheduler.Run(ResumePoint::EndOfFrame);
    DestroyPending();
    LoadPendingScenes();
    RunPhase(FramePhase::Layout);

    if (quitRequested_) {
        Broadcast([](Component& component) { component.OnApplicationQuit(); });
        hasQuit_ = true;
    }
    RunPhase(FramePhase::End);
}

void Engine::RunPhase(FramePhase phase) {
    // Adding to the end of a deque leaves its elements where they are, so the running handler
    // survives a new registration.
    const auto& handlers = phaseHandlers_.at(static_cast<size_t>(phase));
    // By index: a system may come into being during the phase.
    for (size_t i = 0; i < handlers.size(); ++i) RunLogged(handlers[i]);
}

// Start hooks may make further components that need a Start; these join the end of the list and
// are reached in the same pass. A component switched off in the meantime is unlisted without a
// Start, and SyncActivation lists it again when it next runs.
void Engine::RunStartHooks() {
    for (size_t i = 0; i < awaitingStart_.size(); ++i) {
        Component* const component = awaitingStart_[i].Get();
        if (!component) continue;
        component->listed_ = component->running_;
        if (!component->running_) continue;
        component->started_ = true;
        updating_.emplace_back(component);
        component->RunHook(&Component::Start);
    }
    awaitingStart_.clear();
}

void Engine::RunFixedSteps() {
    RunStartHooks();
    // With a step of 1/60 the backlog is capped at a third of a second, so a stall of one second
    // yields 20 steps and not 60. A step of zero leaves no backlog and runs no steps.
    fixedBacklog_ = std::min(fixedBacklog_ + deltaTime_, settings.fixedStep * kMaxFixedStepsPerFrame);
    while (settings.fixedStep > 0 && fixedBacklog_ + kStepTolerance >= settings.fixedStep) {
        fixedBacklog_ -= settings.fixedStep;
        RunFrameHook(Component::kFixedUpdate, &Component::FixedUpdate);
    }
}

void Engine::RunFrameHook(Component::Hook flag, void (Component::*hook)()) {
    RunStartHooks();
    // The count is taken once, so components listed during this pass wait for the next one. The
    // flag is set by the base version of a hook, which therefore runs once per component that does
    // not override it.
    for (size_t i = 0, count = updating_.size(); i < count; ++i) {
        Component* const component = updating_[i].Get();
        if (component && component->running_ && !(component->skippedHooks_ & flag)) component->RunHook(hook);
    }
}

// Clearing `listed_` lets SyncActivation list the component again later. One that overrides no
// frame hook leaves after all three base versions have run, which can take several frames if no
// fixed step falls due.
void Engine::DropIdleComponents() {
    std::erase_if(updating_, [](const Ref<Component>& component) {
        if (!component) return true;
        component->listed_ = component->running_ && component->skippedHooks_ != Component::kAllFrameHooks;
        return !component->listed_;
    });
}

// Hooks that run here may doom more objects, hence the outer loop. The Refs make it harmless to
// doom an object twice or to doom something below a node that goes first.
void Engine::DestroyPending() {
    while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
        for (const auto& component : std::exchange(doomedComponents_, {})) {
            if (component) DestroyNow(*component);
        }
        for (const auto& node : std::exchange(doomedNodes_, {})) {
            if (node) DestroyNow(*node);
        }
    }
}

// Going dormant switches the whole branch off, so each running component gets its OnDisable before
// the first OnDestroy. The node itself dies when the result of Detach is discarded, which is why
// the parent is fetched beforehand.
void Engine::DestroyNow(Node& node) {
    node.dormant_ = true;
    node.RefreshActivation();
    for (const auto& component : node.GetComponentsInChildren<Component>(true)) component->RunDestroyHook();
    const Ref<Node> parent = node.Parent();
    node.Detach();
    if (parent) parent->Notify(&Component::OnChildrenChanged);
}

void Engine::DestroyNow(Component& component) {
    component.SetEnabled(false);
    component.RunDestroyHook();
    component.EndLifetime();
    Node& node = component.GetNode();
    std::erase(node.canvasElements_, component.AsCanvasElement());
    auto& components = node.components_;
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Moved out first, so that the destructor runs at the end of this method, when the node's list
    // is whole again.
    const std::unique_ptr<Component> removed = std::move(*place);
    components.erase(place);
}

void Engine::RegisterScene(std::string name, std::function<void(Node&)> build) {
    sceneBuilders_[std::move(name)] = std::move(build);
}

void Engine::LoadScene(std::string name, LoadMode mode) {
    sceneRequests_.push_back({std::move(name), mode});
}

Task<> Engine::LoadSceneAsync(std::string name, LoadMode mode) {
    LoadScene(std::move(name), mode);
    // Waits for the whole queue, so requests made later hold it up too. A request leaves the queue
    // before its load, so a failed load does not block the wait.
    co_await WaitUntil([this] { return sceneRequests_.empty(); });
}

bool Engine::IsSceneLoaded(const std::string& name) const {
    return std::ranges::count(loadedScenes_, name) > 0;
}

void Engine::LoadPendingScenes() {
    while (!sceneRequests_.empty()) {
        const SceneRequest request = std::move(sceneRequests_.front());
        sceneRequests_.pop_front();
        RunLogged([&] { Load(request); }, request.name);
        DestroyPending();
    }
}

void Engine::Load(const SceneRequest& request) {
    const auto builder = sceneBuilders_.find(request.name);
    // Checked before anything is unloaded, so a wrong name leaves the present scenes standing.
    if (builder == sceneBuilders_.end()) throw std::invalid_argument("There is no such scene");
    if (request.mode == LoadMode::Single) UnloadScenes();
    // Listed before the build, so that IsSceneLoaded is already true when the scene's components
    // wake.
    loadedScenes_.push_back(request.name);
    Node::Build(request.name, builder->second);
    sceneLoaded.Raise(request.name, request.mode);
}

void Engine::UnloadScenes() {
    // Destroy only queues the root, which leaves time to move persistent nodes out from under it.
    // They land at the end of `roots_`, where this loop reaches them and skips them.
    for (size_t i = 0; i < roots_.size(); ++i) {
        if (roots_[i]->persistent_) continue;
        roots_[i]->Destroy();
        RescuePersistent(*roots_[i]);
    }
    DestroyPending();
    loadedScenes_.clear();
}

void Engine::RescuePersistent(Node& node) {
    // Goes through a copy, because SetParent takes the child out of the node's own list. A rescued
    // child keeps everything below it, so the search stops there.
    for (const auto& child : node.Children()) {
        if (child->persistent_) {
            child->SetParent(nullptr);
        } else {
            RescuePersistent(*child);
        }
    }
}

Ref<Node> Engine::FindNode(std::string_view name) const {
    const auto search = [name](const auto& self, const std::vector<std::unique_ptr<Node>>& nodes) -> Ref<Node> {
        for (const auto& node : nodes) {
            // An inactive node hides its whole branch. Otherwise a node is tested before its
            // children, and its branch before the next sibling.
            if (!node->ActiveInHierarchy()) continue;
            if (node->Name() == name) return node.get();
            if (Ref<Node> found = self(self, node->ChildList())) return found;
        }
        return nullptr;
    };
    return search(search, roots_);
}

void Engine::SetFocus(bool hasFocus) {
    if (std::exchange(hasFocus_, hasFocus) == hasFocus) return;
    Broadcast([hasFocus](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void Engine::Broadcast(const std::function<void(Component&)>& tell) {
    // Gathered before the first call, so that listeners can change the tree; those destroyed on
    // the way are skipped.
    std::vector<Ref<Component>> listeners;
    for (const auto& root : roots_) {
        if (root->ActiveInHierarchy()) root->CollectBelow(listeners, false);
    }
    for (const auto& listener : listeners) {
        if (listener) RunLogged([&] { tell(*listener); });
    }
}

}  // namespace engine
