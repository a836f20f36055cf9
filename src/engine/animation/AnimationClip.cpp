/*
 * Builds a clip through chained calls and poses its targets at a given time. The curve methods all
 * end in Pose, which adds a track; Switch goes through Event, and Sample fires no events.
 */
#include "engine/animation/AnimationClip.h"

namespace engine {

AnimationClip& AnimationClip::Loop() {
    loops_ = true;
    return *this;
}

AnimationClip& AnimationClip::Then(std::string state) {
    next_ = std::move(state);
    return *this;
}

AnimationClip& AnimationClip::Scale(Node& node, Curve<float> curve) {
    return Animate(node, static_cast<Node& (Node::*)(float)>(&Node::SetLocalScale), std::move(curve));
}

AnimationClip& AnimationClip::ScaleXY(Node& node, Curve<Vec2> curve) {
    return Pose(node,
                [&node, curve = std::move(curve)](float time) { node.SetLocalScale(Vec3(curve.Evaluate(time), 1)); });
}

AnimationClip& AnimationClip::Move(Node& node, Curve<Vec2> curve) {
    return Animate(node, &Node::SetAnchoredPosition, std::move(curve));
}

AnimationClip& AnimationClip::Rotate(Node& node, Curve<float> degrees) {
    return Animate(node, &Node::SetLocalRotation, std::move(degrees));
}

AnimationClip& AnimationClip::Pose(const Object& target, std::function<void(float)> pose) {
    // A pose may hold a bare reference to its target, so Sample must check the lifetime stored
    // beside it before each call.
    tracks_.push_back({target.GetLifetime(), std::move(pose)});
    return *this;
}

AnimationClip& AnimationClip::Switch(Node& node, float time, bool active) {
    return Event(time, [target = Ref<Node>(node), active] {
        if (target) target->SetActive(active);
    });
}

AnimationClip& AnimationClip::Event(float time, Action handler) {
    // A time past the end is pulled back to it: 0.5 in a clip of 0.3 becomes 0.3. Inserting at the
    // upper bound keeps events of equal time in the order they were added.
    time = std::min(time, duration_);
    events_.insert(std::ranges::upper_bound(events_, time, {}, &TimedEvent::time), {time, std::move(handler)});
    return *this;
}

void AnimationClip::Sample(float time) const {
    for (const Track& track : tracks_) {
        if (track.target.IsAlive()) track.pose(time);
    }
}

}  // namespace engine
