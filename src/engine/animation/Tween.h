#pragma once

#include <functional>
#include <memory>

#include "engine/animation/Ease.h"
#include "engine/async/Wait.h"
#include "engine/base/Math.h"
#include "engine/base/Signal.h"

namespace engine {

class Node;
struct TweenState;

/// A handle to a running change of a value: `co_await TweenScale(node, 1.2f, 0.3).SetEase(Ease::OutBack)`.
///
/// A tween starts by itself in the next animation phase, reads its start value then, and goes on while its target is
/// hidden, whether or not the handle is kept. It ends, without its completion callback, when killed or when its
/// target is destroyed. Awaiting it waits for any of these ends. The default ease is out-quad.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    /// `apply` gets the eased progress, 0 to 1; `begin` runs once before the first step.
    Tween(const Object& target, double seconds, std::function<void(float)> apply, Action begin = {});

    Tween SetEase(Ease ease) const;
    Tween SetEase(std::function<float(float)> curve) const;
    Tween SetDelay(double seconds) const;
    Tween SetLoops(int count) const;
    Tween OnUpdate(Action callback) const;
    Tween OnComplete(Action callback) const;

    bool IsActive() const;
    void Kill() const;
    /// Jumps to the end and runs the completion callback.
    void Complete() const;

    Wait WaitForEnd(CancellationToken token = {}) const;
    Wait operator co_await() const { return WaitForEnd(); }

protected:
    friend class Sequence;
    std::shared_ptr<TweenState> state_;
};

/// Tweens and callbacks on one time line. A tween that is added runs only as a part of the sequence.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Object& target);

    Sequence Append(const Tween& tween) const;
    Sequence AppendInterval(double seconds) const;
    Sequence AppendCallback(Action callback) const;
};

/// Kills the tweens and sequences of this very object: a node's and its components' are separate.
void KillTweens(const Object& target);

/// Tweens any number, vector or colour from what `get` answers at the start.
template <class T, class Getter, class Setter>
Tween TweenValue(const Object& target, Getter get, Setter set, T end, double seconds) {
    const auto start = std::make_shared<T>();
    return Tween(
        target, seconds, [=](float t) { set(t == 1 ? end : LerpUnclamped(*start, end, t)); }, [=] { *start = get(); });
}

/// The same for a property with a getter and a setter.
template <class Target, class T, class Result>
Tween TweenProperty(Target& target, T (Target::*get)() const, Result (Target::*set)(T), T end, double seconds) {
    return TweenValue(target, std::bind_front(get, &target), std::bind_front(set, &target), end, seconds);
}

/// In the world.
Tween TweenMove(Node& node, Vec3 position, double seconds);
Tween TweenAnchoredPosition(Node& node, Vec2 position, double seconds);
Tween TweenSizeDelta(Node& node, Vec2 sizeDelta, double seconds);
Tween TweenScale(Node& node, Vec3 scale, double seconds);
Tween TweenScale(Node& node, float scale, double seconds);
/// Swings out by `punch` and rings back to where it began. `vibrato` is the number of swings a second;
/// `elasticity`, 0 to 1, is how far it swings to the opposite side.
Tween TweenPunchScale(Node& node, Vec3 punch, double seconds, int vibrato = 10, float elasticity = 1);
/// Jitters around the local position with fading strength and ends where it began.
Tween TweenShakePosition(Node& node, float strength, double seconds, int vibrato = 10);

}  // namespace engine
