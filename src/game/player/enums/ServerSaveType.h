#pragma once

#include <array>

#include "game/core/utils/EnumNames.h"

namespace game {

/// The parts of the player's state that the backend keeps. The names are their keys in every message.
enum class ServerSaveType : int {
    User = 0,
    Board = 1,
    Cooker = 2,
    Inventory = 3,
    RewardList = 4,
    Quest = 5,
    OutGameQuest = 6,
    Shop = 7,
    DailyReward = 8,
    DailyQuest = 9,
};

template <>
inline constexpr auto kEnumNames<ServerSaveType> = std::to_array<NamedValue<ServerSaveType>>({
    {ServerSaveType::User, "User"},
    {ServerSaveType::Board, "Board"},
    {ServerSaveType::Cooker, "Cooker"},
    {ServerSaveType::Inventory, "Inventory"},
    {ServerSaveType::RewardList, "RewardList"},
    {ServerSaveType::Quest, "Quest"},
    {ServerSaveType::OutGameQuest, "OutGameQuest"},
    {ServerSaveType::Shop, "Shop"},
    {ServerSaveType::DailyReward, "DailyReward"},
    {ServerSaveType::DailyQuest, "DailyQuest"},
});

}  // namespace game
