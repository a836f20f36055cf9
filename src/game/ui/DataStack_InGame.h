#pragma once

#include <vector>

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"

namespace game {

class BoardManage;
class BottomDescriptionManage;
class CommonUIManage;
class HousingQuestButtonManage;
class InventoryManage;
class Quest_QuestManage;
class TopLayerManage;
class UI_BottomManage;
class UI_DimBoardManage;
class UI_TopManage;
namespace Pellwick::Utils {
class ObjectPool;
}

/// The context of the in-game scene: where its managers find each other, the few flags that they share, and the switch
/// between the board view and the world view. The managers enter themselves at their first frame.
class DataStack_InGame : public Object {
public:
    /// The one in the DataStackManager; empty before the in-game scene has woken.
    static Shared<DataStack_InGame> Current();

    /// True shows the board, false the world. Does nothing while the world view is refused.
    void ChangeGameView(bool IsInGame);
    /// True while wave 17 has no order left and the next wave has not begun.
    bool IsWorldViewRefused() const;
    /// Lets the tutorial's first step know that the board is showing.
    void CheckIngameTutorial();
    /// Offers the daily reward or else the starter package, when one is due and the world is idle.
    void CheckForDailyReward();
    /// The same, whatever the world is doing.
    void OfferDailyPopup();
    void RaiseCharacterBehaviourRate();
    void SetCommonUI_TouchLimit(bool IsTouch);
    /// Hides HUD and board for a cutscene, or brings the current view back.
    void SetActiveInGameUI(bool active);
    /// Hides HUD and board while a popup covers the whole screen.
    void SetFullSizePopup(bool IsFullSizePopup);

    Ref<Pellwick::Utils::ObjectPool> ObjectPool;
    Ref<game::TopLayerManage> TopLayerManage;
    Ref<Quest_QuestManage> QuestManage;
    Ref<Node> Quest_ScrollView;
    Ref<game::BoardManage> BoardManage;
    Ref<UI_DimBoardManage> DimBoardManage;
    Ref<game::BottomDescriptionManage> BottomDescriptionManage;
    Ref<game::InventoryManage> InventoryManage;
    Ref<game::CommonUIManage> CommonUIManage;
    Ref<UI_TopManage> TopManage;
    Ref<UI_BottomManage> BottomManage;
    Ref<Node> Canvas_CommonUI;
    Ref<game::HousingQuestButtonManage> HousingQuestButtonManage;
    /// The layer above the board in which items fly to the order cards.
    Ref<Node> TopLayer_ForQuest;
    Ref<Node> InventoryButtonPanel;
    Ref<Node> Canvas_Board;
    /// Those that take touches only in the board view.
    std::vector<Ref<GraphicRaycaster>> IngameRayCaster;

    int CurrentSelecSlotIndex = 0;
    int CurrentWorldIndex = 0;
    bool IsQuestClaimProcess = false;
    bool IsInventoryOpening = false;
    /// True in the board view.
    bool IsIngame = false;
    /// Set by popups, so that a drag on them does not move the world.
    bool BlockCameraMove = false;

private:
    void ShowBoardView();
    void ShowWorldView();
    void SetBoardOpen(bool isOpen);
    void SetBoardTouchable(bool isTouchable);

    int _characterBehaviourUpdateRate = 0;
};

}  // namespace game
