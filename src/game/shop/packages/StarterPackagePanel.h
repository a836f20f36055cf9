#pragma once

#include <string>

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"

namespace game {

class PackageItem;

/// The shop's banner of the starter pack that is due. The two packs are sold once each, in order.
class StarterPackagePanel : public Component {
public:
    /// Whether the player has come far enough for the packs and has one left to buy.
    static bool IsOnOffer();

    void Init();
    void Refresh();

    Ref<Text> _timer;
    Ref<PackageItem> _packageItem;

protected:
    void Update() override;

private:
    void OnIapPurchased(const std::string& productId);
};

}  // namespace game
