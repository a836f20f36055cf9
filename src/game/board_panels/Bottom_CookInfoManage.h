#pragma once

#include <string>
#include <vector>

#include "engine/ui/UiFwd.h"
#include "game/player/enums/CookProgress.h"
#include "game/ui/UI_MonoBehaviour.h"

namespace game {

class DataStack_InGame;
class ItemIconManage;
class ProgressBar;
class UI_State_Group;
struct CookerItem;
struct SlotDataItem;

/// The bottom panel's block for a cooking tool in use: its ingredients, its running cook or its finished dish. Each
/// action changes the cooking record and then has the bottom panel describe the cell again.
class Bottom_CookInfoManage : public UI_MonoBehaviour {
public:
    void Init();
    void SetCookInfoUI(CookProgress eCookProgress, Shared<SlotDataItem> pSlotData);
    /// Whether the ingredients shown make a dish.
    bool CanCook() const { return _canCook; }

    void OnButton_PopIngredient(Shared<SlotDataItem> pData, Shared<SlotDataItem> pIngredientData);
    void OnButton_CookStart(int nSlotIndex);
    void OnButton_CookingCancel(int nSlotIndex);
    void OnSkipWithJewel(int nSlotIndex);
    /// Too few boosts are all spent, and shorten the wait.
    void OnSkipWithCookBoost(int slotIndex);
    void OnClickAdButton(int slotIndex);
    void OnAdRewarded(int slotIndex);
    void OnButton_CookingDone(int nSlotIndex);

    // Centres and sizes in the world, for the tutorial. Hidden elements answer too.
    Vec3 GetCookStartButtonPos() const;
    Vec3 GetCookSkipButtonPos() const;
    Vec3 GetCookBoostButtonPos() const;
    Vec3 GetCookDoneButtonPos() const;
    Vec3 GetGaugePos() const;
    Vec3 GetCookStartButtonSize() const;
    Vec3 GetCookSkipButtonSize() const;
    Vec3 GetCookDoneButtonSize() const;
    Vec2 GetGaugeSize() const;

    Ref<Node> _ingredientsPanel, _cookingPanel, _completePanel;

    Ref<Text> _cookerName;
    Ref<ItemIconManage> _cookerItemIcon;
    Ref<Button> _startCookButton;
    /// Normal with a dish to cook, Disable without.
    Ref<UI_State_Group> _startGroup;
    Ref<Image> _cookItemImage;
    std::vector<Ref<Image>> _ingredientImgs;
    std::vector<Ref<Button>> _ingredientButtons;

    Ref<Text> _cookerNameInCooking;
    Ref<ItemIconManage> _cookerItemIconInCooking;
    Ref<ProgressBar> _progressBar;
    Ref<Text> _cookingRemainTime, _jewelCostText, _cookBoostCostText;
    Ref<Button> _cancelButton, _jewelButton, _skipTicketButton, _adButton;

    Ref<Text> _cookerNameInComplete;
    Ref<ItemIconManage> _cookerItemIconInComplete;
    Ref<Text> _description;
    Ref<Button> _completeCookButton;

protected:
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void SetCookReadyUI(Shared<SlotDataItem> tool);
    void SetCookingUI(const SlotDataItem& tool);
    void SetCookComplete(const SlotDataItem& tool);
    void ShowIngredients(Shared<SlotDataItem> tool);
    void OfferSkips(int slotIndex);
    void RefreshCountdown();

    /// The record of that tool when it still stands in the cell in that state; otherwise empty, and the cell is
    /// redrawn.
    Shared<CookerItem> Confirm(int slotIndex, const std::string& toolUid, CookProgress progress);
    void AfterSkip(int slotIndex, Shared<CookerItem> cook);
    void Redescribe(int slotIndex);

    Shared<DataStack_InGame> _dataStack;
    bool IsCooking = false;
    Shared<CookerItem> _cookerData;
    bool _canCook = false;
    /// The tool that the buttons were offered for, and the one that waits for an ad.
    std::string _shownToolUid, _adToolUid;
};

}  // namespace game
