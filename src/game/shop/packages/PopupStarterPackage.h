#pragma once

#include <string>

#include "engine/ui/UiFwd.h"
#include "game/ui/BaseUI.h"

namespace game {

class PackageItem;

/// Shows both starter packs, with a dim over the one that cannot be bought. Closing it ends the offer for the day.
class PopupStarterPackage : public BaseUI {
public:
    /// Whether the popup should come up by itself: once a day, while a pack is on offer.
    static bool IsDue();

    void OnActive() override;
    void OnInactive() override;
    void Refresh();

    Ref<Text> _title, _timer;
    Ref<PackageItem> _starterPack1, _starterPack2;
    Ref<Button> _closeButton, _bgButton;
    /// These must swallow taps: nothing else keeps a pack from being sold twice or out of turn.
    Ref<Node> _pack1Dim, _pack2Dim;

protected:
    void Start() override;
    void Update() override;

private:
    void OnIapPurchased(const std::string& productId);
};

}  // namespace game
