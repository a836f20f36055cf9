#pragma once

#include "game/core/Prelude.h"

namespace game {

/// Dresses a placed character in a fixed preset on its first frame. Without a preset, or before the tables have
/// loaded, the character hides instead of standing there undressed.
class AutoSkinChanger : public Component {
public:
    int PresetIdx = 0;

    void SetSkin();

protected:
    void Start() override;
};

}  // namespace game
