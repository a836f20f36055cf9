#pragma once

#include "game/core/Prelude.h"

namespace game {

/// Runs an effect through a start, a loop and an end phase, showing one object in each. Any of the three may be
/// missing. After the end phase it switches its own node off.
class DefaultFxAnimator : public Component {
public:
    enum class STATE : int { NONE = 0, START = 1, LOOP = 2, END = 3 };

    /// The action runs when the end phase is over.
    void Init(Action onEnd) { onEventEnd = std::move(onEnd); }
    /// Without the loop, the end follows the start. Ignored during the start phase.
    void Play(bool isLoop);
    /// Ignored during the end phase.
    void Stop(bool isPlayEnd);
    STATE State() const { return state; }

    float StartDuration = 0;
    Ref<Node> GoStart;
    /// Plays, looping, whenever it is enabled.
    bool IsAutoPlay = false;
    bool IsLoop = false;
    Ref<Node> GoLoop;
    float EndDuration = 0;
    Ref<Node> GoEnd;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Enter(STATE next, const Ref<Node>& shown);

    STATE state = STATE::NONE;
    float elapsedTime = 0;
    Action onEventEnd;
};

}  // namespace game
