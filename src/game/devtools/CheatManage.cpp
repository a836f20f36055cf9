/*
 * Runs the cheats behind the panel's buttons by passing each on to the game's own managers, popups
 * or the device store. The two that take a number read it from an input field through TextAt and
 * TypedNumber, and do nothing when it does not parse. The field paths must match the page and row
 * names that BuildCheatWindow gives.
 */
#include "game/devtools/CheatManage.h"

#include <fmt/format.h>

#include "engine/ui/controls/InputField.h"
#include "game/core/assets/AddressableManager.h"
#include "game/devtools/TypedNumber.h"
#include "game/online/IAPManager.h"
#include "game/player/InfoManager.h"
#include "game/shop/review/ReviewPopup.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/UIManager.h"
#include "platform/storage/DeviceStore.h"

namespace game::devtools {

void CheatManage::TestIAP() {
    IAPManager::Instance()->Purchase("server_purchase_test", [] {
        CommonUIHelper::Instance()->OpenCommonPopup(CommonPopupType::OneButton, "test iap", "결제 성공", "닫기", "",
                                                    true);
    });
}

void CheatManage::OpenReviewPopup() {
    AddressableManager::Instance()->InstantiateAsync("Review_Popup")->GetComponent<ReviewPopup>()->Init();
}

void CheatManage::ChangeGenerateSpeed() {
    if (const auto speed = TypedNumber<float>(TextAt("Page2/Object (8)/InputField")))
        platform::DeviceStore::Current().SetString("Temp_GenerateSpeed", fmt::to_string(*speed));
}

void CheatManage::AddSkipTicket() {
    if (const auto count = TypedNumber<int>(TextAt("Page1/AddSkipTicket/InputField")))
        InfoManager::Instance()->UserData->AddCookBoost(*count, "");
}

void CheatManage::ResetVideoBonus() {
    // The data is reset first, so that the refreshed popup shows the new state.
    InfoManager::Instance()->Shop->ResetVideoBonus();
    UIManager::Instance()->RefreshVideoBonusPopup();
}

const std::string& CheatManage::TextAt(std::string_view path) const {
    // The path must lead to a node that carries an InputField, as neither step is tested.
    return GetNode().Find(path)->GetComponent<InputField>()->GetText();
}

}  // namespace game::devtools
