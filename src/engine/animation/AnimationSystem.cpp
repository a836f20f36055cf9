/*
 * Runs the registered steps once per animation phase. Add only queues an entry; Advance takes the
 * queue in, steps the entries whose component is active and then drops the idle ones, so a dropped
 * component must be added again.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace engine {

void AnimationSystem::Add(Component& component, std::function<void(float)> step) {
    AnimationSystem& system = Engine::System<AnimationSystem>();
    const auto isSame = [&](const Entry& entry) { return entry.component.Get() == &component; };
    if (std::ranges::any_of(system.entries_, isSame) || std::ranges::any_of(system.added_, isSame)) return;
    system.added_.push_back({component, std::move(step)});
}

AnimationSystem::AnimationSystem() {
    Engine::Current().On(FramePhase::Animation, [this] { Advance(); });
}

void AnimationSystem::Advance() {
    std::ranges::move(added_, std::back_inserter(entries_));
    added_.clear();

    const auto isIdle = [](const Entry& entry) { return !entry.component || !entry.component->IsActiveAndEnabled(); };
    const float seconds = Time::Delta();
    for (const Entry& entry : entries_) {
        // Tested right before each step, since an earlier step may have switched this component
        // off.
        if (!isIdle(entry)) RunLogged([&] { entry.step(seconds); }, "an animation");
    }
    std::erase_if(entries_, isIdle);
}

}  // namespace engine
