/*
 * Finds sprites by short name through an index that LoadSpritePaths builds from the catalogue and
 * IsIndexed filters. The index holds locations, so the picture itself is requested from Assets at
 * each GetSprite. Lookups that fail fall back to errorSprite, which stays empty until
 * LoadErrorSprite has run. Rewards are first turned into a sprite name, through itemImageOf for
 * items and SpritePathConst for the rest.
 */
#include "game/core/assets/SpriteManager.h"

#include "game/core/Debug.h"
#include "game/core/assets/SpritePathConst.h"

namespace game {
namespace {

bool ContainsAny(std::string_view path, std::initializer_list<std::string_view> fragments) {
    return std::ranges::any_of(fragments, [&](std::string_view fragment) { return path.find(fragment) != path.npos; });
}

}  // namespace

Task<> SpriteManager::LoadErrorSprite() {
    errorSprite = Assets::LoadSprite(Error_SpriteName);
    co_return;
}

Task<> SpriteManager::LoadSpritePaths() {
    const std::vector<std::string> labels{"sprites_furnitureset", "furniture",         "sprites_item",
                                          "sprites_shopbanner",   "sprites_ui",        "tilemap_sprite",
                                          "tilemap_baseframe",    "tilemap_background"};
    _spritePaths.clear();
    for (const AssetLocation& location : Assets::Locate(labels, AssetType::Sprite)) {
        // Skipped before the name is entered, so an excluded picture neither takes a name nor
        // counts as a duplicate.
        if (!IsIndexed(location.internalId)) continue;
        const std::string name = Assets::ShortName(location.primaryKey);
        if (!_spritePaths.try_emplace(name, location).second)
            Debug::LogErrorFormat("중복된 이름의 Sprite가 있습니다. name : [{}]", name);
    }
    co_return;
}

bool SpriteManager::IsIndexed(std::string_view loadPath) {
    using namespace SpritePathConst;
    // Exclusions come first and win: UI/Popup/Shop.png is refused here, although Shop is accepted
    // below.
    if (ContainsAny(loadPath,
                    {"NoAtlas/", "Popup/", "PushNotification_IconLarge", "PushNotification_IconSmall", "SelectGuide/"}))
        return false;
    if (!ContainsAny(loadPath, {"UI/"})) return true;
    // Fragments match anywhere in the path, with case: UI/Shop_Tab.png passes through Shop, while
    // UI/Button.png matches nothing and stays out.
    return ContainsAny(loadPath, {Star, Top_Jewel, Top_EXP, Top_Energy, Top_Gold, CookBoost, Error_SpriteName,
                                  "Collection_Object_UnfoundIcon", "Collection_NewGift", "Shop_IconAdblock", "Shop",
                                  "CutScene", "HousingQuest_Npc", "title_logo"});
}

Sprite SpriteManager::GetSprite(const std::string& spriteName) const {
    const auto found = _spritePaths.find(spriteName);
    const Sprite sprite = found == _spritePaths.end() ? Sprite() : Assets::LoadSprite(found->second.primaryKey);
    // Covers both an unknown name and an indexed picture that did not load.
    return sprite ? sprite : errorSprite;
}

Sprite SpriteManager::GetSprite(RewardType rewardType, int itemIdx) const {
    if (rewardType != RewardType::Item) return GetSprite(SpritePathConst::GetSpritePath(rewardType));
    // itemImageOf is tested because calling an unconnected std::function throws.
    return itemIdx > 0 && itemImageOf ? GetSprite(itemImageOf(itemIdx)) : errorSprite;
}

}  // namespace game
