#pragma once

#include "game/core/Prelude.h"

namespace game {

/// Switches on the corner of the bottom bar that holds the inventory button.
class Bottom_InventoryActive : public Component {
public:
    void SetActiveInventoryIcon() { GetNode().SetActive(true); }

protected:
    void Start() override { SetActiveInventoryIcon(); }
};

}  // namespace game
