/*
 * Sends the typed mobile number with the draw id to the backend, then ends the whole daily reward
 * through a confirmation popup. The form starts hidden, and SetDrawId has to come before Register,
 * because the id goes into the request. Both answers are bound to the form through WhileAlive.
 */
#include "game/shop/daily_reward/CookieRealRewardPopup.h"

#include "engine/ui/controls/InputField.h"
#include "game/online/ServerManager.h"
#include "game/online/WhileAlive.h"
#include "game/shop/daily_reward/DailyRewardPopup.h"
#include "game/ui/CommonUIHelper.h"

namespace game {

void CookieRealRewardPopup::Awake() {
    BaseUI::Awake();
    SetActive(false);
}

void CookieRealRewardPopup::Register() {
    const std::string& number = _mobileNumberInput->GetText();
    // The empty test comes first, so an empty number leaves _isSending false. Once set, the flag
    // is cleared only by a failure, so nothing more is sent after a success.
    if (number.empty() || std::exchange(_isSending, true)) return;
    ServerManager::Instance()->Server_CreateRealRewardData(
        WhileAlive(this, &CookieRealRewardPopup::OnRegistered), {}, _drawId, number,
        WhileAlive(this, &CookieRealRewardPopup::OnRegistrationFailed));
}

void CookieRealRewardPopup::OnRegistered(const BaseResponse& /*response*/) {
    _drawId.clear();
    const Action close =
        WhileAlive(GetNode().GetComponentInParent<DailyRewardPopup>().Get(), &DailyRewardPopup::CloseRewardPopup);
    CommonUIHelper::Instance()->OpenCommonPopup(CommonPopupType::OneButton, "popup_fortune_cookie_complete_title",
                                                "popup_fortune_cookie_complete_desc",
                                                "popup_fortune_cookie_complete_confirm", "", true, close, {}, close);
}

void CookieRealRewardPopup::OnRegistrationFailed() {
    _isSending = false;
    CommonUIHelper::Instance()->OnCreateToastMessage("toast_message_fortune_cookie_register_failed");
}

}  // namespace game
