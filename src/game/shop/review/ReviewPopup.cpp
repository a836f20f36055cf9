/*
 * Leads the player through a short series of questions inside a single popup. Each question is a
 * Gate, and Show puts its picture, texts and two handlers on the same widgets, so a handler moves
 * on by showing another gate. The other handlers open the store page, a support mail or the
 * store's own prompt, and then close the popup, which destroys it.
 */
#include "game/shop/review/ReviewPopup.h"

#include <optional>

#include "engine/assets/Assets.h"
#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"
#include "game/core/Debug.h"
#include "game/data/GameDefine.h"
#include "game/online/SupportMail.h"
#include "game/player/InfoManager.h"
#include "game/ui/OpenPopupMark.h"
#include "game/ui/states/UI_State_Group.h"
#include "platform/Services.h"
#include "platform/device/ReviewPrompt.h"

namespace game {
namespace {

void OpenStorePage() {
    platform::Services::Current().Links().Open(GameDefine::market_url_scheme_google_play);
}

using ReviewCall = void (platform::ReviewPrompt::*)(platform::ReviewPrompt::Callback);

// Turns a callback into something that can be awaited. The callback and the waiting task share the
// answer, so its storage lives as long as either needs it. The wait has no time limit: a callback
// that never comes leaves the task pending.
Task<platform::Outcome> Ask(ReviewCall call) {
    const auto answer = std::make_shared<std::optional<platform::Outcome>>();
    std::invoke(call, platform::Services::Current().Review(),
                [answer](const platform::Outcome& outcome) { *answer = outcome; });
    co_await WaitUntil([answer] { return answer->has_value(); });
    co_return **answer;
}

}  // namespace

/// The texts of a gate have the keys `<keyStem>title`, `<keyStem>desc` and so on.
struct ReviewPopup::Gate {
    eStateList picture;
    const char* keyStem;
    // This and cancelKey are endings for keyStem as well: "popup_review_gate_1_" with "positive"
    // gives the key "popup_review_gate_1_positive".
    const char* confirmKey;
    void (ReviewPopup::*onConfirm)();
    const char* cancelKey;
    void (ReviewPopup::*onCancel)();
};

void ReviewPopup::Init() {
    GetNode().GetOrAdd<OpenPopupMark>().SetOpen(true);
    m_pButton_Close->onClick.Set(this, &ReviewPopup::OnButton_Close);
    // A yes goes straight to the store page. A no does not close the popup but turns it into the
    // request for a mail.
    Show({eStateList::Index_0, "popup_review_gate_1_", "positive", &ReviewPopup::SendSimpleMarket, "negative",
          &ReviewPopup::OnButton_Mail});
}

void ReviewPopup::OnButton_Review() {
    Show({eStateList::Index_1, "popup_review_gate_2-1_", "send", &ReviewPopup::SendSimpleMarket, "later",
          &ReviewPopup::OnButton_Close});
}

void ReviewPopup::OnButton_Mail() {
    Show({eStateList::Index_2, "popup_review_gate_2-2_", "send", &ReviewPopup::OnButton_SendMail, "later",
          &ReviewPopup::OnButton_Close});
}

void ReviewPopup::Show(const Gate& gate) {
    // Made a std::string because two plain character pointers could not be joined with +.
    const std::string stem = gate.keyStem;
    m_pUI_Image->ChangeState(gate.picture);
    m_pText_Title->SetText(Localization::Get(stem + "title"));
    m_pText_Desc->SetText(Localization::Get(stem + "desc"));
    m_pText_Confirm->SetText(Localization::Get(stem + gate.confirmKey));
    m_pText_Cancel->SetText(Localization::Get(stem + gate.cancelKey));
    m_pButton_Confirm->onClick.Set(this, gate.onConfirm);
    m_pButton_Cancel->onClick.Set(this, gate.onCancel);
}

void ReviewPopup::SendSimpleMarket() {
    // Set at the tap, whether or not the player then writes a review.
    InfoManager::Instance()->UserData->SetCheckReviewTrue();
    OpenStorePage();
    // Closing comes last because it gives up the node that this popup belongs to.
    OnButton_Close();
}

// Does not mark the review as done, unlike SendSimpleMarket.
void ReviewPopup::OnButton_SendMail() {
    OpenSupportMail();
    OnButton_Close();
}

void ReviewPopup::OnButton_SendReview() {
    // The callback captures nothing on purpose: the popup is closed right below and may be gone
    // before the answer arrives.
    platform::Services::Current().Review().RequestReviewFlow([](const platform::Outcome& outcome) {
        if (!outcome.Succeeded()) return OpenStorePage();
        // The empty callback means that the outcome of the prompt is not looked at.
        platform::Services::Current().Review().LaunchReviewFlow({});
    });
    OnButton_Close();
}

Task<> ReviewPopup::GoogleReviewCoroutine() {
    const platform::Outcome request = co_await Ask(&platform::ReviewPrompt::RequestReviewFlow);
    // The prompt can be launched only after a successful request, so a failure ends the task here.
    if (!request.Succeeded()) co_return Debug::LogError("requestFlowOperation" + request.error);
    const platform::Outcome launch = co_await Ask(&platform::ReviewPrompt::LaunchReviewFlow);
    if (!launch.Succeeded()) Debug::LogError("launchFlowOperation: " + launch.error);
}

void ReviewPopup::OnButton_Close() {
    // ReleaseInstance returns false for a node that it did not release, and such a node is
    // destroyed directly.
    if (!Assets::ReleaseInstance(GetNode())) GetNode().Destroy();
}

}  // namespace game
