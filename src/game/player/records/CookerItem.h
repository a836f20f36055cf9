#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ptr.h"
#include "game/core/Prelude.h"
#include "game/player/records/SlotDataItem.h"

namespace game {

/// What one cooking tool holds, from the first ingredient put in until the dish is collected.
struct CookerItem {
    bool IsCooking() const { return CookerCompleteTimeTick != -1 && !IsCookingDone; }
    /// Back to holding ingredients.
    void Stop() {
        CookerCompleteTimeTick = -1;
        ResultItemIndex = 0;
        IsCookingDone = false;
    }

    std::string UID;
    int CookerIndex = 0;
    int CookerLevel = 0;
    std::vector<Shared<SlotDataItem>> IngredientData;
    /// Length of the last cook started, in seconds.
    std::int64_t CookerTimeAmount = -1;
    /// When the running cook ends; -1 while nothing cooks.
    std::int64_t CookerCompleteTimeTick = -1;
    /// The dish being cooked or waiting; 0 for none.
    int ResultItemIndex = 0;
    bool IsCookingDone = false;
    int CurrentTimeSkipJewel = 0;
};

/// The tools in use, by the UID of the tool's item.
using CookerTable = OrderedMap<std::string, Shared<CookerItem>>;

}  // namespace game
