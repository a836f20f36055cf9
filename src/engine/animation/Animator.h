#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/animation/AnimationClip.h"

namespace engine {

/// Plays one of its named states at a time. The first state added is the default, which starts again at each
/// activation. Events fire only from the animator's own step, never inside Play or an activation, and a long frame
/// skips none of them. A state that is left early first lands on its last pose, so nothing stays half-way.
class Animator : public Component {
public:
    AnimationClip& AddState(std::string name, float duration);
    /// To extend a state that shared code added. Throws for an unknown name.
    AnimationClip& State(std::string_view name);
    bool HasState(std::string_view name) const;
    /// Lets a trigger lead to a state of another name.
    void AddTrigger(std::string trigger, std::string state);

    /// Switches to the state, unless it is already under way. An unknown name is logged as an error.
    void Play(std::string_view state);
    /// Starts the state over from this fraction of its length.
    void Play(std::string_view state, float normalizedTime);
    /// Starts over the state of the trigger's name, or the one that AddTrigger gave it.
    void SetTrigger(std::string_view trigger);

    /// Empty before the first activation.
    std::string_view CurrentState() const;

protected:
    void OnEnable() override;

private:
    Ptr<const AnimationClip> FindState(std::string_view name) const;
    void Enter(Ptr<const AnimationClip> state, float time);
    void Step(float seconds);
    /// False when an event's handler left the state or switched the animator off.
    bool FireDueEvents();

    std::deque<AnimationClip> states_;
    std::vector<std::pair<std::string, std::string>> triggers_;
    Ptr<const AnimationClip> current_;
    float time_ = 0;
    size_t nextEvent_ = 0;
    int entries_ = 0;
    bool finished_ = false;
};

}  // namespace engine
