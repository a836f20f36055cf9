#pragma once

#include "engine/ui/UiFwd.h"
#include "game/ui/BaseUI.h"

namespace game {

/// Offers a larger board. The store has no such product, so nothing opens it. It is released when it is hidden.
class BoardExpandPurchasePopup : public BaseUI {
public:
    void Init();
    void OnButton_Close() { SetActive(false); }
    void OnButton_Purchase();

    Ref<Text> m_pText_Title, m_pText_Desc, m_pText_Price;
    Ref<Button> m_pButton_Close, m_pButton_Dim, m_pButton_Purchase;

protected:
    void Awake() override;
};

}  // namespace game
