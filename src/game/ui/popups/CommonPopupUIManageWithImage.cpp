/*
 * Shows a warning with an item's picture and fixed texts, and blocks camera movement from Start
 * until OnDestroy. Init only chooses the picture; Start fills in the texts and gives both buttons
 * and the background the same closing handler.
 */
#include "game/ui/popups/CommonPopupUIManageWithImage.h"

#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"
#include "game/core/assets/SpriteManager.h"
#include "game/data/Metadata.h"
#include "game/ui/DataStack_InGame.h"

namespace game {

void CommonPopupUIManageWithImage::Awake() {
    BaseUI::Awake();
    // Closing only deactivates the popup; this flag makes that destroy it, and OnDestroy is where
    // the camera flag is cleared. Without it the camera would stay blocked after closing.
    _destroyOnDisable = true;
}

void CommonPopupUIManageWithImage::Init(int nItemIndex) {
    if (const auto item = Metadata::IngameItem.GetInfo(nItemIndex))
        m_pImage->SetSprite(SpriteManager::Instance()->GetSprite(item->image));
}

void CommonPopupUIManageWithImage::Start() {
    if (const auto context = DataStack_InGame::Current()) context->BlockCameraMove = true;
    m_pText_Title->SetText(Localization::Get("popup_rewardstack_warning_title"));
    m_pText_Desc_First->SetText(Localization::Get("popup_rewardstack_warning_top_desc"));
    m_pText_Desc_Second->SetText(Localization::Get("popup_rewardstack_warning_bottom_desc"));
    m_pText_Button_One->SetText(Localization::Get("popup_rewardstack_warning_bottom_ok"));
    for (const Ref<Button>& button : {m_pButton_Close, m_pButton_One, m_pBG})
        button->onClick.Set(this, &CommonPopupUIManageWithImage::OnButton_Close);
}

void CommonPopupUIManageWithImage::OnDestroy() {
    if (const auto context = DataStack_InGame::Current()) context->BlockCameraMove = false;
}

}  // namespace game
