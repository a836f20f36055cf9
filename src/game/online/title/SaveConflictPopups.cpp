#include "game/online/title/SaveConflictPopups.h"

#include "game/ui/CommonUIHelper.h"

namespace game {

void OpenSaveSetAsidePopup(Action onConfirm) {
    CommonUIHelper::Instance()->OpenCommonPopup(CommonPopupType::OneButton, "popup_save_other_owner_title",
                                                "popup_save_other_owner_desc", "button_confirm", "", false,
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
