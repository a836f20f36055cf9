#pragma once

#include <string>

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"
#include "game/ui/states/eStateList.h"

namespace game {

class UI_State_Group;

/// Asks whether the player enjoys the game, and leads to the store page or else to a support mail. It is made from
/// "Review_Popup" for each showing, and every way out destroys it.
class ReviewPopup : public Component {
public:
    /// The first question.
    void Init();
    /// Asks for a rating.
    void OnButton_Review();
    /// Asks for a mail.
    void OnButton_Mail();

    /// Opens the store page; the player is never asked again.
    void SendSimpleMarket();
    void OnButton_SendMail();
    /// The store's own prompt, or its page when there is no prompt.
    void OnButton_SendReview();
    /// The store's own prompt, with its failures only logged.
    Task<> GoogleReviewCoroutine();
    void OnButton_Close();

    Ref<Text> m_pText_Title, m_pText_Desc, m_pText_Confirm, m_pText_Cancel;
    Ref<Button> m_pButton_Close, m_pButton_Confirm, m_pButton_Cancel;
    Ref<UI_State_Group> m_pUI_Image;

private:
    struct Gate;
    void Show(const Gate& gate);
};

}  // namespace game
