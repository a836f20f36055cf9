#pragma once

#include "game/player/records/SlotDataItem.h"

// Rules about single records that several of the board's actions share.
namespace game {

/// Whether the tool of this UID cooks or holds a finished dish.
bool IsCookingOrDone(const std::string& uid);
/// Whether the item is a cooking tool that holds ingredients or a dish, which replacing it would lose.
bool IsLoadedCooker(const SlotDataItem& item);
/// The same, and tells the player so.
bool RefuseLoadedCooker(const SlotDataItem& item);
/// Brings the end of a running cook closer; false when the item is not cooking.
bool TrySkipCooking(const SlotDataItem& tool, int seconds);
void MoveEarlier(std::int64_t& ticks, int seconds);

}  // namespace game
