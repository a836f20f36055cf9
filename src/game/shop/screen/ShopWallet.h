#pragma once

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"

namespace game {

/// The shop's own energy and jewel counters, since the shop hides the HUD.
class ShopWallet : public Component {
public:
    Ref<Text> energy, jewels;

protected:
    void OnEnable() override { Redraw(); }
    void Update() override { Redraw(); }

private:
    void Redraw();
};

}  // namespace game
