#include "game/online/title/ConnectionErrorPopup.h"

#include "game/ui/CommonUIHelper.h"

namespace game {
namespace {

struct ConnectionError {
    Ref<Node> m_pConnectionErrorPopup;
};

}  // namespace

void OpenConnectionErrorPopup() {
    Ref<Node>& popup = Engine::System<ConnectionError>().m_pConnectionErrorPopup;
    if (popup) return;
    popup = CommonUIHelper::Instance()->OpenCommonPopup(
        CommonPopupType::OneButton, "popup_server_request_time_out_title", "popup_server_request_time_out_desc",
        "popup_server_request_time_out_confirm", "", false, [] { Engine::Current().Quit(); });
}

}  // namespace game
