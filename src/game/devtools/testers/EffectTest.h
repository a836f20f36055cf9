#pragma once

#include "engine/animation/ParticleSystem.h"
#include "game/core/Prelude.h"

namespace game::devtools {

/// Plays particles that are drawn to a target, from its first frame.
class EffectTest : public Component {
public:
    Ref<ParticleSystem> _attractor;

protected:
    void Start() override { _attractor->Play(); }
};

}  // namespace game::devtools
