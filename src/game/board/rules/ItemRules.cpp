/*
 * Answers whether a cooking tool is busy or loaded, and moves stored end times forward or refuses
 * an action on that basis. Cooks are looked up by the UID of the item, not by its cell.
 */
#include "game/board/rules/ItemRules.h"

#include "game/board/BoardContext.h"

namespace game {

using namespace board_context;

bool IsCookingOrDone(const std::string& uid) {
    return Cookers().IsCookerAlreadyStart(uid) || Cookers().IsCookerReadyForDone(uid);
}

bool IsLoadedCooker(const SlotDataItem& item) {
    // The index is checked first, so that the cooker records are asked only about cooking tools.
    return item.CookerIndex != -1 &&
           (IsCookingOrDone(item.UID) || !Cookers().GetCookerIngredientData_byKey(item.UID).empty());
}

bool RefuseLoadedCooker(const SlotDataItem& item) {
    if (!IsLoadedCooker(item)) return false;
    Popups().OnCreateToastMessage("toast_message_cooker_must_be_empty");
    return true;
}

bool TrySkipCooking(const SlotDataItem& tool, int seconds) {
    const Shared<CookerItem> cooker = Cookers().GetCookerItemByUID(tool.UID);
    if (!cooker || !cooker->IsCooking()) return false;
    MoveEarlier(cooker->CookerCompleteTimeTick, seconds);
    Cookers().ChangeCookData(tool.UID, cooker);
    return true;
}

void MoveEarlier(std::int64_t& ticks, int seconds) {
    // The result may lie in the past. SkipRest, for one, compares it with the present time itself.
    ticks = DateTime(ticks).AddSeconds(-seconds).Ticks();
}

}  // namespace game
