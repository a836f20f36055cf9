#pragma once

#include "game/core/Prelude.h"

namespace game {

/// A popup with nothing but a close button and someone to tell.
class SimpleEndPopup : public Component {
public:
    void Show(Action onClose) { OnClose = std::move(onClose); }
    void OnClickClose();

    Action OnClose;
};

}  // namespace game
