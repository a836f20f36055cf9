#include "game/online/sheets/ServiceSheet.h"

#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"

namespace game {

void ServiceSheet::Ask(std::function<void(bool)> done) {
    m_done = std::move(done);
    accept->onClick.Set([this] { Answer(true); });
    decline->onClick.Set([this] { Answer(false); });
}

Task<> ServiceSheet::CountDown(int seconds) {
    accept->GetNode().SetActive(false);
    TweenFillAmount(*countdownFill, 1, seconds).SetEase(Ease::Linear).SetUnscaled();
    for (int left = seconds; left > 0; --left) {
        countdownText->SetText(Localization::Format("sheet_ad_countdown", left));
        co_await DelayUnscaled(1);
    }
    countdown->SetActive(false);
    accept->GetNode().SetActive(true);
    decline->onClick.Set([this] { Answer(true); });
}

void ServiceSheet::Answer(bool accepted) {
    GetNode().Destroy();
    if (const auto done = std::exchange(m_done, nullptr)) done(accepted);
}

}  // namespace game
