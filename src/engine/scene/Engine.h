#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/scene/Node.h"

namespace engine {

/// The places in a frame where the engine's systems and its host can hook in, in the order they come.
enum class FramePhase {
    /// Device services deliver their answers. Pending Start hooks and FixedUpdate follow.
    Begin,
    /// Pointer and key events. Waiting tasks and then the Update hooks follow.
    Input,
    /// Tweens, animators, particles and skeletons. The LateUpdate hooks follow.
    Animation,
    /// The canvas settles. Comes twice: before and after the end-of-frame tasks, destruction and scene loads.
    Layout,
    /// Nothing of the game runs after this: the device store commits.
    End,
};

enum class LoadMode { Single, Additive };

/// Owns the scenes and runs their frames. One exists at a time; it needs no window, and drawing is a separate step
/// that the host takes between frames. Destroying it destroys every node and system, so a process can run the game
/// many times over.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Throws when there is no engine.
    static Engine& Current();
    static bool Exists();
    /// Runs `cleanup` when the current engine is destroyed, after its nodes and tasks, latest first.
    static void AtShutdown(Action cleanup);
    /// The current engine's one T, default-constructed on first use. A system that works in every frame hooks itself
    /// in with On() from its constructor.
    template <class T>
    static T& System() {
        Engine& engine = Current();
        if (void* present = engine.FindSystem(typeid(T))) return *static_cast<T*>(present);
        const auto system = std::make_shared<T>();
        engine.AddSystem(typeid(T), system);
        return *system;
    }

    void On(FramePhase phase, Action handler);
    void RunFrame(double seconds);

    /// `build` adds the scene's objects under the root that it is given. They wake together afterwards: the root's
    /// components first, then the others in tree order.
    void RegisterScene(std::string name, std::function<void(Node& root)> build);
    /// Requests the load; it happens at the end of the frame, in the order of the requests.
    void LoadScene(std::string name, LoadMode mode = LoadMode::Single);
    Task<> LoadSceneAsync(std::string name, LoadMode mode = LoadMode::Single);
    bool IsSceneLoaded(const std::string& name) const;
    Signal<const std::string&, LoadMode> sceneLoaded;

    const std::vector<std::unique_ptr<Node>>& Roots() const { return roots_; }
    /// The first component of this type on an active node of any scene.
    template <class T>
    Ref<T> FindComponent() const {
        for (const auto& root : roots_) {
            if (!root->ActiveInHierarchy()) continue;
            if (const Ref<T> found = root->GetComponentInChildren<T>()) return found;
        }
        return nullptr;
    }
    /// The first active node of this name in any scene.
    Ref<Node> FindNode(std::string_view name) const;

    bool HasFocus() const { return hasFocus_; }
    /// For the host: tells the components when the value changes.
    void SetFocus(bool hasFocus);
    /// Requests the end: at the end of the frame the components hear OnApplicationQuit and HasQuit turns true.
    void Quit() { quitRequested_ = true; }
    bool HasQuit() const { return hasQuit_; }

    /// What the game asks of its host.
    struct Settings {
        int targetFrameRate = 60;
        bool verticalSync = false;
        bool keepScreenAwake = false;
        double fixedStep = 1.0 / 60;
    } settings;

private:
    friend class Component;
    friend class Node;
    friend class Time;
    struct SceneRequest {
        std::string name;
        LoadMode mode;
    };

    void* FindSystem(std::type_index type) const;
    void AddSystem(std::type_index type, std::shared_ptr<void> system);
    void RunPhase(FramePhase phase);
    void RunStartHooks();
    void RunFixedSteps();
    void RunFrameHook(Component::Hook flag, void (Component::*hook)());
    void DropIdleComponents();
    void DestroyPending();
    void DestroyNow(Node& node);
    void DestroyNow(Component& component);
    void LoadPendingScenes();
    void Load(const SceneRequest& request);
    void UnloadScenes();
    void RescuePersistent(Node& node);
    void Broadcast(const std::function<void(Component&)>& tell);

    std::vector<std::unique_ptr<Node>> roots_;
    std::vector<Ref<Component>> awaitingStart_;
    std::vector<Ref<Component>> updating_;
    std::vector<Ref<Node>> doomedNodes_;
    std::vector<Ref<Component>> doomedComponents_;
    std::array<std::deque<Action>, 5> phaseHandlers_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> systems_;
    std::vector<Action> cleanups_;

    std::map<std::string, std::function<void(Node&)>> sceneBuilders_;
    std::deque<SceneRequest> sceneRequests_;
    std::vector<std::string> loadedScenes_;

    double deltaTime_ = 0, time_ = 0, fixedBacklog_ = 0;
    int64_t frameCount_ = 0;
    bool hasFocus_ = true, quitRequested_ = false, hasQuit_ = false;
};

/// Frame time of the current engine, in seconds.
class Time {
public:
    static double DeltaTime() { return Engine::Current().deltaTime_; }
    /// The same for arithmetic on positions and colours.
    static float Delta() { return static_cast<float>(DeltaTime()); }
    /// Since the engine started.
    static double Now() { return Engine::Current().time_; }
    static int64_t FrameCount() { return Engine::Current().frameCount_; }
};

}  // namespace engine
