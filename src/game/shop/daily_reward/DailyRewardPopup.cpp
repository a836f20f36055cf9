/*
 * Switches the canvas between its two popups and takes it down at the end. Either opening blocks
 * camera movement, and CloseRewardPopup lifts the block again, so an opened canvas has to end
 * there.
 */
#include "game/shop/daily_reward/DailyRewardPopup.h"

#include "engine/assets/Assets.h"
#include "game/player/InfoManager.h"
#include "game/shop/daily_reward/FortuneCookiePopup.h"
#include "game/shop/daily_reward/StampCouponPopup.h"
#include "game/ui/DataStack_InGame.h"
#include "game/ui/hud/UI_BottomManage.h"

namespace game {

void DailyRewardPopup::OpenStampCouponPopup() {
    DataStack_InGame::Current()->BlockCameraMove = true;
    _stampCouponPopup->SetActive(true);
    _cookiePopup->SetActive(false);
}

void DailyRewardPopup::OpenCookieCouponPopup() {
    // Tested before anything is switched: the close also lifts the camera block that the stamp
    // coupon has set.
    if (InfoManager::Instance()->DailyReward->IsCookieRewarded()) return CloseRewardPopup();
    DataStack_InGame::Current()->BlockCameraMove = true;
    _stampCouponPopup->SetActive(false);
    _cookiePopup->SetActive(true);
}

void DailyRewardPopup::CloseRewardPopup() {
    const auto context = DataStack_InGame::Current();
    context->BlockCameraMove = false;
    context->BottomManage->SetFortuneCookieButton();
    // A node that Assets does not release as an instance is destroyed directly.
    if (!Assets::ReleaseInstance(GetNode())) GetNode().Destroy();
}

}  // namespace game
