#pragma once

#include <vector>

#include "engine/ui/UiFwd.h"
#include "game/ui/BaseUI.h"

namespace game {

class AllIapItem;

/// A plain list of the store's products. Its button in the left side panel is switched off in this build.
class AllIapPopup : public BaseUI {
public:
    void Init();
    void OnActive() override;

    std::vector<Ref<AllIapItem>> _iapItems;
    Ref<Button> _closeButton, _bgButton;

protected:
    void Awake() override;
};

}  // namespace game
