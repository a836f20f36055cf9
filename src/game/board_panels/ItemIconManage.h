#pragma once

#include <string>

#include "engine/ui/UiFwd.h"
#include "game/board_panels/InventorySlotType.h"
#include "game/core/RewardType.h"
#include "game/core/transformer/Transformer_Bazier4.h"
#include "game/core/transformer/Transformer_Vector2.h"
#include "game/data/items/IngameItemInfo.h"
#include "game/ui/UI_MonoBehaviour.h"

namespace game {

class UI_State_Group;

/// The icon cell of panels and popups. It shows an item, a reward with its amount or a place of the inventory, and
/// opens the item's information when tapped. Make one with AddItemIcon or from the template "Item_Icon".
class ItemIconManage : public UI_MonoBehaviour {
public:
    /// Without a row it shows a question mark.
    void Init(Ptr<const IngameItemInfo::Info> pItemInfo, bool IsBGOn);
    /// Draws experience, jewels, energy and items; a reward of nothing hides the cell.
    void Init(RewardType eType, int nItemIndex, int nItemCount);
    void Init(InventorySlotType eType, int itemIndex, const std::string& strUID);
    void Init_PurchasedItem(const std::string& purchasedUID, int itemIndex);

    void SetInfoButton(bool IsLeft, bool IsRight);
    void SetItemCountFalse();
    /// "board" is the dust and "bubble" the bubble. The next Init takes it off.
    void SetNormalOverImage(const std::string& strOverImageName);
    /// Colours the background by whether an order's ingredient is in a tool, at hand, or neither.
    void SetCookIngredientBG(int nCookResultIndex, Ptr<const IngameItemInfo::Info> pItemInfo);

    void OnButton_ShowInfoPopup(int nItemIndex);
    void OnButton_Create_ItemObject_Description_Popup(int nItemIndex) { OnButton_ShowInfoPopup(nItemIndex); }
    void CompleteTutorial();

    // Flights of one second between points of the world, at whose end the cell is destroyed.
    void SetBazierDestination(Vec3 vStartPos, Vec3 vEndPos);
    void SetBazierDestination(Vec3 vStartPos, Vec3 vEndPos, Vec2 vOriSize, Vec2 vSize, Ref<Node> pObject);
    void SetBazierDestination(Vec3 vStartPos, Vec3 vEndPos, Action pAction);

    Ref<Button> m_pNormalIcon;
    /// Its node carries a UI_State_Color with the states Normal and Disable.
    Ref<Image> m_pNormalImage;
    Ref<Image> m_pNormalOverImage;
    Ref<Button> m_pInfoButton_Left, m_pInfoButton_Right;
    Ref<Text> m_pNormalCount;
    Ref<Node> m_pNotFoundIcon;
    Ref<Text> m_pNotFoundText;
    /// Carries the ItemIcon_InventoryManage.
    Ref<Node> m_pInventory;
    /// Index_0 is plain, Index_1 an ingredient in a tool and Index_2 one at hand.
    Ref<UI_State_Group> m_pItemIconBG;
    Ref<Node> m_pCookIngredient;

protected:
    void Update() override;

private:
    enum class Face { Picture, NotFound, Inventory };

    void ShowFace(Face face, bool hasBackground);
    void ShowCurrency(RewardType type, int amount);
    void ShowItemReward(int itemIndex, int count);
    void SetPictureState(bool isDimmed);
    void StartFlight(Vec3 start, Vec3 end, std::any cargo, OnCompleteEventDone onLanded);
    void OnDone_Timer_Create(const TransformerEvent& landing);
    void OnDone_Timer_Destination(const TransformerEvent& landing);

    int _itemIndex = -1;
    Shared<Transformer_Bazier4> m_pBazier = MakeShared<Transformer_Bazier4>(Vec3(0));
    Shared<Transformer_Vector2> m_pSize = MakeShared<Transformer_Vector2>(Vec2(1));
};

}  // namespace game
