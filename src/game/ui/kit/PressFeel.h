#pragma once

#include "game/core/Prelude.h"

namespace game::kit {

/// Makes the control on its node dip while pressed. The dip multiplies the scale that the node has from elsewhere.
class PressFeel : public Component {
protected:
    void Awake() override;
    void OnDisable() override { SetDip(1); }

private:
    void DipTo(float factor);
    void SetDip(float factor);

    float dip_ = 1;
    Vec3 restScale_{1};
};

}  // namespace game::kit
