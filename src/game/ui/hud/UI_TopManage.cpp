/*
 * Keeps the top bar in step with the player's data: events refresh the currencies, the shop's red
 * dot and the reward hand, while Update renews just the energy countdown. A level-up passes
 * through two stages. OnChangeUILevel fills the bar and sets a flag that freezes it;
 * OnChangeUILevel_CurrentLevel, which Init and a tap on the level both run, clears the flag and
 * shows the new number and the real fill.
 */
#include "game/ui/hud/UI_TopManage.h"

#include <algorithm>
#include <array>

#include "engine/ui/Ui.h"
#include "game/core/EventDelegateManager.h"
#include "game/core/SoundManager.h"
#include "game/data/GameDefine.h"
#include "game/orders/tutorial/TutorialItems.h"
#include "game/player/InfoManager.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/PlayerReadout.h"
#include "game/ui/states/UI_State_Group.h"

namespace game {
namespace {

constexpr std::array kSectionsWithRedDot{ShopItemType::DailyDeal, ShopItemType::MagicCard, ShopItemType::Chest};
constexpr std::array kDailyFreeSlots{1, 2, 3};

const UserData& User() {
    return *InfoManager::Instance()->UserData;
}

// One hit is enough: a section with a red dot of its own, or a daily free slot that has a buy
// count of 0.
bool HasShopNews() {
    const UserData_Shop& shop = *InfoManager::Instance()->Shop;
    return std::ranges::any_of(kSectionsWithRedDot,
                               [&](auto section) { return shop.IsRedDot_byShopItemType(section); }) ||
           std::ranges::any_of(kDailyFreeSlots, [&](int slot) { return shop.GetDailyFreeItemBuyCount(slot) == 0; });
}

}  // namespace

void UI_TopManage::Awake() {
    // The events tell only of later changes, so the bar is first filled from the present state.
    Init();
    const auto events = EventDelegateManager::Instance();
    events->OnRefreshRedDot.Add(this, &UI_TopManage::RefreshRedDot);
    events->OnLevelUpRewardClaimed.Add(this, &UI_TopManage::ShowLevelRewardHighlightHand);
    events->OnRefrechCurrencyEvent.Add(this, &UI_TopManage::OnCurrencyChanged);
}

void UI_TopManage::OnDestroy() {
    const auto events = EventDelegateManager::Instance();
    // The manager may already be gone when the scene is torn down, and then there is nothing to
    // leave.
    if (!events) return;
    events->OnRefreshRedDot.Remove(this);
    events->OnLevelUpRewardClaimed.Remove(this);
    events->OnRefrechCurrencyEvent.Remove(this);
}

void UI_TopManage::Update() {
    // The flag dates from the last OnCurrencyChanged, so a change between the infinite and the
    // recharge clock shows only after the next one.
    PlayerReadout::ShowEnergyCountdown(*m_pEnergyChargeText, m_IsInfiniteEnergy);
}

void UI_TopManage::Init() {
    OnCurrencyChanged();
    OnChangeUILevel_CurrentLevel();
    BindButtons();
    // Without m_IsScene the shop button keeps the state that it was given elsewhere.
    if (m_IsScene) ActiveShop(InfoManager::Instance()->Shop->IsShopDataAvailable());
    RefreshRedDot();
}

void UI_TopManage::BindButtons() {
    // The background and the plus icon of a currency share one handler, so a tap on either does
    // the same.
    m_pEnergyBG->onClick.Set(this, &UI_TopManage::OnButton_ShowEnergyChargePopup);
    m_pEnergyPlusIcon->onClick.Set(this, &UI_TopManage::OnButton_ShowEnergyChargePopup);
    m_pJewelBG->onClick.Set(this, &UI_TopManage::OnButton_ShowShop_JewelSection);
    m_pJewelPlusIcon->onClick.Set(this, &UI_TopManage::OnButton_ShowShop_JewelSection);
    m_pUserLevel->onClick.Set(this, &UI_TopManage::OnButton_ShowUserLevelUpRewardPopup);
    m_pShop->onClick.Set(this, &UI_TopManage::OnButton_ShowShop);
}

void UI_TopManage::OnCurrencyChanged() {
    PlayerReadout::ShowWallet(*m_pGoldText, *m_pEnergyText, *m_pJewelText);
    m_IsInfiniteEnergy =
        PlayerReadout::ShowEnergyLook(*m_pEnergyBG->GetComponent<UI_State_Group>(), *m_pEnergyChargeTime);
    if (_cookBoostAmount) _cookBoostAmount->SetNumber(User().CookBoost());
}

void UI_TopManage::OnChangeEXPValue() {
    // Experience that arrives during the level-up display is not drawn yet; the bar stays full
    // until the flag is cleared, and the next call then reads the current total.
    if (!m_IsLevelUp) m_pLevelFillAreaImage->SetFillAmount(PlayerReadout::ExpFill());
}

void UI_TopManage::OnChangeUILevel() {
    // Set by hand, because ExpFill already measures the way from the new level and could show less
    // than a full bar. The level text is left alone, so the old number stays.
    m_pLevelFillAreaImage->SetFillAmount(1);
    m_pLevelUpEffect->SetActive(true);
    if (const auto sound = SoundManager::Instance()) sound->PlayOneShot("level_up");
    m_IsLevelUp = true;
    ShowLevelRewardHighlightHand();
}

void UI_TopManage::OnChangeUILevel_CurrentLevel() {
    m_pLevelUpEffect->SetActive(false);
    m_pLevelText->SetNumber(User().GetLevel());
    // Has to be cleared before OnChangeEXPValue, which would otherwise leave the bar full.
    m_IsLevelUp = false;
    OnChangeEXPValue();
    ShowLevelRewardHighlightHand();
}

void UI_TopManage::ShowLevelRewardHighlightHand() {
    if (!_levelRewardHigjlightHand) return;
    const int level = User().GetLevel();
    // The hand shows only when exactly the reward of the present level is outstanding. At a listed
    // level 5 the last reward taken must be that of level 4; if it is that of level 3, the hand
    // stays hidden.
    _levelRewardHigjlightHand->SetActive(std::ranges::count(GameDefine::level_up_reward_highlight_level, level) > 0 &&
                                         level - 1 == User().GetLastUserGetRewardLevel());
}

void UI_TopManage::RefreshRedDot() {
    if (m_pShopRedDot) m_pShopRedDot->SetActive(HasShopNews());
}

void UI_TopManage::ActiveCookBoostUI(bool active) {
    _cookBoost->SetActive(active);
    m_pJewelBG->GetNode().SetActive(!active);
}

void UI_TopManage::ActiveShop(bool active) {
    m_pShop->GetNode().SetActive(active);
}

void UI_TopManage::OnButton_ShowEnergyChargePopup() {
    CommonUIHelper::Instance()->OnCreateEnergyChargePopup();
}

void UI_TopManage::OnButton_ShowShop_JewelSection() {
    // At the opening wave itself the shop already opens; below it the player gets a message that
    // is given the number of that wave.
    if (InfoManager::Instance()->Quest->GetCurrentQuestWaveIndex() < GameDefine::open_questwave_shop)
        CommonUIHelper::Instance()->OnCreateToastMessage("toast_message_shop_not_available",
                                                         GameDefine::open_questwave_shop);
    else
        UIManager::Instance()->OpenJewelShop();
}

void UI_TopManage::OnButton_ShowUserLevelUpRewardPopup() {
    const auto popups = CommonUIHelper::Instance();
    // While a tutorial is active, a tap gets through only at its LevelUp1 step, so that the popup
    // cannot open in the middle of another step.
    if (popups->IsTutorialActive() && popups->GetCurrentTutorialIndex() != static_cast<int>(TutorialType::LevelUp1))
        return;
    // The tutorial hears of the tap only at the first reward level, and only while neither this
    // step nor the level-up tutorial as a whole is done. In other cases the popup simply opens.
    if (!User().IsLevelUpTutorialAllDone() && !User().IsTutorialDone(TutorialType::LevelUp1) &&
        User().GetLevel() == TutorialItems::kFirstRewardLevel)
        popups->OnCheckTutorialUserAction(TutorialType::LevelUp1);
    UIManager::Instance()->OpenLevelUpRewardPopup();
    // The tap ends the level-up display, so the bar drops from full to the real fill and the
    // number catches up.
    OnChangeUILevel_CurrentLevel();
}

void UI_TopManage::OnButton_ShowShop() {
    UIManager::Instance()->OpenShop();
}

Vec3 UI_TopManage::GetGoldIconPosition() const {
    return m_pGoldIcon->WorldCenter();
}

Vec3 UI_TopManage::GetLevelIconPosition() const {
    return m_pLevelFillAreaImage->GetNode().WorldCenter();
}

Vec3 UI_TopManage::GetEnergyIconPosition() const {
    // Moves the point right by half the icon's width: a position of x 100 and a width of 40 give x
    // 120.
    return m_pEnergyIcon->Position() + Vec3(m_pEnergyIcon->Size().x / 2, 0, 0);
}

Vec3 UI_TopManage::GetJewelIconPosition() const {
    return m_pJewelIcon->Position();
}

Vec3 UI_TopManage::GetShopButtonPos() const {
    return m_pShop->GetNode().WorldCenter();
}

Vec2 UI_TopManage::GetGoldIconSize() const {
    return m_pGoldIcon->Size();
}

Vec2 UI_TopManage::GetLevelIconSize() const {
    return m_pLevelFillAreaImage->GetNode().Size();
}

Vec2 UI_TopManage::GetEnergyIconSize() const {
    return m_pEnergyIcon->Size();
}

Vec2 UI_TopManage::GetJewelIconSize() const {
    return m_pJewelIcon->Size();
}

Vec3 UI_TopManage::GetShopButtonSize() const {
    // Taken from the world rectangle, where the other size getters return the node's own Size, so
    // the two kinds should not be mixed when the canvas is scaled.
    return {m_pShop->GetNode().WorldRect().Size(), 0};
}

}  // namespace game
