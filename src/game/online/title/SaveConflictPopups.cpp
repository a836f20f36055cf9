#include "game/online/title/SaveConflictPopups.h"

#include "game/player/PlayerPrefsKey.h"
#include "game/ui/CommonUIHelper.h"
#include "platform/Services.h"

namespace game {

namespace {

/// The way back to the cafe that was set aside: with its account, by playing without one, or, where these records do
/// not know its owner, only with the folder that it came from. Both of the first go through a sign-out, which only a
/// user with an account has; one without is told only where the other cafe stays.
std::string WayBackToTheSetAsideCafe() {
    const platform::IdentityService& identity = platform::Services::Current().Identity();
    const auto owner = platform::DeviceStore::Current().Find(std::string(PlayerPrefsKey::SaveOwner) +
                                                             PlayerPrefsKey::OtherOwnerSuffix);
    const auto user = owner ? identity.FindUser(*owner) : std::nullopt;
    if (!user) return "popup_save_other_owner_unknown_desc";
    const auto current = identity.CurrentUser();
    const bool canSignOut = current && !current->providers.empty();
    if (user->providers.empty())
        return canSignOut ? "popup_save_other_owner_guest_desc" : "popup_save_other_owner_guest_kept_desc";
    return canSignOut ? "popup_save_other_owner_desc" : "popup_save_other_owner_elsewhere_desc";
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
