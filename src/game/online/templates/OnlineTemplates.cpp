/*
 * Hooks the settings popup into the UI kit and the sheets into the device services; when no
 * services exist, only the template is registered.
 */
#include "game/online/templates/OnlineTemplates.h"

#include "game/online/sheets/SheetPresenter.h"
#include "game/ui/kit/Kit.h"
#include "platform/Services.h"

namespace game {

void RegisterOnlineTemplates() {
    kit::Register("Setting_Popup", BuildSettingPopup);
    if (platform::Services::Exists()) platform::Services::Current().SetPresenter(std::make_shared<SheetPresenter>());
}

}  // namespace game
