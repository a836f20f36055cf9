#pragma once

#include "game/core/Prelude.h"

namespace game {

/// Gives a pooled effect back to its pool when the particle system on its node has run out.
class StopActionHandler : public Component {
public:
    enum class EffectType : int { Broken = 0, BrokenBox = 1, Bubble = 2, MakeItem = 3, Storage = 4 };

    explicit StopActionHandler(EffectType effectType) : _effectType(effectType) {}

    void ReleaseEffect();

protected:
    void Start() override;

private:
    EffectType _effectType;
};

}  // namespace game
