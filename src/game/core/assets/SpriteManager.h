#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "game/core/RewardType.h"
#include "game/core/SingletonMono.h"

namespace game {

/// Answers the pictures that the game asks for by name, and the error sprite for any that it does not have.
class SpriteManager : public SingletonMono<SpriteManager> {
public:
    static constexpr char Error_SpriteName[] = "Common/error_Icon.png";

    Task<> LoadErrorSprite();
    /// Builds the index. Of two pictures with one name the first wins, and the second is logged.
    Task<> LoadSpritePaths();
    /// Whether a picture with this load path is indexed: those of popups and most of the UI's are not.
    static bool IsIndexed(std::string_view loadPath);

    Sprite GetSprite(const std::string& spriteName) const;
    /// `itemIdx` matters only for RewardType::Item.
    Sprite GetSprite(RewardType rewardType, int itemIdx) const;

    /// The sprite name of an item, or the empty text for an unknown one. Start-up connects it to the item table.
    std::function<std::string(int itemIdx)> itemImageOf;

private:
    Sprite errorSprite;
    std::unordered_map<std::string, AssetLocation> _spritePaths;
};

}  // namespace game
