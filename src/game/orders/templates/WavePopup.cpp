/*
 * Builds the popup that shows a wave's progress and its rewards, and hands its parts to the
 * Quest_QuestWavePopup on the root. The frame comes first, because its window is the parent of
 * nearly everything that follows. One state group on the root switches between a closed present
 * and an opened one with shine and confetti.
 */
#include "game/orders/templates/OrderTemplates.h"

#include "engine/animation/ParticleSystem.h"
#include "game/board_panels/ItemIconManage.h"
#include "game/board_panels/templates/ItemIcon.h"
#include "game/orders/Quest_QuestWavePopup.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/kit/StripedGauge.h"
#include "game/ui/rewards/RewardAnimation.h"
#include "game/ui/states/UI_State_Group.h"

namespace game {
namespace {

constexpr int kRewardSlots = 4;
// Four icons and the three gaps of 16 between them take 4 × 168 + 3 × 16 = 720, which fits the
// well's width of 768. Check this sum before changing the size or the number of slots.
constexpr float kRewardSize = 168;

}  // namespace

void BuildWavePopup(Node& root) {
    using enum eStateList;
    auto& popup = root.Add<Quest_QuestWavePopup>();
    const kit::PopupFrame frame =
        kit::Popup(popup, {.titleKey = "popup_questwave_title", .size = {880, 1080}, .tone = kit::Tone::Honey});
    Node& window = frame.window;
    popup.m_pBG = frame.dim;
    popup.m_pButton_Close = frame.close;

    Node& shine = kit::Shine(window, "Shine", {0, -230, 400, 400, Anchor::Top});
    Node& closed = kit::Icon(window, "Present", "order_wave_present", {0, -220, 240, 240, Anchor::Top}).GetNode();
    Node& open = kit::Pulse(
        kit::Icon(window, "OpenPresent", "order_wave_present_open", {0, -220, 240, 240, Anchor::Top}).GetNode());
    popup.m_pText_Info = kit::Label(window, "Info", "", {0, -404, 740, 110, Anchor::Top});

    Node& rewards = kit::Row(kit::Well(window, "Rewards", {0, -590, 768, 230, Anchor::Top}), "Row", kit::Fill(), 16);
    for (int i = 0; i < kRewardSlots; ++i) {
        // Both lists grow together, so an icon and a flight made in the same pass share an index.
        popup._rewardIcons.emplace_back(AddItemIcon(rewards, "Reward", kit::Sized(kRewardSize, kRewardSize)));
        popup._rewardAnims.emplace_back(kit::Flight(root, "Flight", 130));
    }

    const kit::StripedGaugeParts gauge =
        kit::StripedGauge(window, "Progress", {0, 296, 680, 64, Anchor::Bottom}, kit::Tone::Sky);
    popup.m_pProgressBar = gauge.node;
    popup.m_pQuestCountText = gauge.label;

    Button& confirm = kit::TextButton(window, "Confirm", "button_claim", {0, 140, 380, 124, Anchor::Bottom});
    popup.m_pButton_Confirm = confirm;
    popup.m_pState_Button = confirm.GetNode().Add<UI_State_Group>().GreyWhenDisabled(confirm.GetNode());

    Node& confetti = kit::Burst(window, "Confetti", kit::Bits::Confetti, 480, {0, 320}).GetNode();
    root.Add<UI_State_Group>()
        .ShowOnlyIn(shine, {Complete})
        .ShowOnlyIn(open, {Complete})
        .ShowOnlyIn(confetti, {Complete})
        .HideOnlyIn(closed, {Complete});
    // The popup is built hidden and has to be activated to be seen.
    root.SetActive(false);
}

}  // namespace game
