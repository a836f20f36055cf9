/*
 * Fills one popup from the item tables and the player's record, and refills the same cells
 * whenever another item is picked. Init has to run first, since it makes the cells that later
 * calls index into. UpdateItemInfo hides the optional areas, then turns back on those the item
 * calls for: a dish gets its recipe, anything else its chain, products and sources. ShowList sets
 * m_nContentCount, which bounds the recipe loop and tells Update whether the fades matter. The
 * tutorial checks go by _currentItemIndex, and opening or closing the popup also switches the
 * board's camera block.
 */
#include "game/board_panels/ItemObject_Description_PopupManage.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/ui/Ui.h"
#include "game/board_panels/ItemIconManage.h"
#include "game/board_panels/ItemObject_Popup_Over_Manage.h"
#include "game/board_panels/PanelSupport.h"
#include "game/core/Helper.h"
#include "game/data/Metadata.h"
#include "game/orders/tutorial/TutorialItems.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/DataStack_InGame.h"
#include "game/ui/UIManager.h"
#include "game/ui/scroll/ScrollViewSizeFitter.h"

namespace game {
namespace {

using panels::SetKey, panels::User;
using Cells = std::vector<Ref<ItemIconManage>>;

// These are also upper limits: a list with more entries than cells is cut, so a twenty-first
// product is not shown.
constexpr int kSourceCells = 10, kListCells = 20;
/// Two rows of four; a longer list scrolls.
constexpr int kVisibleListCells = 8;
// A share of the scroll range, which runs from 0 at the bottom to 1 at the top; above 0.995 counts
// as the top, below 0.005 as the bottom.
constexpr float kFadeMargin = 0.005f;

Cells MakeCells(const Template& cell, Node& parent, int count) {
    Cells cells;
    for (int i = 0; i < count; ++i)
        cells.push_back(cell.Instantiate(parent).SetActive(false).GetComponent<ItemIconManage>());
    return cells;
}

/// Answers how many were shown.
int FillCells(const Cells& cells, const std::vector<int>& items) {
    // Runs over the cells, not the items, so that cells left from a longer list go dark: three
    // items in twenty cells hide cells 3 to 19.
    for (size_t i = 0; i < cells.size(); ++i) {
        i < items.size() ? panels::ShowListedItem(*cells.at(i), items.at(i)) : panels::Hide(*cells.at(i));
    }
    // Capped by both lengths, so a caller may index the cells and the items up to it: 25 items in
    // 20 cells give 20.
    return static_cast<int>(std::min(cells.size(), items.size()));
}

/// The player's best tool for the dish, or the first one that works; empty when the tables have none.
Ptr<const IngameItemInfo::Info> ToolFor(const IngameItemInfo::Info& dish) {
    // A best of -1 makes the lookup use the cooker that the recipe table names for the dish.
    const int best = User().GetHighestCategoryItem(dish.source_cooker_category);
    const auto tool =
        Metadata::IngameItem.GetInfo(best != -1 ? best : Metadata::IngameCooker.GetCookerIndex_byResultIdx(dish.key));
    // A missing tool leaves here too, so the next line may read its category. A tool below the
    // working level is exchanged for another of the same category.
    if (!tool || tool->level >= IngameItemInfo::kFirstWorkingLevel) return tool;
    return Metadata::IngameItem.GetCookerMinLevel(tool->category);
}

std::string CookingTimeText(const std::vector<int>& ingredients, int toolLevel) {
    std::vector<int> levels;
    for (const int item : ingredients) levels.push_back(Metadata::IngameItem.GetInfo(item)->level);
    const TimeSpan time = TimeSpan::FromSeconds(Helper::GetCookingTime(levels, toolLevel));
    // Hours are folded into the minutes, as the text has no field for them: 3725 seconds are 1
    // hour, 2 minutes and 5 seconds, shown as "62 : 05".
    return fmt::format("{:02} : {:02}", time.Hours() * 60 + time.Minutes(), time.Seconds());
}

/// A source chain is stood for by the player's best item of it, or else its first working one; -1 is unknown.
std::vector<int> SourcesOf(const IngameItemInfo::Info& item) {
    // An explicit list of sources wins; the categories count only when it is empty.
    if (!item.source_item_idxes.empty()) return item.source_item_idxes;
    std::vector<int> sources;
    for (const std::string& category : item.source_item_categories) {
        const int best = User().GetHighestCategoryItem(category);
        const auto firstWorking = Metadata::IngameItem.GetInfo(category, IngameItemInfo::kFirstWorkingLevel);
        // Each category adds exactly one entry, even when neither lookup finds anything; the -1 is
        // then drawn as a question mark.
        sources.push_back(best == -1 && firstWorking ? firstWorking->key : best);
    }
    return sources;
}

// Does nothing when there is no in-game context, so the popup can also be used elsewhere.
void BlockCamera(bool isBlocked) {
    if (const Shared<DataStack_InGame> context = DataStack_InGame::Current()) context->BlockCameraMove = isBlocked;
}

}  // namespace

// A second call would put another set of cells under the same parents, while the lists would hold
// only the new ones.
void ItemObject_Description_PopupManage::Init() {
    // Fetched first, because the list cells are made under its content.
    m_pScroll = m_pScrollView->GetComponent<ScrollRect>();
    m_pItemSourceList = MakeCells(m_pItem_Icon, *m_pItemObject_GetObjectArea, kSourceCells);
    m_pItemCookerObject = m_pItem_Icon.Instantiate<ItemIconManage>(m_pItem_Cooker_Content);
    m_pItemDescList = MakeCells(m_pItem_Icon, *m_pScroll->content, kListCells);
    HideAreas();
    _closeButton->onClick.Set(this, &ItemObject_Description_PopupManage::Close);
    _bgButton->onClick.Set(this, &ItemObject_Description_PopupManage::Close);
}

void ItemObject_Description_PopupManage::Start() {
    _howToButton->onClick.Set([] { UIManager::Instance()->OpenCookerDescriptionPopup(); });
}

// Lets the Show methods only switch areas on, with nothing of the previous item left standing. The
// fades go off here as well, since Update does not touch them for a short list.
void ItemObject_Description_PopupManage::HideAreas() {
    for (const Ref<Node>& area :
         {m_pItemObject_Area, m_pRecipeObject_Area, m_pSpecialItem_Info, m_pItem_Cooker, m_pItem_Scroll_Area,
          m_pItem_Scroll_Area_BG_CookingTool, m_pItemObject_GetObject, m_pContents_Blur_Top, m_pContents_Blur_Under}) {
        area->SetActive(false);
    }
    panels::Hide(*_howToButton);
}

void ItemObject_Description_PopupManage::UpdateItemInfo(int itemIndex) {
    // Has to come before the index changes, as it judges the item shown until now. On the first
    // fill that index is still 0 and nothing is reported.
    CompleteTutorial();
    // An item without recipe or products does not reach ShowList, so the old count would keep
    // Update drawing fades for a list that is gone.
    m_nContentCount = 0;
    _currentItemIndex = itemIndex;
    HideAreas();
    const ItemRow item = Metadata::IngameItem.GetInfo(itemIndex);
    // An index without a table row closes the popup instead of leaving an empty one.
    if (!item) return Close();

    m_pItemDescriptionTitle_Text->SetText(item->Name());
    m_pItemDescriptionTitle_InfoItem->SetText(item->Desc());
    panels::Show(*_howToButton, item->cooker_idx != -1);
    if (Metadata::IngameCooker.IsCookItem(itemIndex)) {
        ShowRecipe(*item);
    } else {
        ShowChain(*item);
        ShowProducts(*item);
        ShowSources(*item);
    }
    ShowHowTo(*item);
    // Comes last, because the layout depends on which areas and cells were switched on above.
    FitToContents();
}

void ItemObject_Description_PopupManage::ShowChain(const IngameItemInfo::Info& item) {
    const IngameItemInfo::ItemList& chain = Metadata::IngameItem.GetCategoryItems(item.category);
    m_pItemObject_Area->SetActive(true);
    // The number of cells is fixed by _itemObjects: a shorter chain hides the rest, and a longer
    // one is cut.
    for (size_t i = 0; i < _itemObjects.size(); ++i) {
        ItemObject_Popup_Over_Manage& cell = *_itemObjects.at(i);
        panels::Show(cell, i < chain.size());
        if (i >= chain.size()) continue;

        // Holds the item's key, not its level number; it is compared with item.key and passed to
        // UpdateItemInfo.
        const int level = chain.at(i)->key;
        const bool isShown = level == item.key;
        // The item being explained counts as known even if the player has not gained it yet, so it
        // is not drawn as a question mark.
        const bool isKnown = isShown || User().IsGainedItem(level);
        cell.Init(level, isShown, !isKnown, i + 1 == chain.size());
        Button& button = *cell.GetComponent<Button>();
        button.SetInteractable(isKnown);
        // The key is captured by value, as the loop variable is gone by the time of the tap. A tap
        // refills this same popup rather than stacking another.
        button.onClick.Set([this, level] { UpdateItemInfo(level); });
    }
}

void ItemObject_Description_PopupManage::ShowRecipe(const IngameItemInfo::Info& dish) {
    const ItemRow tool = ToolFor(dish);
    m_pItem_Cooker->SetActive(true);
    SetKey(*m_pItem_Cooker_Title, "popup_iteminfo_cooker_item");
    // Without a tool, the -1 gives a question mark in its place.
    panels::ShowListedItem(*m_pItemCookerObject, tool ? tool->key : -1);

    const std::vector<int>& ingredients = Metadata::IngameCooker.GetIngredientIndexs(dish.key);
    // Must precede the loop below, which relies on the count set here to stay within both the
    // cells and the ingredients.
    ShowList("popup_iteminfo_need_ingredients", ingredients);
    m_pItem_Scroll_Area_BG_CookingTool->SetActive(true);
    for (int i = 0; i < m_nContentCount; ++i)
        m_pItemDescList.at(i)->SetCookIngredientBG(dish.key, Metadata::IngameItem.GetInfo(ingredients.at(i)));

    m_pRecipeObject_Area->SetActive(true);
    m_pCookerResult_item_image->SetSprite(panels::ItemSprite(dish.key));
    // Without a tool, the time is worked out as if for one of the first working level.
    m_pCookerResult_Time->SetText(
        CookingTimeText(ingredients, tool ? tool->level : IngameItemInfo::kFirstWorkingLevel));
    SetKey(*m_pCookerResultText, "popup_iteminfo_cooking_complete");
}

void ItemObject_Description_PopupManage::ShowProducts(const IngameItemInfo::Info& item) {
    // Created items take precedence: an item with both a chest_idx and a cooker_idx lists what it
    // creates, not the dishes. With none of the four set, the list area stays hidden.
    if (item.recharge_idx != -1 || item.dispose_idx != -1 || item.chest_idx != -1) {
        ShowList("popup_iteminfo_created_items", item.created_items());
    } else if (item.cooker_idx != -1) {
        ShowList("popup_iteminfo_cook_result_items", panels::DishesOf(item.cooker_idx));
    }
}

void ItemObject_Description_PopupManage::ShowList(const char* titleKey, const std::vector<int>& items) {
    m_pItem_Scroll_Area->SetActive(true);
    SetKey(*m_pItem_Scroll_Title_Text, titleKey);
    m_nContentCount = FillCells(m_pItemDescList, items);
}

void ItemObject_Description_PopupManage::ShowSources(const IngameItemInfo::Info& item) {
    SetKey(*m_pItem_GetObject_Title_Text, "popup_iteminfo_obtained_from_items");
    // The title goes with the area when there are no sources. An unknown source still fills a
    // cell, so it keeps the area open.
    m_pItemObject_GetObject->SetActive(FillCells(m_pItemSourceList, SourcesOf(item)) > 0);
}

void ItemObject_Description_PopupManage::ShowHowTo(const IngameItemInfo::Info& item) {
    const bool isSpecial = item.tab_reward_idx != -1 || item.special_merge_idx != -1;
    // An empty name and the text "-1" both count as having no picture.
    if (!isSpecial || item.tutorial_prefab.empty() || item.tutorial_prefab == "-1") return;
    m_pSpecialItem_Info->SetActive(true);
    SetKey(*m_pSpecialItemTitle, "popup_iteminfo_tutorial");

    // The names are compared exactly with tutorial_prefab, so changing one here without the tables
    // leaves its picture off.
    const std::tuple<const char*, Ref<Node>, Ref<Image>> pictures[]{
        {"infinite_energy", m_pInfiniteEnergy, m_pInfiniteEnergyImage},
        {"kitchen_timer", m_pKitchenTimer, m_pKitchenTimerImage},
        {"magic_copy_card", m_pMagicCopy, m_pMagicCopyImage},
        {"touch_plus_card", m_pTouchPlusCard, m_pTouchPlusCardImage},
        {"stop_watch", m_pStopWatch, m_pStopWatchImage},
        {"magic_wand_card", m_pMagicWand, m_pMagicWandImage},
        {"magic_sissors_card", m_pMagicScissor, m_pMagicScissorImage},
    };
    // Goes through the whole table even after a match, to turn off the picture of an earlier item.
    for (const auto& [name, picture, image] : pictures) {
        picture->SetActive(item.tutorial_prefab == name);
        image->SetSprite(panels::ItemSprite(item.key));
    }
    // The lookup is limited to this picture because an item that is special only through
    // tab_reward_idx has no merge row to read.
    if (m_pTouchPlusCard->ActiveSelf())
        m_pPlusCardText->SetNumber(
            Metadata::IngameItemSpecialMerge.GetInfo(item.special_merge_idx)->merge_action_value);
}

void ItemObject_Description_PopupManage::FitToContents() {
    m_pScrollView->GetComponent<ScrollViewSizeFitter>()->Init();
    // 1 is the top; otherwise a list scrolled down for the last item would open partway.
    m_pScroll->SetVerticalNormalizedPosition(1);
    Layout::ForceRebuild(*m_pAll);
}

void ItemObject_Description_PopupManage::Update() {
    // Eight cells fit without scrolling and leave the fades off; from nine on, they follow the
    // scroll position.
    if (m_nContentCount > kVisibleListCells)
        panels::ShowScrollFades(*m_pScroll, *m_pContents_Blur_Top, *m_pContents_Blur_Under, kFadeMargin);
}

void ItemObject_Description_PopupManage::SetClosable(bool isClosable) {
    _closeButton->SetInteractable(isClosable);
    _bgButton->SetInteractable(isClosable);
}

void ItemObject_Description_PopupManage::OnActive() {
    BaseUI::OnActive();
    BlockCamera(true);
    // Closing stays locked until OnEnableComplete, so the popup cannot be closed by its buttons
    // while it is still opening.
    SetClosable(false);
}

void ItemObject_Description_PopupManage::OnEnableComplete() {
    BaseUI::OnEnableComplete();
    // Runs before the buttons are released, so a due tutorial step is opened first.
    CheckTutorial();
    SetClosable(true);
}

void ItemObject_Description_PopupManage::Close() {
    const Ref<CommonUIHelper> popups = CommonUIHelper::Instance();
    // Closes first and asks afterwards: with two popups stacked, the lower one is still open, so
    // the camera stays blocked until that one closes too.
    popups->CloseItemDescriptionPopup();
    if (!popups->GetOpenedItemDescriptionPopup()) BlockCamera(false);
}

void ItemObject_Description_PopupManage::OnInactive() {
    BaseUI::OnInactive();
    // Also covers the popup going away by a route other than a new fill.
    CompleteTutorial();
}

void ItemObject_Description_PopupManage::CheckTutorial() {
    using enum TutorialType;
    if (User().IsIngameTutorialAllDone() || _currentItemIndex == 0) return;
    // At most one step opens per call; the dispenser's step is tried only when this one was not
    // due.
    if (panels::OpenIfDue(OpenItemInfo1_1, OpenItemInfo1_2)) return;
    if (_currentItemIndex == TutorialItems::kDispenser) panels::OpenIfDue(BottomDesc1, GeneratorInfo2_1);
}

void ItemObject_Description_PopupManage::CompleteTutorial() {
    using enum TutorialType;
    if (User().IsIngameTutorialAllDone() || _currentItemIndex == 0) return;
    // Completes the step that CheckTutorial opens, and returns so that one action does not report
    // two steps.
    if (User().IsTutorialDue(OpenItemInfo1_2, OpenItemInfo1_3))
        return CommonUIHelper::Instance()->OnCheckTutorialUserAction(OpenItemInfo1_3);
    if (_currentItemIndex == TutorialItems::kDispenser) panels::ReportIfDue(GeneratorInfo2_1, GeneratorInfo2_2);
}

// Takes x from the whole area but y from the first cell, since the area's own middle would lie
// lower once there is a second row.
Vec3 ItemObject_Description_PopupManage::GetFirstLineCenterPos() const {
    // A row is centred, so this holds for a chain of fewer than four too.
    return {panels::CenterOf(*m_pItemObject_Area).x, panels::CenterOf(*_itemObjects.at(0)).y, 0};
}

Vec3 ItemObject_Description_PopupManage::GetCloseButtonPosition() const {
    return _closeButton->GetNode().Position();
}

Vec3 ItemObject_Description_PopupManage::GetItemAreaPos() const {
    return panels::CenterOf(*m_pItem_Scroll_Area);
}

Vec2 ItemObject_Description_PopupManage::GetItemAreaSize() const {
    return panels::SizeOf(*m_pItem_Scroll_Area);
}

}  // namespace game
