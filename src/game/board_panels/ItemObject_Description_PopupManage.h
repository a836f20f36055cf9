#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "engine/ui/UiFwd.h"
#include "game/data/items/IngameItemInfo.h"
#include "game/ui/BaseUI.h"

namespace game {

class ItemIconManage;
class ItemObject_Popup_Over_Manage;

/// Explains one item: its merge chain, what it makes and where it comes from, or a dish's recipe, or how a special item
/// is used. CommonUIHelper keeps several of these and stacks them.
class ItemObject_Description_PopupManage : public BaseUI {
public:
    /// Makes the cells; once.
    void Init();
    void UpdateItemInfo(int itemIndex);
    void OnButton_RefreshSelectItem(int nItemIndex, int /*nSlotIndex*/) { UpdateItemInfo(nItemIndex); }
    /// Returns to the popup below, if there is one.
    void Close();

    void OnActive() override;
    void OnInactive() override;
    void OnEnableComplete() override;

    void CheckTutorial();
    void CompleteTutorial();
    /// The middle of the chain's first row of four.
    Vec3 GetFirstLineCenterPos() const;
    Vec3 GetCloseButtonPosition() const;
    /// Of the list.
    Vec3 GetItemAreaPos() const;
    Vec2 GetItemAreaSize() const;

    Ref<Node> m_pAll;
    Ref<Text> m_pItemDescriptionTitle_Text, m_pItemDescriptionTitle_InfoItem;
    /// The merge chain.
    Ref<Node> m_pItemObject_Area;

    Ref<Node> m_pRecipeObject_Area;
    Ref<Text> m_pCookerResult_Time;
    Ref<Node> m_pCookerResult_Item_Over;
    Ref<Image> m_pCookerResult_item_image;
    Ref<Text> m_pCookerResultText;

    /// The list of products, dishes or ingredients.
    Ref<Node> m_pItem_Scroll_Area;
    Ref<Text> m_pItem_Scroll_Title_Text;
    /// Carries a ScrollRect and a ScrollViewSizeFitter.
    Ref<Node> m_pScrollView;
    Ref<Node> m_pContents_Blur_Top, m_pContents_Blur_Under;
    Ref<Node> m_pItem_Scroll_Area_BG_CookingTool;

    /// Where the item comes from.
    Ref<Node> m_pItemObject_GetObject;
    Ref<Text> m_pItem_GetObject_Title_Text;
    Ref<Node> m_pItemObject_GetObjectArea;

    Ref<Node> m_pItem_Cooker;
    Ref<Text> m_pItem_Cooker_Title;
    Ref<Node> m_pItem_Cooker_Content;
    Template m_pItem_Icon;

    Ref<Node> m_pSpecialItem_Info;
    Ref<Text> m_pSpecialItemTitle;
    Ref<Node> m_pTouchPlusCard, m_pKitchenTimer, m_pInfiniteEnergy, m_pStopWatch, m_pMagicWand, m_pMagicCopy,
        m_pMagicScissor;
    Ref<Image> m_pTouchPlusCardImage, m_pKitchenTimerImage, m_pInfiniteEnergyImage, m_pStopWatchImage,
        m_pMagicWandImage, m_pMagicCopyImage, m_pMagicScissorImage;
    Ref<Text> m_pPlusCardText;

    std::vector<Ref<ItemObject_Popup_Over_Manage>> _itemObjects;
    Ref<Button> _howToButton, _closeButton, _bgButton;

protected:
    void Start() override;
    void Update() override;

private:
    using ItemRow = Ptr<const IngameItemInfo::Info>;

    void HideAreas();
    void ShowChain(const IngameItemInfo::Info& item);
    void ShowRecipe(const IngameItemInfo::Info& dish);
    void ShowProducts(const IngameItemInfo::Info& item);
    void ShowList(const char* titleKey, const std::vector<int>& items);
    void ShowSources(const IngameItemInfo::Info& item);
    void ShowHowTo(const IngameItemInfo::Info& item);
    void FitToContents();
    void SetClosable(bool isClosable);

    Ref<ScrollRect> m_pScroll;
    std::vector<Ref<ItemIconManage>> m_pItemSourceList;
    Ref<ItemIconManage> m_pItemCookerObject;
    std::vector<Ref<ItemIconManage>> m_pItemDescList;
    int m_nContentCount = 0;
    /// 0 before the first fill.
    int _currentItemIndex = 0;
};

}  // namespace game
