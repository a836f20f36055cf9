/*
 * Draws one cell of the book and plays the claim of its reward. ShowItem picks the picture and
 * wires the button from two facts, whether the item is found and whether its reward is taken. A
 * tap on a gift books the reward at once, sends icons flying to the counters and starts a timer of
 * the same length; when that ends, the icons go and the book looks for the next gift. Update
 * drives the curves and the timer, while the cooking boost's icon moves by a tween.
 */
#include "game/shop/collection/CollectionBookItemManage.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Ui.h"
#include "game/core/assets/SpriteManager.h"
#include "game/core/assets/SpritePathConst.h"
#include "game/data/Metadata.h"
#include "game/player/InfoManager.h"
#include "game/shop/collection/CollectionBookManage.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/rewards/BezierAnimation.h"
#include "game/ui/states/UI_State_Group.h"

namespace game {
namespace {

constexpr double kFlightSeconds = 1;
constexpr Vec2 kFlyingIconSize{100, 100};

UserData& User() {
    return *InfoManager::Instance()->UserData;
}

// Steps one curve and puts its icon there. An idle curve is skipped, since most rewards use only
// some of the three.
void Advance(Transformer_Bazier4& flight, const Ref<Node>& icon) {
    if (!flight.IsPlaying()) return;
    flight.Update(Time::DeltaTime());
    if (icon) icon->SetPosition(flight.GetCurVector3());
}

}  // namespace

void CollectionBookItemManage::Init(int item, CollectionBookManage& book, bool found) {
    m_pCollectionBookManage = book;
    m_nItemIndex = item;
    ShowItem(found);
}

void CollectionBookItemManage::UpdateItem() {
    // Only a found item can be claimed, so found is fixed to true here and the state is one of the
    // two opened ones.
    ShowItem(true);
    const bool isLinked = Metadata::IngameItem.GetInfo(m_nItemIndex)->merged_idx != -1;
    GetComponent<UI_State_Group>()->ChangeState(isLinked ? eStateList::Index_0 : eStateList::Index_1);
}

void CollectionBookItemManage::ShowItem(bool found) {
    const bool hasGift = found && !User().IsItemCollectionRewarded(m_nItemIndex);
    std::string picture = "Collection_Object_UnfoundIcon";
    if (found) picture = hasGift ? "Collection_NewGift" : Metadata::IngameItem.GetInfo(m_nItemIndex)->image;
    m_pObject_ItemImage->GetComponent<Image>()->SetSprite(SpriteManager::Instance()->GetSprite(picture));
    m_pObject_Effect->SetActive(hasGift);

    Signal<>& onClick = m_pObject_Button->GetComponent<Button>()->onClick;
    // ShowItem runs again on every redraw, so the old handler must go first or one tap would act
    // several times. A cell that is not found is left without a handler.
    onClick.RemoveAll();
    if (found) onClick.Add(this, [this] { OnButton_ItemImage(m_nItemIndex); });
}

void CollectionBookItemManage::OnButton_ItemImage(int item) {
    // A reward already taken leads to the description instead, so it cannot be claimed twice.
    if (User().IsItemCollectionRewarded(item)) return CommonUIHelper::Instance()->OpenItemDescriptionPopup(item);
    // Stays disabled until EndFlights, which both the end of the animation and AllTimerReset
    // reach.
    m_pObject_Button->GetComponent<Button>()->SetEnabled(false);
    // Comes before the claim, so the strip shows the old amounts while the icons fly;
    // OnDone_RewardAnimation writes the new ones.
    m_pCollectionBookManage->ShowWallet();
    User().GetItemCollectionReward(item);
    StartFlights();

    m_pTimer->OnReset();
    m_pTimer->AddEvent(TransformerEvent_Timer(kFlightSeconds));
    m_pTimer->SetCallback(nullptr, [this](const TransformerEvent& end) { OnDone_RewardAnimation(end); });
    m_pTimer->OnPlay();
    // Must follow the claim, because ShowItem asks whether the item is rewarded. The cell thus
    // changes while the icons are still under way.
    UpdateItem();
}

void CollectionBookItemManage::StartFlights() {
    bool needsTop = false, needsBottom = false;
    for (const RewardType type : Metadata::IngameItem.GetInfo(m_nItemIndex)->collection_reward_type) {
        // Makes the icon on the cell's picture and returns the curve from there to the counter.
        // The caller stores it in the member that Update advances; a type listed twice would
        // replace its first icon and curve.
        const auto flyTo = [&](const Node& counter, Ref<Node>& icon) {
            needsTop = true;
            return BezierAnimation::StartCurve(MakeFlyingIcon(icon, type).Position(), counter.Position());
        };
        switch (type) {
            case RewardType::Jewel: m_pTimer_Jewel = flyTo(*m_pUI_Jewel, m_pJewelIcon); break;
            case RewardType::Gold: m_pTimer_Gold = flyTo(*m_pUI_Gold, m_pGoldIcon); break;
            case RewardType::Energy: m_pTimer_Energy = flyTo(*m_pUI_Energy, m_pEnergyIcon); break;
            case RewardType::Time_Skip_Cooking:
                needsBottom = true;
                // The tween moves this icon by itself, so it has no curve and no line in Update.
                TweenMove(MakeFlyingIcon(_cookBoostIcon, type), _ingameIcon->WorldCenter(), kFlightSeconds);
                break;
            default: break;
        }
    }
    // Only a strip unlocks the tabs again, so a reward that shows none must not lock them.
    if (needsTop || needsBottom) m_pCollectionBookManage->SetAnimationProcess(true);
    if (needsTop) m_pCollectionBookManage->ShowTopUI();
    if (needsBottom) m_pCollectionBookManage->ShowBottomUI();
}

Node& CollectionBookItemManage::MakeFlyingIcon(Ref<Node>& icon, RewardType type) {
    // Removes an icon left from an earlier flight before the reference to it is overwritten.
    if (icon) icon->Destroy();
    icon = m_pFrontArea->AddChild("FlyingIcon").SetSize(kFlyingIconSize).SetPosition(m_pObject_ItemImage->Position());
    // The icon passes over other controls, so it must not catch their touches.
    icon->Add<Image>(SpriteManager::Instance()->GetSprite(SpritePathConst::GetSpritePath(type)))
        .SetRaycastTarget(false);
    return *icon;
}

void CollectionBookItemManage::Update() {
    Advance(*m_pTimer_Energy, m_pEnergyIcon);
    Advance(*m_pTimer_Gold, m_pGoldIcon);
    Advance(*m_pTimer_Jewel, m_pJewelIcon);
    // Stepped last, because its callback destroys the icons that the curves above move.
    if (m_pTimer->IsPlaying()) m_pTimer->Update(Time::DeltaTime());
}

// The amounts now include the reward, and with the claim booked the search moves on to another
// gift or finds none.
void CollectionBookItemManage::OnDone_RewardAnimation(const TransformerEvent& /*eventValue*/) {
    EndFlights();
    m_pCollectionBookManage->ShowWallet();
    m_pCollectionBookManage->CheckScrollViewPosition();
}

// The book calls this on closing for every cell, also those with nothing in flight. Cutting a
// flight short loses no reward, since the claim is booked before the icons start.
void CollectionBookItemManage::AllTimerReset() {
    for (const auto& flight : {m_pTimer_Energy, m_pTimer_Gold, m_pTimer_Jewel}) flight->OnReset();
    m_pTimer->OnReset();
    EndFlights();
}

void CollectionBookItemManage::EndFlights() {
    for (const Ref<Node>& icon : {m_pEnergyIcon, m_pGoldIcon, m_pJewelIcon, _cookBoostIcon}) {
        if (icon) icon->Destroy();
    }
    m_pObject_Button->GetComponent<Button>()->SetEnabled(true);
}

}  // namespace game
