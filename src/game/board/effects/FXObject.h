#pragma once

#include "game/core/Prelude.h"

namespace game {

class DefaultFxAnimator;

/// Shows an effect for a fixed time, once or over and over, or leaves the timing to a DefaultFxAnimator.
class FXObject : public Component {
public:
    using RestoreAction = std::function<void(FXObject&)>;

    /// The action runs whenever the effect stops.
    void Init(RestoreAction onRestore);
    void Play(bool loop);
    void Stop();
    bool GetCurrentPlayState() const { return m_IsCurrentPlay; }

    /// Optional.
    Ref<DefaultFxAnimator> Animator;
    /// What shows the effect.
    Ref<Node> Object;
    float totalTime = 0;
    bool isLoop = true;

protected:
    void Update() override;
    void OnDisable() override { elapsedTimer = totalTime; }

private:
    float elapsedTimer = 0;
    RestoreAction onRestoreObject;
    bool m_IsCurrentPlay = false;
};

}  // namespace game
