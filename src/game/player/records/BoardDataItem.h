#pragma once

#include <map>

#include "engine/base/Ptr.h"
#include "game/core/Prelude.h"
#include "game/data/GameDefine.h"
#include "game/player/records/SlotDataItem.h"

namespace game {

/// The saved merge board: a record for every slot, and how far the starting generators are through their fixed
/// opening sequences.
struct BoardDataItem {
    static constexpr int kSlotCount = GameDefine::Board_Max_X * GameDefine::Board_Max_Y;

    /// By slot index. A slot is emptied by giving it a new record, never by removing its key.
    std::map<int, Shared<SlotDataItem>> SlotData;
    int FruitBasketFixedGenerateCount = 0;
    int DispenserFixedGenerateCount = 0;
    int TrolleyFixedGenerateCount = 0;
};

}  // namespace game
