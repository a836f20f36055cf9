/*
 * Draws one icon cell in one of three faces: a picture, a question mark or an inventory place,
 * which it hands on to ItemIcon_InventoryManage. Each Init goes through ShowFace, which clears
 * marks of an earlier use, so overlays and ingredient colours have to be set after Init. The cell
 * can also fly: StartFlight builds a curve, Update moves the node along it frame by frame, and the
 * landing callback destroys the node. The remembered item index serves the info buttons and the
 * tutorial check.
 */
#include "game/board_panels/ItemIconManage.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/ui/Ui.h"
#include "game/board_panels/ItemIcon_InventoryManage.h"
#include "game/board_panels/PanelSupport.h"
#include "game/core/Lookup.h"
#include "game/core/assets/SpriteManager.h"
#include "game/core/assets/SpritePathConst.h"
#include "game/data/GameDefine.h"
#include "game/data/Metadata.h"
#include "game/orders/tutorial/TutorialItems.h"
#include "game/player/InfoManager.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/states/UI_State_Color.h"
#include "game/ui/states/UI_State_Group.h"

namespace game {
namespace {

constexpr double kFlightSeconds = 1;
constexpr int kDustSibling = 1, kBubbleSibling = 2;

/// Whether a shown order asks for the item itself, or for a dish that is made of it.
bool IsNeededByOrders(int itemIndex) {
    const IngameItemCookerInfo& recipes = Metadata::IngameCooker;
    for (const auto& order : panels::Player().Quest->GetShowingQuestInfos()) {
        for (const int needed : order->need_item) {
            // A dish counts through its ingredients and not by its own index. If an order needs
            // dish 50 made of 7 and 8, then 7 and 8 are needed here, while 50 is not unless it is
            // listed among the ingredients.
            if (recipes.IsCookItem(needed) ? ListContains(recipes.GetIngredientIndexs(needed), itemIndex)
                                           : needed == itemIndex)
                return true;
        }
    }
    return false;
}

bool IsInsideTool(int itemIndex) {
    const UserData_Board_Cooker& tools = *panels::Player().Cooker;
    return std::ranges::any_of(tools.GetCookerData().Keys(), [&](const std::string& uid) {
        return tools.IsCookerIngredientAlreadyExist(uid, itemIndex);
    });
}

// An ingredient on the board counts only if there is also a tool to put it in, either on the board
// or in the player's tool data.
bool IsAtHand(int itemIndex) {
    const InfoManager& player = panels::Player();
    const bool hasTool = !player.Board->GetBoardCookerDataList().empty() || !player.Cooker->GetCookerData().empty();
    return hasTool && player.Board->GetExistQuestItemCount(itemIndex) > 0;
}

}  // namespace

// Brings a reused cell back to a known look: one face, no ingredient mark, no overlay and no
// dimming. The count text and the info buttons are not touched, so the callers set those
// themselves where they need them.
void ItemIconManage::ShowFace(Face face, bool hasBackground) {
    panels::Show(*m_pNormalIcon, face == Face::Picture);
    m_pNotFoundIcon->SetActive(face == Face::NotFound);
    m_pInventory->SetActive(face == Face::Inventory);
    panels::Show(*m_pItemIconBG, hasBackground);
    m_pCookIngredient->SetActive(false);
    panels::Hide(*m_pNormalOverImage);
    SetPictureState(false);
}

void ItemIconManage::SetPictureState(bool isDimmed) {
    m_pNormalImage->GetComponent<UI_State_Color>()->ChangeState(isDimmed ? eStateList::Disable : eStateList::Normal);
}

void ItemIconManage::Init(Ptr<const IngameItemInfo::Info> pItemInfo, bool IsBGOn) {
    m_pItemIconBG->ChangeState(eStateList::Index_0);
    ShowFace(pItemInfo ? Face::Picture : Face::NotFound, IsBGOn);
    // Without a row the index becomes -1, so the cell does not keep the item of its previous use.
    _itemIndex = pItemInfo ? pItemInfo->key : -1;
    if (!pItemInfo) return;
    SetItemCountFalse();
    m_pNormalIcon->onClick.Set([this, item = _itemIndex] { OnButton_ShowInfoPopup(item); });
    m_pNormalImage->SetSprite(panels::ItemSprite(_itemIndex));
}

void ItemIconManage::Init(RewardType eType, int nItemIndex, int nItemCount) {
    _itemIndex = nItemIndex;
    ShowFace(Face::Picture, false);
    panels::Show(*m_pNormalCount);
    switch (eType) {
        case RewardType::EXP:
        case RewardType::Jewel:
        case RewardType::Energy: return ShowCurrency(eType, nItemCount);
        case RewardType::Item: return ShowItemReward(nItemIndex, nItemCount);
        default: return;
    }
}

// An amount of 0 hides the whole cell. An amount of -1 leaves the count text as it is for jewels
// and energy; 25 is written as "+25".
void ItemIconManage::ShowCurrency(RewardType type, int amount) {
    if (amount == 0) return panels::Hide(*this);
    m_pNormalImage->SetSprite(SpriteManager::Instance()->GetSprite(SpritePathConst::GetSpritePath(type)));
    if (amount != -1 || type == RewardType::EXP) m_pNormalCount->SetText(fmt::format("+{}", amount));
    SetInfoButton(false, false);
}

void ItemIconManage::ShowItemReward(int itemIndex, int count) {
    // Either zero means there is nothing to give, so the cell hides before a sprite is looked up.
    if (itemIndex == 0 || count == 0) return panels::Hide(*this);
    m_pNormalImage->SetSprite(panels::ItemSprite(itemIndex));
    m_pNormalCount->SetText(fmt::format("x{}", count));
    SetInfoButton(false, true);
    m_pNormalIcon->onClick.Set([this, itemIndex] { OnButton_Create_ItemObject_Description_Popup(itemIndex); });
}

void ItemIconManage::Init(InventorySlotType eType, int itemIndex, const std::string& strUID) {
    _itemIndex = itemIndex;
    ShowFace(Face::Inventory, false);
    m_pInventory->GetComponent<ItemIcon_InventoryManage>()->Init(eType, itemIndex, strUID);
}

void ItemIconManage::Init_PurchasedItem(const std::string& purchasedUID, int itemIndex) {
    _itemIndex = itemIndex;
    ShowFace(Face::Inventory, false);
    m_pInventory->GetComponent<ItemIcon_InventoryManage>()->Init(purchasedUID, itemIndex);
}

// Both buttons get a handler even when hidden. It reads _itemIndex at the moment of the tap, so it
// follows a later Init, unlike the picture's handler, which keeps the item it was set with.
void ItemIconManage::SetInfoButton(bool IsLeft, bool IsRight) {
    panels::Show(*m_pInfoButton_Left, IsLeft);
    panels::Show(*m_pInfoButton_Right, IsRight);
    for (const Ref<Button>& button : {m_pInfoButton_Left, m_pInfoButton_Right}) {
        button->onClick.Set([this] { OnButton_ShowInfoPopup(_itemIndex); });
    }
}

void ItemIconManage::SetItemCountFalse() {
    panels::Hide(*m_pNormalCount);
}

// Only "bubble" and "board" move the overlay among its siblings, and only "board" also dims the
// picture. Other names just show their sprite at the current place.
void ItemIconManage::SetNormalOverImage(const std::string& strOverImageName) {
    Node& over = m_pNormalOverImage->SetSprite(SpriteManager::Instance()->GetSprite(strOverImageName)).GetNode();
    over.SetActive(true);
    if (strOverImageName == "bubble") over.SetSiblingIndex(kBubbleSibling);
    if (strOverImageName != "board") return;
    over.SetSiblingIndex(kDustSibling);
    SetPictureState(true);
}

// Needs a row, since the pointer is read unchecked. Being in a tool wins over lying on the board:
// a needed item in both places gets Index_1 and the mark. An item that is not needed, or needed
// but neither in a tool nor at hand, gets the plain Index_0.
void ItemIconManage::SetCookIngredientBG(int /*nCookResultIndex*/, Ptr<const IngameItemInfo::Info> pItemInfo) {
    const int item = pItemInfo->key;
    if (!IsNeededByOrders(item)) return m_pItemIconBG->ChangeState(eStateList::Index_0);
    if (!IsInsideTool(item))
        return m_pItemIconBG->ChangeState(IsAtHand(item) ? eStateList::Index_2 : eStateList::Index_0);
    m_pItemIconBG->ChangeState(eStateList::Index_1);
    m_pCookIngredient->SetActive(true);
}

void ItemIconManage::OnButton_ShowInfoPopup(int nItemIndex) {
    CompleteTutorial();
    CommonUIHelper::Instance()->OpenItemDescriptionPopup(nItemIndex);
}

void ItemIconManage::CompleteTutorial() {
    // Only the tutorial's dispenser item moves this step on; tapping other items just opens their
    // information.
    if (panels::User().IsIngameTutorialAllDone() || _itemIndex != TutorialItems::kDispenser) return;
    panels::ReportIfDue(TutorialType::MergeGenerator2_3, TutorialType::BottomDesc1);
}

void ItemIconManage::SetBazierDestination(Vec3 vStartPos, Vec3 vEndPos) {
    StartFlight(vStartPos, vEndPos, {}, std::bind_front(&ItemIconManage::OnDone_Timer_Create, this));
}

// The size runs from vOriSize to vSize over the same time as the flight, so both end together. The
// object travels as the event's parameter, which this landing callback does not read.
void ItemIconManage::SetBazierDestination(Vec3 vStartPos, Vec3 vEndPos, Vec2 vOriSize, Vec2 vSize, Ref<Node> pObject) {
    StartFlight(vStartPos, vEndPos, std::move(pObject), std::bind_front(&ItemIconManage::OnDone_Timer_Create, this));
    m_pSize->OnReset();
    m_pSize = MakeShared<Transformer_Vector2>(vOriSize);
    m_pSize->AddEvent(TransformerEvent_Vector2(kFlightSeconds, vSize));
    m_pSize->OnPlay();
}

void ItemIconManage::SetBazierDestination(Vec3 vStartPos, Vec3 vEndPos, Action pAction) {
    StartFlight(vStartPos, vEndPos, std::move(pAction),
                std::bind_front(&ItemIconManage::OnDone_Timer_Destination, this));
}

// The bulge is perpendicular to both position vectors. Start (1,0,0) and end (0,1,0) give the
// normal (0,0,1), scaled by m_fCreateItem_vCrossValue; swapping the two points turns it round.
// Start (1,2,0) and end (2,4,0) are parallel, so the cross product is zero. Normalizing that would
// divide by zero, so such a flight goes straight.
void ItemIconManage::StartFlight(Vec3 start, Vec3 end, std::any cargo, OnCompleteEventDone onLanded) {
    constexpr float kShortestNormal = 0.00001f;
    SetInfoButton(false, false);
    SetItemCountFalse();

    const Vec3 normal = glm::cross(start, end);
    const Vec3 bulge = glm::length(normal) > kShortestNormal
                           ? glm::normalize(normal) * GameDefine::m_fCreateItem_vCrossValue
                           : Vec3(0);
    // A running flight is reset before its transformer is replaced. The new curve has four points:
    // start, start plus bulge, end plus bulge, and end. Only the last event carries time and
    // cargo.
    m_pBazier->OnReset();
    m_pBazier = MakeShared<Transformer_Bazier4>(start);
    m_pBazier->AddEvent(TransformerEvent_Vector3(0, start + bulge));
    m_pBazier->AddEvent(TransformerEvent_Vector3(0, end + bulge));
    m_pBazier->AddEvent(TransformerEvent_Vector3(kFlightSeconds, end, std::move(cargo)));
    m_pBazier->SetCallback(nullptr, std::move(onLanded));
    m_pBazier->OnPlay();
}

void ItemIconManage::OnDone_Timer_Create(const TransformerEvent&) {
    GetNode().Destroy();
}

void ItemIconManage::OnDone_Timer_Destination(const TransformerEvent& landing) {
    // The cast throws unless the cargo is an Action, so this callback belongs to the overload that
    // passes one. An empty action is skipped; a set one runs before the node is destroyed.
    if (const auto action = std::any_cast<Action>(landing.Parameter)) action();
    GetNode().Destroy();
}

// Position and size advance separately, since a flight without a size change leaves m_pSize idle.
// Both pointers start with a transformer, so they can be asked before the first flight.
void ItemIconManage::Update() {
    if (m_pBazier->IsPlaying()) {
        m_pBazier->Update(Time::DeltaTime());
        GetNode().SetPosition(m_pBazier->GetCurVector3());
    }
    if (m_pSize->IsPlaying()) {
        m_pSize->Update(Time::DeltaTime());
        GetNode().SetSize(m_pSize->GetCurVector2());
    }
}

}  // namespace game
