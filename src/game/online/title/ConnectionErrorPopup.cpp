/*
 * Opens a popup that ends the run, for a lost connection or a refused write. Both causes share one
 * reference held by the engine, so a popup already open stays as it is, with the text of the first
 * cause.
 */
#include "game/online/title/ConnectionErrorPopup.h"

#include "game/online/title/StorageAlerts.h"
#include "game/ui/CommonUIHelper.h"

namespace game {
namespace {

struct ConnectionError {
    Ref<Node> m_pConnectionErrorPopup;
};

void OpenDeadEnd(const std::string& titleKey, const std::string& textKey) {
    Ref<Node>& popup = Engine::System<ConnectionError>().m_pConnectionErrorPopup;
    if (popup) return;
    popup = CommonUIHelper::Instance()->OpenCommonPopup(CommonPopupType::OneButton, titleKey, textKey,
                                                        "popup_server_request_time_out_confirm", "", false,
                                                        [] { Engine::Current().Quit(); });
}

}  // namespace

void OpenConnectionErrorPopup() {
    OpenDeadEnd("popup_server_request_time_out_title", "popup_server_request_time_out_desc");
}

void OpenWriteRefusedPopup() {
    // This comes before the check for an open popup, so the save alerts end even when no new popup
    // appears.
    EndSaveAlerts();
    OpenDeadEnd("popup_save_failed_title", "popup_sign_in_write_refused_desc");
}

}  // namespace game
