#pragma once

#include <string>

#include "game/core/SingletonMono.h"

namespace platform {
struct AdInfo;
struct Outcome;
}  // namespace platform

namespace game {

/// Keeps one rewarded video loaded and shows it. Daily limits are the callers' business.
class ADManager : public SingletonMono<ADManager> {
public:
    void Init();

    /// Exactly one of the actions runs. While an ad is already on screen, that is the cancel action, at once.
    void ShowAD(Action onRewarded, Action onCancel = {});
    bool IsAdReady() const;
    bool IsAdPlaying() const { return m_IsADPlay; }
    /// Loads after a delay that doubles with each attempt in a row, unless such a load is waiting already.
    void LoadAD();

    bool m_IsADPlay = false;

private:
    Task<> LoadAfterDelay();
    void OnSdkInitialized(const platform::Outcome& outcome);
    void OnRewardedAdLoadedEvent();
    void OnRewardedAdFailedEvent(const std::string& errorCode);
    void OnRewardedAdFailedToDisplayEvent();
    void OnRewardedAdReceivedRewardEvent();
    void OnRewardedAdHiddenEvent();
    void OnAdRevenuePaidEvent(const platform::AdInfo& ad);
    /// Runs the caller's reward or cancel action and forgets both.
    void AnswerCaller(bool rewarded);

    std::string m_strUnitID;
    Action m_pAdDoneAction;
    Action _onAdCancelAction;
    bool _shouldRewarded = false;
    int retryAttempt = 0;
    Task<> CO_LoadAd;
};

}  // namespace game
