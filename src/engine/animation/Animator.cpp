/*
 * Drives one clip at a time from a step that AnimationSystem calls. Each step advances the time,
 * samples the pose, fires the events now due and, at the end, loops the clip, follows its next
 * state or holds. Every change of state passes through Enter, which resets time, event index and
 * finished flag together.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// Summed frame times may fall just short of a mark. Events and the clip's end share this margin,
// so an event at the very end fires before the clip finishes.
constexpr float kTimeTolerance = 1e-5f;

}  // namespace

AnimationClip& Animator::AddState(std::string name, float duration) {
    // A deque keeps its elements in place as it grows at the end, so the returned reference and
    // current_ stay valid when more states are added.
    return states_.emplace_back(std::move(name), duration);
}

AnimationClip& Animator::State(std::string_view name) {
    const auto found = std::ranges::find(states_, name, &AnimationClip::Name);
    if (found == states_.end()) throw std::invalid_argument("No animator state " + std::string(name));
    return *found;
}

bool Animator::HasState(std::string_view name) const {
    return static_cast<bool>(FindState(name));
}

Ptr<const AnimationClip> Animator::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states_, name, &AnimationClip::Name);
    return found == states_.end() ? nullptr : &*found;
}

void Animator::AddTrigger(std::string trigger, std::string state) {
    triggers_.emplace_back(std::move(trigger), std::move(state));
}

void Animator::Play(std::string_view state) {
    if (!current_ || finished_ || current_->name_ != state) Play(state, 0);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const auto clip = FindState(state);
    if (!clip) {
        Log::Error("No animator state \"" + std::string(state) + "\" on " + GetNode().Path());
        return;
    }
    if (IsActiveAndEnabled()) Enter(clip, normalizedTime * clip->duration_);
}

void Animator::SetTrigger(std::string_view trigger) {
    const auto mapped = std::ranges::find(triggers_, trigger, &std::pair<std::string, std::string>::first);
    Play(mapped == triggers_.end() ? trigger : mapped->second, 0);
}

std::string_view Animator::CurrentState() const {
    return current_ ? std::string_view(current_->name_) : "";
}

void Animator::OnEnable() {
    AnimationSystem::Add(*this, [this](float seconds) { Step(seconds); });
    if (!states_.empty()) Enter(&states_.front(), 0);
}

void Animator::Enter(Ptr<const AnimationClip> state, float time) {
    if (current_ && !finished_) current_->Sample(current_->duration_);
    current_ = state;
    time_ = time;
    finished_ = false;
    ++entries_;
    const auto& events = state->events_;
    // Events before the start time are skipped, while one exactly at it is left for the next step:
    // a clip entered at 0.2 passes over 0.1 but not 0.2.
    nextEvent_ = std::ranges::lower_bound(events, time, {}, &AnimationClip::TimedEvent::time) - events.begin();
    state->Sample(time);
}

void Animator::Step(float seconds) {
    // On a node that was already active, the states are added after OnEnable.
    if (!current_ && !states_.empty()) Enter(&states_.front(), 0);
    if (!current_ || finished_) return;

    const AnimationClip& clip = *current_;
    time_ += seconds;
    clip.Sample(std::min(time_, clip.duration_));
    if (!FireDueEvents() || time_ + kTimeTolerance < clip.duration_) return;

    if (clip.loops_ && clip.duration_ > 0) {
        // The excess carries over: 0.6 in a clip of 0.5 goes on at 0.1. The max covers a time
        // within the tolerance but still below the end.
        time_ = std::fmod(std::max(time_ - clip.duration_, 0.0f), clip.duration_);
        nextEvent_ = 0;
        clip.Sample(time_);
        return;
    }
    clip.Sample(clip.duration_);
    finished_ = true;
    if (!clip.next_.empty()) Play(clip.next_, 0);
}

bool Animator::FireDueEvents() {
    // The counter also catches a handler that restarts the same state, which comparing current_
    // would miss.
    const int entry = entries_;
    const auto& events = current_->events_;
    while (nextEvent_ < events.size() && events[nextEvent_].time <= time_ + kTimeTolerance) {
        // Runs a copy, because a handler that adds events to this clip may move the stored ones.
        RunLogged(Action(events[nextEvent_++].handler), "a clip event");
        if (entries_ != entry || !IsActiveAndEnabled()) return false;
    }
    return true;
}

}  // namespace engine
