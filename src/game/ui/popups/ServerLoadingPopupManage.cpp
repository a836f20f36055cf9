/*
 * Repeats a localized waiting line with a growing row of dots until the component is destroyed.
 */
#include "game/ui/popups/ServerLoadingPopupManage.h"

#include "engine/text/Localization.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr double kDotSeconds = 0.5;
constexpr size_t kMostDots = 3;

}  // namespace

void ServerLoadingPopupManage::Start() {
    ResetText();
    m_pTextAniSequence = Sequence(*this);
    // Four steps, with 0, 1, 2 and 3 dots, each held for 0.5 seconds, make a loop of 2 seconds.
    for (size_t dots = 0; dots <= kMostDots; ++dots)
        m_pTextAniSequence.AppendCallback([this, dots] { ShowDots(dots); }).AppendInterval(kDotSeconds);
    m_pTextAniSequence.SetLoops(Tween::kForever);
}

void ServerLoadingPopupManage::OnDestroy() {
    // The callbacks capture this, so the endless sequence must not outlive it.
    m_pTextAniSequence.Kill();
}

void ServerLoadingPopupManage::ShowDots(size_t count) {
    m_pText_MainText->SetText(Localization::Get("message_server_waiting") + std::string(count, '.'));
}

}  // namespace game
