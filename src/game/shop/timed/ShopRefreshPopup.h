#pragma once

#include "engine/ui/UiFwd.h"
#include "game/ui/BaseUI.h"

namespace game {

class UI_State_Color;

/// Draws new daily deals for jewels or for an ad.
class ShopRefreshPopup : public BaseUI {
public:
    void OnActive() override;
    void Init();
    void RefreshWithJewel();
    void ShowAd();

    Ref<Text> _jewelCostText;
    Ref<UI_State_Color> _jewelCostColor;
    Ref<Button> _closeButton, _bgButton, _jewelButton, _adButton;

protected:
    void Start() override;

private:
    void OnADDone();
    void DrawNewDeals();
};

}  // namespace game
