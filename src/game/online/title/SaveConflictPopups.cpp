#include "game/online/title/SaveConflictPopups.h"

#include "game/player/PlayerPrefsKey.h"
#include "game/ui/CommonUIHelper.h"
#include "platform/Services.h"

namespace game {

namespace {

/// The way back to the cafe that was set aside: with its account, by playing without one, or, where these records do
/// not know its owner, only with the folder that it came from.
std::string WayBackToTheSetAsideCafe() {
    const auto owner = platform::DeviceStore::Current().Find(std::string(PlayerPrefsKey::SaveOwner) +
                                                             PlayerPrefsKey::OtherOwnerSuffix);
    const auto user = owner ? platform::Services::Current().Identity().FindUser(*owner) : std::nullopt;
    if (!user) return "popup_save_other_owner_unknown_desc";
    return user->providers.empty() ? "popup_save_other_owner_guest_desc" : "popup_save_other_owner_desc";
}

}  // namespace

void OpenSaveSetAsidePopup(Action onConfirm) {
    CommonUIHelper::Instance()->OpenCommonPopup(CommonPopupType::OneButton, "popup_save_other_owner_title",
                                                WayBackToTheSetAsideCafe(), "button_confirm", "", false,
                                                std::move(onConfirm));
}

void OpenSignInResetPopup(Action onConfirm) {
    CommonUIHelper::Instance()->OpenCommonPopup(CommonPopupType::OneButton, "popup_sign_in_reset_title",
                                                "popup_sign_in_reset_desc", "button_confirm", "", false,
                                                std::move(onConfirm));
}

void OpenUnreadableAccountCopyPopup(Action onConfirm) {
    CommonUIHelper::Instance()->OpenCommonPopup(
        CommonPopupType::OneButton, "popup_account_copy_unreadable_title", "popup_account_copy_unreadable_desc",
        "popup_account_copy_unreadable_confirm", "", false, std::move(onConfirm));
}

}  // namespace game
