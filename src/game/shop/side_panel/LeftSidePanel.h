#pragma once

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"

namespace game {

/// The buttons at the left edge of the world view, which lead to the starter packs and the video bonus.
class LeftSidePanel : public Component {
public:
    /// For the view that is on screen.
    void RefreshButtons();
    void RefreshButtons(bool isIngame);

    Ref<Button> _starterPackageButton, _videoBonusButton, _allIAPButton;
    Ref<Text> _starterPackageTimer, _videoBonusTimer;

protected:
    void Awake() override;
    void Update() override;

private:
    void RefreshStarterPackageButton(bool isIngame);
    /// Hides the all-products button for good.
    void SetAllIapForApple();

    bool _shouldShowAllIap = true;
};

}  // namespace game
