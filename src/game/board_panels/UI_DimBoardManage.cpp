/*
 * Darkens board cells and the order strip by switching one image per cell and one for the strip.
 * Init collects the cell images into a map keyed by slot index; shading, uncovering and locating
 * cells all go through that map, so Init has to run before them. The two layers are switched on
 * and off as a whole, while the single images decide which cells are dark.
 */
#include "game/board_panels/UI_DimBoardManage.h"

#include "engine/ui/Ui.h"
#include "game/board_panels/PanelSupport.h"
#include "game/core/Helper.h"
#include "game/core/Lookup.h"
#include "game/data/Metadata.h"
#include "game/ui/DataStack_InGame.h"

namespace game {
namespace {

bool CanActOn(int specialMergeIndex, const SlotDataItem& target) {
    return !target.IsEmpty() && target.IsUsable() &&
           Metadata::IngameItemSpecialMerge.CanUseSpecialMerge(specialMergeIndex, target.ItemIndex);
}

/// Whether the special item's lists of items leave open that it cannot act there. They say nothing about chains.
bool MayRefuse(const IngameItemSpecialMerge::Info& rule, int itemIndex) {
    // A non-empty white list of items decides alone. The black list of items counts only when
    // there is no white list of items or of categories. In the remaining cases the answer is true,
    // which leaves the decision to CanActOn.
    if (!rule.white_list_idxes.empty()) return !ListContains(rule.white_list_idxes, itemIndex);
    if (rule.white_list_categories.empty() && !rule.black_list_idxes.empty())
        return ListContains(rule.black_list_idxes, itemIndex);
    return true;
}

}  // namespace

void UI_DimBoardManage::Start() {
    DataStack_InGame::Current()->DimBoardManage = this;
}

void UI_DimBoardManage::Init() {
    for (int i = 0; i < m_pDimBoardLayer->ChildCount(); ++i) {
        Node& child = m_pDimBoardLayer->Child(i);
        if (child.Name() == "ImageMask") {
            m_pBoardButton = child.GetComponent<Button>();
        } else if (const Ref<Node> shade = Helper::FindChildGameObject(child, "Image");
                   shade && shade->GetComponent<Image>()) {
            // The position among the siblings becomes the slot index, so a node placed ahead of
            // the cells would shift every key.
            m_pChildImage_Object[i] = shade->GetComponent<Image>();
        }
    }
    m_pQuestButton = m_pDimQuestLayer->Child(0).GetComponent<Button>();
}

Vec3 UI_DimBoardManage::GetSlotPos_bySlot(int nSlotIndex) const {
    const auto found = m_pChildImage_Object.find(nSlotIndex);
    return found == m_pChildImage_Object.end() ? Vec3(0) : panels::CenterOf(*found->second);
}

void UI_DimBoardManage::ShadeAllCells() {
    for (const auto& [slotIndex, shade] : m_pChildImage_Object) shade->SetEnabled(true);
}

void UI_DimBoardManage::AllDim() {
    m_pDimBoardLayer->SetActive(true);
    ShadeAllCells();
    m_pDimQuestLayer->SetActive(true);
    // The order layer is active but its image is off, so its child button is present while the
    // orders look uncovered.
    SetInVisiable_Quest();
}

void UI_DimBoardManage::SetVisiable_bySlot(const std::vector<int>& slotIndexes) {
    for (const auto& [slotIndex, shade] : m_pChildImage_Object) {
        // This only clears shades, so calls add up: uncovering slot 3 and then slot 5 leaves both
        // clear until ShadeAllCells runs.
        if (ListContains(slotIndexes, slotIndex)) shade->SetEnabled(false);
    }
}

void UI_DimBoardManage::SetVisiableSlot() {
    m_pDimBoardLayer->SetActive(false);
    m_pDimQuestLayer->SetActive(false);
    // Shading the cells again behind the hidden layer keeps slots uncovered now from staying clear
    // at the next use.
    ShadeAllCells();
}

void UI_DimBoardManage::SetInVisiableSlot(int nItemIndex) {
    GetNode().SetActive(true);
    m_pDimBoardLayer->SetActive(true);
    const IngameItemSpecialMerge::Info& rule = *Metadata::IngameItemSpecialMerge.GetInfo(nItemIndex);
    for (const auto& [slotIndex, shade] : m_pChildImage_Object) {
        const SlotDataItem& target = *panels::Player().Board->GetSlotData_byKey(slotIndex);
        // Each shade is set either way, so the result does not depend on what was shaded before.
        shade->SetEnabled(MayRefuse(rule, target.ItemIndex) && !CanActOn(nItemIndex, target));
    }
}

void UI_DimBoardManage::SetVisiable_Quest() {
    m_pDimQuestLayer->SetActive(true).GetComponent<Image>()->SetEnabled(true);
}

void UI_DimBoardManage::SetInVisiable_Quest() {
    m_pDimQuestLayer->GetComponent<Image>()->SetEnabled(false);
}

}  // namespace game
