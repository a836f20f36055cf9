/*
 * Fills in the texts of the loading screen and lets the player copy the account id. The dots are
 * driven from outside, by the scene that is starting.
 */
#include "game/boot/LoadingManage.h"

#include "engine/input/Clipboard.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "game/core/Application.h"
#include "game/player/InfoManager.h"
#include "game/ui/CommonUIHelper.h"
#include "platform/Services.h"

namespace game {

void LoadingManage::Start() {
    ResetText();
    m_pUserID->SetText("UID:" + SignedInUserId());
    m_pVersion->SetText("Version:" + Application::Version());
}

void LoadingManage::CopyUID() {
    Clipboard::SetText(InfoManager::Instance()->GetFirebaseUID());
    CommonUIHelper::Instance()->OnCreateToastMessage("toast_message_account_id_copied");
}

// Builds the whole line anew from the localized text, so dots do not pile up: ".." after "." shows
// two, not three.
void LoadingManage::ShowLine(std::string_view dots) {
    m_pText_Loading->SetText(Localization::Get("loading_scene_bottom_text").append(dots));
}

std::string SignedInUserId() {
    const auto user = platform::Services::Current().Identity().CurrentUser();
    return user ? user->id : std::string();
}

}  // namespace game
