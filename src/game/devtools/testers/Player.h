#pragma once

#include "game/devtools/testers/Rigidbody2D.h"

namespace game::devtools {

/// Steers a test object with the arrow keys or W, A, S and D, one direction at a time, and keeps it upright.
class Player : public Component {
public:
    static constexpr float speed = 100;

    Ref<Rigidbody2D> rgd;

protected:
    void Update() override;
};

}  // namespace game::devtools
