#pragma once

#include "game/core/Prelude.h"

namespace game::kit {

/// Puts its node's canvas above the shown ones of the same base order whenever it is shown itself.
class PopupStacker : public Component {
public:
    explicit PopupStacker(int baseOrder) : baseOrder_(baseOrder) {}

protected:
    void OnEnable() override;

private:
    int baseOrder_;
};

}  // namespace game::kit
