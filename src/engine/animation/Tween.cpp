/*
 * Moves values over time, frame by frame, and nests such changes into sequences. Each handle
 * shares a TweenState with TweenSystem, whose list keeps the state alive after the handle is gone.
 * In the animation phase the system adds the frame's time and calls Seek, which works out cycle
 * and fraction for Show; Show first drives nested steps through their own Seek, then passes eased
 * progress to apply. The setters write straight into the shared state, so a change counts from the
 * next Seek on.
 */
#include "engine/animation/Tween.h"

#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

// Summed frame times can miss a limit by a hair: ten additions of 0.1 give 0.9999999999999999,
// which must still finish a tween of one second.
constexpr double kTimeTolerance = 1e-7;

}  // namespace

struct TweenState {
    struct Step {
        double at;
        std::shared_ptr<TweenState> tween;
    };

    bool IsActive() const { return !ended && !target.HasEnded(); }
    // The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5. A negative
    // loop count never ends.
    double Length() const { return loops < 0 ? std::numeric_limits<double>::infinity() : delay + duration * loops; }

    /// Shows the state at `time` since the tween was made. Time only moves forward.
    void Seek(double time) {
        // Nothing happens before the delay is over, not even begin, so the start value is read
        // after the delay.
        if (!IsActive() || time + kTimeTolerance < delay) return;
        // RewindSteps leaves started alone, so a step in a looping sequence keeps the start value
        // of its first lap.
        if (!std::exchange(started, true) && begin) begin();
        const bool finished = time + kTimeTolerance >= Length();
        // The end is shown as fraction 1 of the last cycle. The division below would give fraction
        // 0 there and jump back to the start, and a duration of zero can't be divided by.
        if (finished || duration <= 0) {
            Show(std::max(loops, 1) - 1, 1);
        } else {
            // With delay 0.5 and duration 2, time 5 gives 2.25: cycle 2, a quarter through. The
            // max covers a time that only the tolerance let past the delay.
            const double cycles = std::max(time - delay, 0.0) / duration;
            Show(static_cast<int64_t>(cycles), cycles - std::floor(cycles));
        }
        // The apply function may have killed the tween or destroyed its target, so activity is
        // tested again before each callback.
        if (onUpdate && IsActive()) onUpdate();
        if (!finished || !IsActive()) return;
        // Ended is set first, so the callback already sees an inactive handle. It runs from a
        // copy, so it can replace onComplete without destroying itself.
        ended = true;
        if (const Action callback = onComplete) callback();
    }

    void Show(int64_t newCycle, double fraction) {
        // On a new cycle the steps first play out the old lap, so that their last values and
        // callbacks aren't lost, and then become ready again. A jump over several laps does this
        // only once.
        if (std::exchange(cycle, newCycle) != newCycle) {
            SeekSteps(duration);
            RewindSteps();
        }
        SeekSteps(fraction * duration);
        if (!apply || !IsActive()) return;
        const auto t = static_cast<float>(fraction);
        // A custom curve wins over the ease, in whichever order the two were set.
        apply(curve ? curve(t) : Evaluate(ease, t));
    }

    // Each step gets the time since its own place on the line. Indexing still works when a
    // callback appends a step, and the loop stops when one ends the sequence.
    void SeekSteps(double time) {
        for (size_t i = 0; i < steps.size() && IsActive(); ++i) steps[i].tween->Seek(time - steps[i].at);
    }

    // Clears ended for killed steps too, so they play again in the next lap.
    void RewindSteps() {
        for (const Step& step : steps) {
            step.tween->ended = false;
            step.tween->cycle = 0;
            step.tween->RewindSteps();
        }
    }

    Lifetime target;
    std::function<void(float)> apply;
    std::function<float(float)> curve;
    Action begin, onUpdate, onComplete;
    std::vector<Step> steps;
    double duration = 0, delay = 0, elapsed = 0;
    int64_t cycle = 0;
    int loops = 1;
    Ease ease = Ease::OutQuad;
    bool started = false, ended = false, inSequence = false;
};

namespace {

class TweenSystem {
public:
    TweenSystem() {
        Engine::Current().On(FramePhase::Animation, [this] { Advance(); });
    }

    std::vector<std::shared_ptr<TweenState>> running;

private:
    void Advance() {
        // Tweens that a callback starts wait for the next frame.
        for (size_t i = 0, count = running.size(); i < count; ++i) {
            // The copied pointer keeps the state alive and valid while callbacks add tweens and
            // the list reallocates.
            const auto tween = running[i];
            if (tween->inSequence) continue;
            tween->elapsed += Time::DeltaTime();
            try {
                tween->Seek(tween->elapsed);
            } catch (const std::exception& error) {
                // An exception ends just the tween that threw; the others still advance.
                tween->ended = true;
                Log::Exception(error, "a tween");
            }
        }
        // Removal waits until the loop is over, so that its indices hold. Steps leave the list as
        // well, since their sequence owns them and hands them their time.
        std::erase_if(running, [](const auto& tween) { return tween->inSequence || !tween->IsActive(); });
    }
};

// Does nothing on an empty handle, so the setters and Kill may be called on a default-made Tween.
template <class Field, class Value>
void Assign(const std::shared_ptr<TweenState>& state, Field TweenState::* field, Value&& value) {
    if (state) (*state).*field = std::forward<Value>(value);
}

/// Adds `offset(t)` to the value that the property has at the start.
Tween TweenOffset(Node& node, Vec3 (Node::*get)() const, Node& (Node::*set)(Vec3), std::function<Vec3(float)> offset,
                  double seconds) {
    // Both functions share this value: begin fills it and apply reads it. Holding the node by
    // reference works because Seek stops once the target has ended.
    const auto start = std::make_shared<Vec3>();
    return Tween(
               node, seconds, [=, &node](float t) { (node.*set)(*start + offset(t)); },
               [=, &node] { *start = (node.*get)(); })
        .SetEase(Ease::Linear);
}

// A whole number of swings, at least two, brings the sine back to zero at the end: 10 a second for
// 0.25 seconds is 2.5, cut to 2.
float SwingCount(int vibrato, double seconds) {
    return std::max(2.0f, std::floor(static_cast<float>(vibrato * seconds)));
}

std::function<Vec3(float)> Ringing(Vec3 punch, float swings, float elasticity) {
    return [=](float t) {
        // With two swings, t = 0.25 gives 0.75 of the punch outward and t = 0.75 gives -0.25,
        // which elasticity then scales; at 0 it never crosses to the opposite side.
        const float wave = std::sin(t * swings * kPi) * (1 - t);
        return punch * (wave < 0 ? wave * elasticity : wave);
    };
}

}  // namespace

Tween::Tween(const Object& target, double seconds, std::function<void(float)> apply, Action begin)
    : state_(std::make_shared<TweenState>()) {
    state_->target = target.GetLifetime();
    state_->duration = std::max(seconds, 0.0);
    state_->apply = std::move(apply);
    state_->begin = std::move(begin);
    // Listing the state runs nothing yet, so setters chained to the constructor still apply to the
    // first Seek.
    Engine::System<TweenSystem>().running.push_back(state_);
}

Tween Tween::SetEase(Ease ease) const {
    Assign(state_, &TweenState::ease, ease);
    return *this;
}

Tween Tween::SetEase(std::function<float(float)> curve) const {
    Assign(state_, &TweenState::curve, std::move(curve));
    return *this;
}

Tween Tween::SetDelay(double seconds) const {
    Assign(state_, &TweenState::delay, seconds);
    return *this;
}

Tween Tween::SetLoops(int count) const {
    Assign(state_, &TweenState::loops, count);
    return *this;
}

Tween Tween::OnUpdate(Action callback) const {
    Assign(state_, &TweenState::onUpdate, std::move(callback));
    return *this;
}

Tween Tween::OnComplete(Action callback) const {
    Assign(state_, &TweenState::onComplete, std::move(callback));
    return *this;
}

bool Tween::IsActive() const {
    return state_ && state_->IsActive();
}

void Tween::Kill() const {
    Assign(state_, &TweenState::ended, true);
}

// An endless tween has no end to jump to and is left as it is. The local pointer keeps the state
// alive if the callback drops the last handle.
void Tween::Complete() const {
    if (const auto state = state_; state && state->loops >= 0) state->Seek(state->Length());
}

Wait Tween::WaitForEnd(CancellationToken token) const {
    return WaitUntil([tween = *this] { return !tween.IsActive(); }, std::move(token));
}

Sequence::Sequence(const Object& target) : Tween(target, 0, nullptr) {}

Sequence Sequence::Append(const Tween& tween) const {
    const Shared state(state_), step(tween.state_);
    step->inSequence = true;
    step->loops = std::max(step->loops, 1);
    state->steps.push_back({state->duration, tween.state_});
    state->duration += step->Length();
    return *this;
}

Sequence Sequence::AppendInterval(double seconds) const {
    Shared(state_)->duration += seconds;
    return *this;
}

// The step has no length and is never listed in the system; it completes at the first Seek that
// reaches its place.
Sequence Sequence::AppendCallback(Action callback) const {
    Tween step;
    step.state_ = std::make_shared<TweenState>();
    return Append(step.OnComplete(std::move(callback)));
}

// Only marks the tweens, so a callback may call this while Advance walks the list.
void KillTweens(const Object& target) {
    for (const auto& tween : Engine::System<TweenSystem>().running) {
        if (tween->target == target.GetLifetime()) tween->ended = true;
    }
}

Tween TweenMove(Node& node, Vec3 position, double seconds) {
    return TweenProperty(node, &Node::Position, &Node::SetPosition, position, seconds);
}

Tween TweenAnchoredPosition(Node& node, Vec2 position, double seconds) {
    return TweenProperty(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, position, seconds);
}

Tween TweenSizeDelta(Node& node, Vec2 sizeDelta, double seconds) {
    return TweenProperty(node, &Node::SizeDelta, &Node::SetSizeDelta, sizeDelta, seconds);
}

Tween TweenScale(Node& node, Vec3 scale, double seconds) {
    return TweenProperty<Node, Vec3, Node&>(node, &Node::LocalScale, &Node::SetLocalScale, scale, seconds);
}

Tween TweenScale(Node& node, float scale, double seconds) {
    return TweenScale(node, Vec3(scale), seconds);
}

Tween TweenPunchScale(Node& node, Vec3 punch, double seconds, int vibrato, float elasticity) {
    return TweenOffset(node, &Node::LocalScale, &Node::SetLocalScale,
                       Ringing(punch, SwingCount(vibrato, seconds), elasticity), seconds);
}

Tween TweenShakePosition(Node& node, float strength, double seconds, int vibrato) {
    // Two waves whose rates share no factor never line up, which reads as random.
    constexpr float kSecondRate = 1.37f;
    const auto jitter = [strength, swings = SwingCount(vibrato, seconds)](float t) {
        const float phase = t * swings * kPi;
        return Vec3(std::sin(phase), std::sin(phase * kSecondRate), 0) * strength * (1 - t);
    };
    return TweenOffset(node, &Node::LocalPosition, &Node::SetLocalPosition, jitter, seconds);
}

}  // namespace engine
