#pragma once

#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "game/core/Prelude.h"
#include "game/player/parts/StoredPart.h"
#include "game/player/records/CookerItem.h"

namespace game {

/// The cooking tools in use, by the UID of the tool's item: their ingredients, their running cook and their dish.
/// Changes save; a UID without a record changes nothing.
class UserData_Board_Cooker : public StoredPart {
public:
    explicit UserData_Board_Cooker(InfoManager& player);

    void CreateData() override;
    std::string GetDataString() const override;
    Installer ParseData(const std::string& data) override;
    using StoredPart::ApplyData;
    void ApplyData(CookerTable data);

    /// Puts one slot's item into the tool in another. The caller checks the rules and empties the ingredient's slot.
    void AddCookerData(int nCookerSlotIndex, int nIngredientSlotIndex);
    void DeleteCookerIngredientData_byKey(const std::string& strCookerUID, const std::string& strIngredientUID);
    /// Does nothing unless the ingredients make a recipe.
    void StartCook_byKey(const std::string& strCookerUID);
    /// The ingredients stay in the tool.
    void StopCook_byKey(const std::string& strCookerUID);
    /// Forgets the tool's record, ingredients and all.
    void SetEmptyData_byKey(const std::string& strCookerUID);
    void ChangeCookData(const std::string& strCookerUID, Shared<CookerItem> pData);
    /// Hands a tool's contents over to the tool now in the slot. Does not save.
    void UpdateCookerData(const std::string& originCookerUID, int cookerSlotIndex);

    const CookerTable& GetCookerData() const { return cookerDataItem; }
    /// Empty when the tool is not in use.
    Shared<CookerItem> GetCookerItemByUID(const std::string& cookerUID) const;
    /// The item indexes in the tool, in the order they went in.
    std::vector<int> GetCookerIngredientData_byKey(const std::string& strCookerUID) const;
    bool IsCookerIngredientAlreadyExist(const std::string& strCookerUID, int nItemIndex) const;
    bool IsCookerAlreadyStart(const std::string& strCookerUID) const;
    /// Whether a dish waits in the tool.
    bool IsCookerReadyForDone(const std::string& strCookerUID) const;
    bool IsCookerInUse(const std::string& slotUID) const;
    /// -1 when the tool is not in use.
    int GetCookResultItemIndex(const std::string& cookerUID) const;
    /// Whether some tool has this result, in whatever state.
    bool IsCooking(int resultItemIndex) const;
    bool IsCookDone(int nResultItem) const;
    /// The tools that cook this dish or hold it finished.
    int GetCookingCount(int resultItemIndex) const;
    /// Whether some tool holds an ingredient of this dish.
    bool IsIngredientExistInCooker(int recipeItem) const;

    /// Keeps the skip prices current and finishes the cooks that are due; once per frame. Never saves.
    void Update();

    CookerTable cookerDataItem;

private:
    void FinishCook(CookerItem& cooker);
};

}  // namespace game
