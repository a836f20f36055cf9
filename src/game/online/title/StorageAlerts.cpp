#include "game/online/title/StorageAlerts.h"

#include "game/ui/CommonUIHelper.h"
#include "platform/storage/DeviceStore.h"

namespace game {
namespace {

Ref<Node> Alert(const std::string& titleKey, const std::string& textKey, const std::string& footer = {}) {
    // The last commit comes after the engine has gone.
    const auto popups = CommonUIHelper::Instance();
    if (!popups) return {};
    return popups->OpenCommonPopup(CommonPopupType::OneButton, titleKey, textKey, "button_confirm", "", false, {}, {},
                                   {}, footer);
}

}  // namespace

void AlertSaveFailed() {
    // A closed popup is kept for reuse, so the one that told the last time stays set once the player has closed it.
    static Ref<Node> open;
    if (!open || !open->ActiveInHierarchy()) open = Alert("popup_save_failed_title", "popup_save_failed_desc");
}

void WatchDeviceStore() {
    platform::DeviceStore& store = platform::DeviceStore::Current();
    if (!store.DamagedFile().empty())
        Alert("popup_save_damaged_title", "popup_save_damaged_desc", store.DamagedFile().filename().string());
    store.SetCommitFailedHandler([](const std::string&) { AlertSaveFailed(); });
}

}  // namespace game
