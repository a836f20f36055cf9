/*
 * Gives the sound and sprite managers the functions through which they read the player's sound
 * switches and the item images, and gives the player's state a listener object for each of its
 * five slots. Both managers are created on the way, because the functions are stored in them.
 */
#include "game/boot/Wiring.h"

#include "game/board/PlayerBoardListener.h"
#include "game/board_panels/PlayerPanelListener.h"
#include "game/boot/PlayerHudListener.h"
#include "game/boot/PlayerShopListener.h"
#include "game/core/SoundManager.h"
#include "game/core/assets/SpriteManager.h"
#include "game/data/Metadata.h"
#include "game/online/PlayerOnlineListener.h"
#include "game/player/InfoManager.h"

namespace game {
namespace {

// Fetches the client data anew on each call, so the function can be installed before that data is
// loaded.
SoundManager::Switches ReadSoundSwitches() {
    const Shared<ClientDataItem> client = InfoManager::Instance()->Client->GetClientData();
    return {.IsBGMOn = client->IsBGMOn, .IsSFXOn = client->IsSFXOn};
}

std::string ItemImageOf(int itemIndex) {
    // An index without metadata yields an empty name instead of a null access.
    const auto item = Metadata::IngameItem.GetInfo(itemIndex);
    return item ? item->image : std::string();
}

}  // namespace

void WireLayers(InfoManager& player) {
    SoundManager::CreateInstance()->readSwitches = ReadSoundSwitches;
    SpriteManager::CreateInstance()->itemImageOf = ItemImageOf;

    player.Listeners.Board = std::make_shared<PlayerBoardListener>();

    player.Listeners.Panels = std::make_shared<PlayerPanelListener>();

    player.Listeners.Hud = std::make_shared<PlayerHudListener>();

    player.Listeners.Shop = std::make_shared<PlayerShopListener>();

    player.Listeners.Online = std::make_shared<PlayerOnlineListener>();
}

}  // namespace game
