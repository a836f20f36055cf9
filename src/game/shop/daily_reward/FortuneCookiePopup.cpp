/*
 * Opens the cookie, shows what is inside and pays it. A tap either draws for a real prize at the
 * backend or picks a reward from the table, and both ways meet in PlayCookieSequence; an event of
 * the opening clip then brings up the buttons. Table rewards are paid through PayUpTo, whose
 * counter _timesPaid keeps the claim button and the ad from paying the same share twice. A real
 * prize leads to the number form on the same node instead.
 */
#include "game/shop/daily_reward/FortuneCookiePopup.h"

#include "engine/animation/Animator.h"
#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"
#include "game/core/assets/SpriteManager.h"
#include "game/data/Metadata.h"
#include "game/online/ADManager.h"
#include "game/online/ServerManager.h"
#include "game/online/WhileAlive.h"
#include "game/player/InfoManager.h"
#include "game/player/RewardSound.h"
#include "game/shop/daily_reward/CookieRealRewardPopup.h"
#include "game/shop/daily_reward/DailyRewardPopup.h"
#include "game/ui/AnimationEvent.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/DataStack_InGame.h"
#include "game/ui/hud/UI_BottomManage.h"
#include "game/ui/rewards/BezierAnimation.h"
#include "game/ui/states/UI_State_Group.h"

namespace game {
namespace {

constexpr std::string_view kRealPrizeLanguage = "Korean";
constexpr int kBadRequest = 400, kAlreadyDrawnToday = 14001;

// These are the types that PayUpTo can pay, and the two have to agree. Any other type shows no
// amount and no icon, and does not fly.
bool IsPayable(RewardType type) {
    return type == RewardType::Jewel || type == RewardType::Energy || type == RewardType::Item;
}

void RecordTodaysCookie() {
    UserData_DailyReward& daily = *InfoManager::Instance()->DailyReward;
    daily.DailyRewardDataItem->CookieRewardDate = DateTime::Now();
    daily.SaveData();
    // OnDrawRefused is not bound to the popup, so this may run when there is no current context.
    if (const auto context = DataStack_InGame::Current()) context->BottomManage->SetFortuneCookieButton();
}

void OnDrawRefused(int status, int errorCode) {
    // A refusal with another status or code leaves today's cookie unrecorded.
    if (status == kBadRequest && errorCode == kAlreadyDrawnToday) RecordTodaysCookie();
}

}  // namespace

void FortuneCookiePopup::Initialize() {
    _isInitialized = true;
    _buttonAnim->GetNode().SetActive(false);
    _cookieAnim->GetComponent<AnimationEvent>()->CustomAnimationEventHandler.Add(
        this, &FortuneCookiePopup::OnCookiePlayingEnd);
}

void FortuneCookiePopup::SetActive(bool active) {
    // Done once, because a second Add would subscribe the handler again.
    if (active && !_isInitialized) Initialize();
    BaseUI::SetActive(active);
    if (!active) return;
    _bottomTextAnim->GetNode().Parent()->SetActive(true);
    _cookieAnim->Play(COOKIE_ANIM_WAITING);
    _bottomTextAnim->Play(TEXT_ANUM_WAITING);
}

void FortuneCookiePopup::OnClickGetRandomCookie() {
    // Nothing in this class enables the button again, so a popup allows one draw.
    _drawRewardButton->SetInteractable(false);
    if (Localization::Language() != kRealPrizeLanguage) return PlayCookieSequence(false);
    // A refusal may still be mended by a retry, so the canvas closes only when the request is over.
    ServerManager::Instance()->Server_DrawRealReward(WhileAlive(this, &FortuneCookiePopup::OnDrawAnswered),
                                                     OnDrawRefused,
                                                     WhileAlive(this, &FortuneCookiePopup::OnClickCloseButton));
}

void FortuneCookiePopup::OnDrawAnswered(const DrawRealRewardResponse& response) {
    _drawId = response.data.draw_id;
    _rewardId = response.data.reward_id;
    // An empty draw id means that no real prize was won, and a table reward takes its place.
    PlayCookieSequence(!_drawId.empty());
}

void FortuneCookiePopup::PlayCookieSequence(bool isReal) {
    _isRealReward = isReal;
    _stateGroup->ChangeState(isReal ? eStateList::Index_1 : eStateList::Index_0);
    _rewardAmountText->GetNode().SetActive(!isReal);
    _footerText->GetNode().SetActive(!isReal);
    isReal ? ShowRealPrize() : ShowTableReward();
    _cookieAnim->Play(COOKIE_ANIM_PLAYING);
    _bottomTextAnim->GetNode().Parent()->SetActive(false);
    _blockButtons = false;
}

void FortuneCookiePopup::ShowRealPrize() {
    _rewardItemInfoButton->GetNode().SetActive(false);
    _title->SetText(Localization::Get("popup_fortune_cookie_message_real_reward"));
    _rewardItemIcon->SetSprite(
        SpriteManager::Instance()->GetSprite(fmt::format("FortuneCookie_real_reward_{}", _rewardId)));
}

void FortuneCookiePopup::ShowTableReward() {
    // _rewardInfo is set only here. On a real prize it stays null, and OnClickWatchAds then does
    // nothing.
    _rewardInfo = Metadata::FortuneCookie.GetRandomReward();
    const RewardType type = _rewardInfo->reward_type;
    _rewardAmountText->SetText(GetRewardAmountText(type, _rewardInfo->reward_amount));
    _rewardItemIcon->SetSprite(GetRewardSprite(type, _rewardInfo->reward_item_idx)).SetEnabled(IsPayable(type));
    _rewardItemInfoButton->GetNode().SetActive(type == RewardType::Item);
    _title->SetText(Localization::Get(_rewardInfo->message));
}

std::string FortuneCookiePopup::GetRewardAmountText(RewardType rewardType, int amount) {
    if (!IsPayable(rewardType)) return {};
    // An item amount of 3 reads x3, and 50 jewels read +50.
    return fmt::format("{}{}", rewardType == RewardType::Item ? 'x' : '+', amount);
}

Sprite FortuneCookiePopup::GetRewardSprite(RewardType rewardType, int itemIdx) {
    return IsPayable(rewardType) ? SpriteManager::Instance()->GetSprite(rewardType, itemIdx) : Sprite();
}

void FortuneCookiePopup::OnCookiePlayingEnd(const std::string& eventName) {
    if (eventName.find(kOpenedEvent) == std::string::npos) return;
    _buttonAnim->GetNode().SetActive(true);
    if (_isRealReward) _buttonAnim->Play(BUTTON_ANIM_2);
}

void FortuneCookiePopup::OnClickSimpleGetButton() {
    if (_blockButtons) return;
    if (_isRealReward) {
        CookieRealRewardPopup& form = *GetComponent<CookieRealRewardPopup>();
        form.SetActive(true);
        form.SetDrawId(_drawId);
        // The cookie counts as taken as soon as the form opens, even if no number is ever
        // registered. _blockButtons is left alone on this path, so a later press is still
        // accepted.
        RecordTodaysCookie();
    } else if (_rewardInfo) {
        _blockButtons = true;
        GetReward().Forget();
    }
}

void FortuneCookiePopup::OnClickWatchAds() {
    // The null test comes first, so that its return does not leave the buttons blocked.
    if (!_rewardInfo || std::exchange(_blockButtons, true)) return;
    // The plain share is paid before the ad starts. With 50 jewels, _timesPaid goes to 1 here; a
    // finished ad leads to PayUpTo(2), which adds 50 more, while after a cancelled one the claim
    // button leads to PayUpTo(1), which adds nothing.
    GetRewardBeforeAds();
    ADManager::Instance()->ShowAD(WhileAlive(this, &FortuneCookiePopup::OnAdsRewarded),
                                  WhileAlive(this, &FortuneCookiePopup::OnAdsCancelled));
}

void FortuneCookiePopup::GetRewardBeforeAds() {
    PayUpTo(1);
}

void FortuneCookiePopup::OnAdsRewarded() {
    _rewardAmountText->SetText(GetRewardAmountText(_rewardInfo->reward_type, 2 * _rewardInfo->reward_amount));
    GetReward(2).Forget();
}

void FortuneCookiePopup::PayUpTo(int times) {
    // With nothing left to pay, this also skips recording and saving the cookie again.
    if (_timesPaid >= times) return;
    InfoManager& player = *InfoManager::Instance();
    for (; _timesPaid < times; ++_timesPaid) {
        switch (_rewardInfo->reward_type) {
            case RewardType::Jewel: player.UserData->AddJewel(_rewardInfo->reward_amount); break;
            case RewardType::Energy: player.UserData->AddEnergy(_rewardInfo->reward_amount); break;
            case RewardType::Item: player.RewardList->AddRewardItems({_rewardInfo->reward_item_idx}); break;
            default: break;
        }
    }
    RecordTodaysCookie();
}

Task<> FortuneCookiePopup::GetReward(int times) {
    _cookieAnim->Play(COOKIE_ANIM_CLOSING);
    _bottomTextAnim->Play(TEXT_ANIM_CLOSING);
    const RewardType type = _rewardInfo->reward_type;
    // Shown before the payment, so the bar opens with the old amount and the counter changes when
    // the reward lands.
    const bool flies = IsPayable(type) && ShowBarFor(type);
    // Paid before the first co_await, so the payment does not depend on the animation running to
    // its end.
    PayUpTo(times);
    if (flies) {
        co_await Delay(kBarSlideSeconds);
        PlayRewardSound(type);
        Fly(*_rewardBezier, type, _rewardInfo->reward_item_idx, _rewardItemIcon->GetNode());
        // The canvas closes on landing, the same event on which Fly refreshes the counter for
        // jewels and energy.
        _rewardBezier->OnAnimationComplete.Add(GetNode().GetComponentInParent<DailyRewardPopup>().Get(),
                                               &DailyRewardPopup::CloseRewardPopup);
    }
    // A doubled amount has only just appeared, and fades out with the cookie.
    _rewardAmountText->GetNode().SetActive(times > 1);
    _rewardItemIcon->SetEnabled(false);
    _rewardItemInfoButton->GetNode().SetActive(false);
}

void FortuneCookiePopup::OnClickCloseButton() {
    SetActive(false);
    GetNode().GetComponentInParent<DailyRewardPopup>()->CloseRewardPopup();
}

void FortuneCookiePopup::OnClickItemInfoButton() {
    CommonUIHelper::Instance()->OpenItemDescriptionPopup(_rewardInfo->reward_item_idx);
}

}  // namespace game
