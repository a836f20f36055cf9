#pragma once

#include "game/core/Prelude.h"

namespace game {

/// When it wakes in Thai, gives the text on its object the Thai font and the Thai material of the same preset.
class FontChanger : public Component {
public:
    Task<> ChangeFont();

protected:
    void Awake() override;
};

}  // namespace game
