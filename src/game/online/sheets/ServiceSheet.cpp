/*
 * Puts a yes-or-no question on screen and passes the answer to one callback. Ask sets the buttons
 * and lays a short-lived shield over the sheet; CountDown, if used, follows it and changes what
 * the buttons do. Both buttons end in Answer, which removes the sheet.
 */
#include "game/online/sheets/ServiceSheet.h"

#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"

namespace game {
namespace {

/// Longer than a double tap, whose second half would otherwise answer the question unread.
constexpr double kDeafSeconds = 0.4;

}  // namespace

void ServiceSheet::Ask(std::function<void(bool)> done) {
    m_done = std::move(done);
    accept->onClick.Set([this] { Answer(true); });
    decline->onClick.Set([this] { Answer(false); });
    IgnoreFirstTaps().Forget();
}

Task<> ServiceSheet::IgnoreFirstTaps() {
    Node& shield = GetNode().AddChild("Shield").Stretch();
    // The image is transparent, but as a raycast target it still catches the taps.
    shield.Add<Image>(Color::Clear()).SetRaycastTarget(true);
    co_await Delay(kDeafSeconds);
    shield.Destroy();
}

Task<> ServiceSheet::CountDown(int seconds) {
    accept->GetNode().SetActive(false);
    TweenFillAmount(*countdownFill, 1, seconds).SetEase(Ease::Linear);
    // With 3 seconds the text shows 3, 2, 1. Until the loop ends, the decline button still answers
    // no.
    for (int left = seconds; left > 0; --left) {
        countdownText->SetText(Localization::Format("sheet_ad_countdown", left));
        co_await Delay(1);
    }
    countdown->SetActive(false);
    accept->GetNode().SetActive(true);
    decline->onClick.Set([this] { Answer(true); });
}

void ServiceSheet::Answer(bool accepted) {
    GetNode().Destroy();
    // The callback is taken out before it is called, so a second answer finds nothing to call.
    if (const auto done = std::exchange(m_done, nullptr)) done(accepted);
}

}  // namespace game
