#include "game/online/title/StorageAlerts.h"

#include "game/ui/CommonUIHelper.h"
#include "platform/storage/DeviceStore.h"

namespace game {
namespace {

void Alert(const std::string& titleKey, const std::string& textKey, const std::string& footer = {}) {
    // The last commit comes after the engine has gone.
    const auto popups = CommonUIHelper::Instance();
    if (popups)
        popups->OpenCommonPopup(CommonPopupType::OneButton, titleKey, textKey, "button_confirm", "", false, {}, {}, {},
                                footer);
}

}  // namespace

void WatchDeviceStore() {
    platform::DeviceStore& store = platform::DeviceStore::Current();
    if (!store.DamagedFile().empty())
        Alert("popup_save_damaged_title", "popup_save_damaged_desc", store.DamagedFile().filename().string());
    store.SetCommitFailedHandler(
        [](const std::string&) { Alert("popup_save_failed_title", "popup_save_failed_desc"); });
}

}  // namespace game
