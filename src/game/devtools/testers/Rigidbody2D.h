#pragma once

#include "game/core/Prelude.h"

namespace game::devtools {

/// A body that glides and spins in fixed steps. Nothing collides with it.
class Rigidbody2D : public Component {
public:
    /// World units and degrees a second.
    Vec2 velocity{0, 0};
    float angularVelocity = 0;

protected:
    void FixedUpdate() override {
        const auto seconds = static_cast<float>(Engine::Current().settings.fixedStep);
        Node& node = GetNode();
        node.SetPosition(node.Position() + Vec3(velocity * seconds, 0));
        node.SetLocalRotation(node.LocalRotation() + angularVelocity * seconds);
    }
};

}  // namespace game::devtools
