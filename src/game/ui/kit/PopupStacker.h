#pragma once

#include "game/core/Prelude.h"

namespace game::kit {

/// Puts its node's canvas above the shown ones of the same base order whenever it is shown itself.
class PopupStacker : public Component {
public:
    explicit PopupStacker(int baseOrder) : baseOrder_(baseOrder) {}

    /// Puts a shown popup above the others again, as if it had just been shown.
    void Raise();

protected:
    void OnEnable() override { Raise(); }

private:
    int baseOrder_;
};

}  // namespace game::kit
