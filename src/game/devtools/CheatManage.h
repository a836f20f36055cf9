#pragma once

#include "game/core/Prelude.h"

namespace game::devtools {

/// The handlers of the cheat panel. It finds its input fields by their paths below its own node, and ignores a text
/// that is no number.
class CheatManage : public Component {
public:
    /// Buys the store's test product. It counts as failed unless the ShopIAP table has a row for it.
    void TestIAP();
    void OpenReviewPopup();
    /// Only stores the value, for whoever is trying something out with it.
    void ChangeGenerateSpeed();
    /// Adds cooking boosts.
    void AddSkipTicket();
    void ResetVideoBonus();

private:
    const std::string& TextAt(std::string_view path) const;
};

}  // namespace game::devtools
