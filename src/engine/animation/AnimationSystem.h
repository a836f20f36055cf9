#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// The engine system that steps animators, particles and skeletons in the animation phase.
class AnimationSystem {
public:
    /// Calls `step` with the frame time in every frame for as long as the component stays active and enabled.
    /// Call it from OnEnable; a second call for a component that is still listed changes nothing.
    static void Add(Component& component, std::function<void(float seconds)> step);

    AnimationSystem();

private:
    struct Entry {
        Ref<Component> component;
        std::function<void(float)> step;
    };

    void Advance();

    std::vector<Entry> entries_;
    /// Kept apart, because a step may enable further components.
    std::vector<Entry> added_;
};

}  // namespace engine
