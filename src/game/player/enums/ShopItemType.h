/*
 * Numbers the sections of the shop and pairs each number with its saved text.
 */
#pragma once

#include <array>

#include "game/core/utils/EnumNames.h"

namespace game {

/// The sections of the shop. The names are saved.
enum class ShopItemType : int {
    // Numbering starts at 1, so a zero-initialised value equals no section.
    SeasonPass = 1,
    BoardExpand = 2,
    RemoveAD = 3,
    Package = 4,
    Limit = 5,
    DailyFree = 6,
    DailyDeal = 7,
    MagicCard = 8,
    Chest = 9,
    Jewel = 10,
};

// A new section needs its row here too. Changing an existing text would stop it matching the saves
// that hold the old one.
template <>
inline constexpr auto kEnumNames<ShopItemType> = std::to_array<NamedValue<ShopItemType>>({
    {ShopItemType::SeasonPass, "SeasonPass"},
    {ShopItemType::BoardExpand, "BoardExpand"},
    {ShopItemType::RemoveAD, "RemoveAD"},
    {ShopItemType::Package, "Package"},
    {ShopItemType::Limit, "Limit"},
    {ShopItemType::DailyFree, "DailyFree"},
    {ShopItemType::DailyDeal, "DailyDeal"},
    {ShopItemType::MagicCard, "MagicCard"},
    {ShopItemType::Chest, "Chest"},
    {ShopItemType::Jewel, "Jewel"},
});

}  // namespace game
