/*
 * Loads rewarded ads, shows one on request and answers the caller when it is over. Init starts the
 * platform and, if no ad is ready, a first load; OnSdkInitialized then attaches the listener that
 * brings later results back. ShowAD stores the caller's two actions, the reward event only raises
 * _shouldRewarded, and the hidden event picks an action by that flag and sees to the next load. A
 * failed display ends in the cancel action instead.
 */
#include "game/online/ADManager.h"

#include "engine/base/Log.h"
#include "game/online/AdjustManager.h"
#include "game/online/FirebaseManager.h"
#include "game/online/OnlineSettings.h"
#include "game/online/WhileAlive.h"
#include "game/ui/CommonUIHelper.h"
#include "platform/Services.h"

namespace game {
namespace {

/// The wait before a load stops doubling at 64 seconds.
constexpr int kMaxBackOffExponent = 6;

platform::RewardedAds& Ads() {
    return platform::Services::Current().Ads();
}

}  // namespace

void ADManager::Init() {
    Ads().Initialize(WhileAlive(this, &ADManager::OnSdkInitialized));
    m_strUnitID = OnlineSettings::kRewardedAdUnitId;
    if (!IsAdReady()) LoadAD();
}

// Listens even when the start failed, since a later load may succeed and its ad must then pay.
void ADManager::OnSdkInitialized(const platform::Outcome&) {
    Ads().SetListener({
        .loaded = WhileAlive(this, &ADManager::OnRewardedAdLoadedEvent),
        .loadFailed = WhileAlive(this, &ADManager::OnRewardedAdFailedEvent),
        .displayFailed = WhileAlive(this, &ADManager::OnRewardedAdFailedToDisplayEvent),
        .rewardReceived = WhileAlive(this, &ADManager::OnRewardedAdReceivedRewardEvent),
        .hidden = WhileAlive(this, &ADManager::OnRewardedAdHiddenEvent),
        .revenuePaid = WhileAlive(this, &ADManager::OnAdRevenuePaidEvent),
    });
}

bool ADManager::IsAdReady() const {
    return Ads().IsReady();
}

void ADManager::LoadAD() {
    // A call during the wait changes neither the delay nor retryAttempt.
    if (!CO_LoadAd.IsRunning()) CO_LoadAd = StartRoutine(LoadAfterDelay());
}

Task<> ADManager::LoadAfterDelay() {
    ++retryAttempt;
    // The counter has already been raised, so the first wait is 2 seconds, then 4, 8 and so on up
    // to 64 from the sixth attempt.
    co_await Delay(1 << std::min(kMaxBackOffExponent, retryAttempt));
    Ads().Load();
}

void ADManager::ShowAD(Action onRewarded, Action onCancel) {
    // The actions of the ad on screen stay; this caller only gets its buttons back.
    if (m_IsADPlay) {
        if (onCancel) RunLogged(onCancel, "after an ad");
        return;
    }
    // Nothing is stored for this caller: the cancel action goes along with the popup, and the load
    // started here only serves a later call.
    if (!IsAdReady()) {
        CommonUIHelper::Instance()->OpenCommonPopup(CommonPopupType::OneButton, "popup_ads_loading_title",
                                                    "popup_ads_loading_desc", "popup_ads_loading_confirm", "", true,
                                                    onCancel, {}, onCancel);
        return LoadAD();
    }
    m_pAdDoneAction = std::move(onRewarded);
    _onAdCancelAction = std::move(onCancel);
    AdjustManager::LogEvent("aj_ad_click");
    Ads().Show(m_strUnitID);
    m_IsADPlay = true;
    _shouldRewarded = false;
}

void ADManager::OnRewardedAdLoadedEvent() {
    // The next load waits 2 seconds again, however many attempts came before.
    retryAttempt = 0;
}

void ADManager::OnRewardedAdFailedEvent(const std::string& errorCode) {
    CommonUIHelper::Instance()->OpenCommonPopup(CommonPopupType::OneButton, "popup_ads_empty_title",
                                                "popup_ads_empty_desc", "popup_ads_empty_confirm", "", false, {}, {},
                                                {}, errorCode);
    m_IsADPlay = false;
    _shouldRewarded = false;
}

void ADManager::OnRewardedAdFailedToDisplayEvent() {
    m_IsADPlay = false;
    _shouldRewarded = false;
    CommonUIHelper::Instance()->OpenCommonPopup(CommonPopupType::OneButton, "popup_ads_fail_title",
                                                "popup_ads_fail_desc", "popup_ads_fail_confirm", "", false);
    AnswerCaller(false);
}

void ADManager::OnRewardedAdReceivedRewardEvent() {
    // Only notes the reward. The caller's action waits until the ad is hidden.
    _shouldRewarded = true;
}

void ADManager::OnRewardedAdHiddenEvent() {
    // Cleared before the caller is answered, so that its action may itself call ShowAD without
    // being turned away.
    m_IsADPlay = false;
    if (_shouldRewarded) AdjustManager::LogEvent("aj_ad_view");
    AnswerCaller(_shouldRewarded);
    if (!IsAdReady()) LoadAD();
}

void ADManager::OnAdRevenuePaidEvent(const platform::AdInfo& ad) {
    FirebaseManager::LogEvent("ad_impression", {{"ad_platform", platform::RewardedAds::kPlatformName},
                                                {"ad_source", ad.networkName},
                                                {"ad_unit_name", ad.unitId},
                                                {"ad_format", ad.format},
                                                {"value", ad.revenue},
                                                {"currency", "USD"}});
}

void ADManager::AnswerCaller(bool rewarded) {
    // Takes the action out and clears both members before running it. The action may store new
    // ones through ShowAD, and clearing afterwards would wipe those out. A second answer for the
    // same ad finds nothing to run.
    const Action action = rewarded ? m_pAdDoneAction : _onAdCancelAction;
    m_pAdDoneAction = _onAdCancelAction = nullptr;
    if (action) RunLogged(action, "after an ad");
}

}  // namespace game
