#pragma once

#include "game/core/Prelude.h"

namespace game {

/// Fits its node, once, to the part of the screen that no notch covers.
class SetSafeAreaUI : public Component {
public:
    Vec2 GetSafeAreaSize() const { return GetNode().Size(); }

protected:
    void Awake() override;
};

}  // namespace game
