#pragma once

#include <string>

#include "engine/ui/UiFwd.h"
#include "game/online/server/Responses.h"
#include "game/ui/BaseUI.h"

namespace game {

/// Takes the mobile number to which a real prize is sent. The number goes into the one request and nowhere else.
class CookieRealRewardPopup : public BaseUI {
public:
    void SetDrawId(const std::string& drawId) { _drawId = drawId; }
    /// The form stays open until a registration has succeeded.
    void Register();

    // The form shares its object with the cookie beneath it, which is the one that counts as an open popup.
    void OnActive() override {}
    void OnInactive() override {}

    Ref<InputField> _mobileNumberInput;

protected:
    void Awake() override;

private:
    void OnRegistered(const BaseResponse& response);
    void OnRegistrationFailed();

    std::string _drawId;
    bool _isSending = false;
};

}  // namespace game
