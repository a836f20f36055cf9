#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/UiFwd.h"
#include "game/data/daily/FortuneCookieInfo.h"
#include "game/online/server/Responses.h"
#include "game/shop/daily_reward/DailyRewardTargets.h"
#include "game/ui/BaseUI.h"

namespace game {

class UI_State_Group;

/// The day's fortune cookie. It pays its reward once, and once more for an ad that is watched to the end. For players
/// of the Korean version the backend first draws for a real prize.
class FortuneCookiePopup : public BaseUI, public DailyRewardTargets {
public:
    static constexpr const char* COOKIE_ANIM_WAITING = "FortuneCookie_Waiting";
    static constexpr const char* COOKIE_ANIM_PLAYING = "FortuneCookie_Play";
    static constexpr const char* COOKIE_ANIM_CLOSING = "FortuneCookie_Close";
    static constexpr const char* TEXT_ANUM_WAITING = "FortuneCookie_WaitingTab";
    static constexpr const char* TEXT_ANIM_CLOSING = "fortuneCookie_EndTab";
    /// The button area without the ad button.
    static constexpr const char* BUTTON_ANIM_2 = "AdBtn02";
    /// The playing clip sends it when the cookie lies open.
    static constexpr const char* kOpenedEvent = "CookiePlayingEnd";

    void SetActive(bool active) override;

    void OnClickGetRandomCookie();
    void OnClickSimpleGetButton();
    void OnClickWatchAds();
    void OnClickCloseButton();
    void OnClickItemInfoButton();

    void OnDrawAnswered(const DrawRealRewardResponse& response);
    void PlayCookieSequence(bool isReal);
    void OnCookiePlayingEnd(const std::string& eventName);
    /// Pays the plain reward unless that has been done, so that it is safe whatever becomes of the ad.
    void GetRewardBeforeAds();
    void OnAdsRewarded();
    /// Pays up to `times` the reward, flies it to its bar and closes the canvas.
    Task<> GetReward(int times = 1);

    static std::string GetRewardAmountText(RewardType rewardType, int amount);
    static Sprite GetRewardSprite(RewardType rewardType, int itemIdx);

    /// The cookie's node also carries an AnimationEvent, and the hint is shown through its animator's parent.
    Ref<Animator> _cookieAnim, _bottomTextAnim, _buttonAnim;
    Ref<Button> _drawRewardButton, _rewardItemInfoButton;
    Ref<Text> _rewardAmountText, _title, _footerText;
    Ref<Image> _rewardItemIcon;
    /// Index_1 for a real prize.
    Ref<UI_State_Group> _stateGroup;
    Ref<BezierAnimation> _rewardBezier;

private:
    void Initialize();
    void ShowRealPrize();
    void ShowTableReward();
    void OnAdsCancelled() { _blockButtons = false; }
    /// Brings the number of payments up to `times`, and records today's cookie.
    void PayUpTo(int times);

    Ptr<const FortuneCookieInfo::Info> _rewardInfo;
    int _timesPaid = 0;
    bool _blockButtons = false;
    bool _isRealReward = false;
    std::string _drawId;
    int _rewardId = 0;
    bool _isInitialized = false;
};

}  // namespace game
