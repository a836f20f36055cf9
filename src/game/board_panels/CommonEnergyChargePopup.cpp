/*
 * Offers energy for jewels or for watching an ad, with one free claim on the main jewel button.
 * Init draws the prices and wires the jewel buttons but leaves everything disabled until
 * OnEnableComplete has waited out a short delay. A purchase disables the buttons again, credits
 * the energy at once and then flies icons to the top bar. The last landing closes the popup, or
 * sets it up afresh while a tutorial is active. Prices and ad limits follow from the purchase
 * counts kept by User().
 */
#include "game/board_panels/CommonEnergyChargePopup.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/ui/Ui.h"
#include "game/board_panels/PanelSupport.h"
#include "game/core/EventDelegateManager.h"
#include "game/data/GameDefine.h"
#include "game/online/ADManager.h"
#include "game/online/WhileAlive.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/DataStack_InGame.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/UI_TopManage.h"
#include "game/ui/rewards/RewardAnimation.h"

namespace game {
namespace {

using panels::User;

/// Keeps the taps that ran the energy dry from buying.
constexpr double kButtonDelaySeconds = 1;

bool HasAdsLeft() {
    return User().GetBuyEnergyCountWithAds() < GameDefine::buy_energy_with_ads_count_limit;
}

// The rate is a percentage cut down to a whole factor, so 250 multiplies by 2. With a start of 10,
// a factor of 2 and a cap of 50, the prices run 10, 20, 40, 50 and stay there. The cap is applied
// at every step in 64 bits, which keeps the product small.
int JewelPrice(int purchasesToday) {
    const int factor = std::max(0, GameDefine::buy_energy_with_jewel_cost_increase_rate / 100);
    const std::int64_t cap = GameDefine::buy_energy_with_jewel_max_cost;
    std::int64_t price = GameDefine::buy_energy_with_jewel_start_cost;
    for (int i = 0; i < purchasesToday; ++i) {
        const std::int64_t next = std::min(price * factor, cap);
        // Stores the new price and compares it with the old one; once it stops changing, further
        // rounds would add nothing.
        if (std::exchange(price, next) == next) break;
    }
    return static_cast<int>(price);
}

}  // namespace

void CommonEnergyChargePopup::Start() {
    _closeButton->onClick.Set(this, &CommonEnergyChargePopup::Close);
    _bgButton->onClick.Set(this, &CommonEnergyChargePopup::Close);
    _adButton->onClick.Set(this, &CommonEnergyChargePopup::ShowAds);
}

void CommonEnergyChargePopup::Init() {
    SetAllButtonEnable(false);
    _dataStack = DataStack_InGame::Current();
    // Released by OnInactive, however the popup is closed.
    _dataStack->BlockCameraMove = true;

    _adsPanel->SetActive(HasAdsLeft());
    _noAdsPanel->SetActive(!HasAdsLeft());
    _jewelEnergyAmount->SetText(fmt::format("+{}", GameDefine::buy_energy_with_jewel_amount));
    _otherJewelEnergyAmount->SetText(_jewelEnergyAmount->GetText());
    _adEnergyAmount->SetText(fmt::format("+{}", GameDefine::buy_energy_with_ads_amount));

    const int price = SetJewelCost();
    // The handler keeps the price that was drawn, so the charge matches the label. Init has to run
    // again after a purchase to pick up the next price.
    _otherJewelButton->onClick.Set([this, price] { OnButton_BuyEnergy_byJewel_WithoutAD(price); });
    // The free claim belongs to this button alone; the other jewel button keeps the paid price
    // wired above.
    if (User().GetFirstEnergyPurchaseFreeDone())
        return _jewelButton->onClick.Set([this, price] { BuyWithJewel(price); });
    panels::SetKey(*_jewelCostText, "cost_free");
    // Replaces the tint that SetJewelCost has just chosen for the paid price.
    panels::TintPrice(*_jewelCostText, 0, Color::White());
    _jewelButton->onClick.Set(this, &CommonEnergyChargePopup::BuyFreeEnergy);
}

int CommonEnergyChargePopup::SetJewelCost() {
    const int price = JewelPrice(User().GetBuyEnergyCountWithJewel());
    for (const Ref<Text>& label : {_jewelCostText, _otherJewlCostText})
        panels::TintPrice(label->SetNumber(price), price, Color::White());
    return price;
}

void CommonEnergyChargePopup::SetAllButtonEnable(bool enable) {
    for (const Ref<Button>& button : {_jewelButton, _adButton, _otherJewelButton, _closeButton, _bgButton})
        button->SetEnabled(enable);
}

void CommonEnergyChargePopup::Close() {
    if (!CommonUIHelper::Instance()->IsTutorialActive()) SetActive(false);
}

void CommonEnergyChargePopup::OnEnableComplete() {
    BaseUI::OnEnableComplete();
    CheckTutorial();
    StartRoutine(ActiveAllButton());
}

Task<> CommonEnergyChargePopup::ActiveAllButton() {
    co_await Delay(kButtonDelaySeconds);
    SetAllButtonEnable(true);
}

void CommonEnergyChargePopup::OnInactive() {
    BaseUI::OnInactive();
    // Empty if the popup goes inactive before Init has ever run.
    if (_dataStack) _dataStack->BlockCameraMove = false;
}

// Disables the buttons first, so that a second tap cannot buy again while the icons fly.
// OnEnergyLanded ends that state.
void CommonEnergyChargePopup::GiveEnergy(int amount) {
    SetAllButtonEnable(false);
    User().AddEnergy(amount);
    panels::PlaySound("reward_energy");
}

// Short of jewels, the player is sent to the shop once its wave is reached; before that,
// TrySpendJewels refuses and nothing changes. The energy is credited before the icons start, so
// the flights are only for show. Raising the count afterwards makes the next price follow the cost
// table.
void CommonEnergyChargePopup::Buy(int jewelCost, const Node& icon) {
    if (!User().PossibleUseJewel(jewelCost) && panels::HasReachedWave(GameDefine::open_questwave_shop)) {
        UIManager::Instance()->OpenJewelShop();
        return Close();
    }
    if (!panels::TrySpendJewels(jewelCost)) return;
    GiveEnergy(GameDefine::buy_energy_with_jewel_amount);
    User().AddBuyEnergyCountWithJewel();
    StartRoutine(WaitForRewardAnimation(icon.Position()));
}

// Takes no jewels and makes no call to AddBuyEnergyCountWithJewel, whose count sets the paid
// price. The tutorial step is completed after the flights have been started.
void CommonEnergyChargePopup::BuyFreeEnergy() {
    GiveEnergy(GameDefine::buy_energy_with_jewel_amount);
    User().SetFirstEnergyPurchaseFreeDone();
    StartRoutine(WaitForRewardAnimation(_jewelEnergyIcon->Position()));
    CompleteTutorial();
}

void CommonEnergyChargePopup::ShowAds() {
    // Checked again at the press, because the ad panel shows the state from the last Init.
    if (!HasAdsLeft()) return;
    _adButton->SetEnabled(false);
    ADManager::Instance()->ShowAD(WhileAlive(this, &CommonEnergyChargePopup::OnDoneAdShow), [button = _adButton] {
        if (button) button->SetEnabled(true);
    });
}

void CommonEnergyChargePopup::OnDoneAdShow() {
    GiveEnergy(GameDefine::buy_energy_with_ads_amount);
    User().AddBuyEnergyCountWithAds();
    Fly(0, _adEnergyIcon->Position(), [this] { OnEnergyLanded(); });
}

void CommonEnergyChargePopup::Fly(int flight, Vec3 start, Action onLanded) {
    _rewardAnimObjects.at(flight)->Play(RewardType::Energy, start, _dataStack->TopManage->GetEnergyIconPosition(),
                                        std::move(onLanded));
}

// The three flights start one delay apart, at 0, 0.2 and 0.4 seconds for a delay of 0.2. Each
// needs its own animation object, so _rewardAnimObjects must hold at least three. Only the last
// carries the callback, so the popup closes or resets once.
Task<> CommonEnergyChargePopup::WaitForRewardAnimation(Vec3 start) {
    Fly(0, start);
    co_await Delay(m_fDelayTime);
    Fly(1, start);
    co_await Delay(m_fDelayTime);
    Fly(2, start, [this] { OnEnergyLanded(); });
}

void CommonEnergyChargePopup::OnEnergyLanded() {
    EventDelegateManager::Instance()->RefreshCurrency();
    if (!CommonUIHelper::Instance()->IsTutorialActive()) return Close();
    // It cannot close under a tutorial step, and must not be left without a working button.
    Init();
    // Init has just disabled the buttons, and the delayed ActiveAllButton is started only from
    // OnEnableComplete.
    SetAllButtonEnable(true);
}

// BuyFreeEnergy is what completes this step, so it is not opened once the free claim has been
// used.
void CommonEnergyChargePopup::CheckTutorial() {
    if (User().IsEnergyTutorialAllDone() || User().IsTutorialDone(TutorialType::Energy) ||
        User().GetFirstEnergyPurchaseFreeDone())
        return;
    CommonUIHelper::Instance()->OnCreateTutorialPopup(TutorialType::Energy);
}

void CommonEnergyChargePopup::CompleteTutorial() {
    CommonUIHelper::Instance()->OnCheckTutorialUserAction(TutorialType::Energy);
}

Vec3 CommonEnergyChargePopup::GetClaimButtonPos() const {
    return panels::CenterOf(*_jewelButton);
}

Vec3 CommonEnergyChargePopup::GetClaimButtonSize() const {
    return {panels::SizeOf(*_jewelButton), 0};
}

}  // namespace game
