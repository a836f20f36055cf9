#pragma once

#include "game/core/transformer/Transformer_Scalar.h"

namespace game {

/// The base of a scene's root component. It holds Initialize back for a moment, until every other component of the
/// scene has had its first frame.
class CScene : public Component {
protected:
    virtual void Initialize() = 0;
    /// The scene is going away. This hides Component::Destroy.
    virtual void Destroy() = 0;
    // Both run only after Initialize.
    virtual void Inner_Update() = 0;
    virtual void Inner_FixedUpdate() = 0;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override { Destroy(); }

private:
    void OnDone();

    Transformer_Scalar m_pTimer{0};
    bool m_IsInitialize = false;
};

}  // namespace game
