#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/base/Signal.h"
#include "engine/scene/Node.h"

namespace engine {

/// One state of an Animator: curves that pose nodes, and events at points of its time line. Templates write it as
/// a chain: `animator.AddState("Merge", 0.3f).Scale(icon, {{0, 0.6f}, {0.3f, 1, Ease::OutBack}}).Then("Normal")`.
class AnimationClip {
public:
    AnimationClip(std::string name, float duration) : name_(std::move(name)), duration_(duration) {}

    const std::string& Name() const { return name_; }
    float Duration() const { return duration_; }

    AnimationClip& Loop();
    /// The state that follows this one. Without one, the clip holds its last pose.
    AnimationClip& Then(std::string state);

    AnimationClip& Scale(Node& node, Curve<float> curve);
    AnimationClip& ScaleXY(Node& node, Curve<Vec2> curve);
    /// The anchored position.
    AnimationClip& Move(Node& node, Curve<Vec2> curve);
    AnimationClip& Rotate(Node& node, Curve<float> degrees);
    /// Any property with a setter: `Animate(group, &CanvasGroup::SetAlpha, {{0, 0}, {0.2f, 1}})`.
    template <class Target, class Base, class Result, class T>
    AnimationClip& Animate(Target& target, Result (Base::*set)(T), Curve<std::remove_cvref_t<T>> curve) {
        return Pose(target,
                    [&target, set, curve = std::move(curve)](float time) { (target.*set)(curve.Evaluate(time)); });
    }
    /// Calls `pose` with the clip's time in every frame, for as long as `target` lives.
    AnimationClip& Pose(const Object& target, std::function<void(float time)> pose);

    AnimationClip& Switch(Node& node, float time, bool active);
    AnimationClip& Event(float time, Action handler);

private:
    friend class Animator;
    struct Track {
        Lifetime target;
        std::function<void(float)> pose;
    };
    struct TimedEvent {
        float time;
        Action handler;
    };

    void Sample(float time) const;

    std::string name_;
    std::string next_;
    float duration_;
    bool loops_ = false;
    std::vector<Track> tracks_;
    /// In order of time.
    std::vector<TimedEvent> events_;
};

}  // namespace engine
