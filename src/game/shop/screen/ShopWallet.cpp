/*
 * Copies the player's energy and jewels to the counters each frame, so no change event is needed.
 */
#include "game/shop/screen/ShopWallet.h"

#include "engine/ui/Ui.h"
#include "game/player/InfoManager.h"

namespace game {

void ShopWallet::Redraw() {
    const Shared<UserData> user = InfoManager::Instance()->UserData;
    energy->SetNumber(user->Energy());
    jewels->SetNumber(user->Jewel());
}

}  // namespace game
