/*
 * Builds the order strip as a tree of nodes: a café backdrop, and over it a sideways scrolling row
 * that holds three fixtures followed by the order cards. The helpers for the fixtures each build
 * one under the row, attach its component, fill in that component's references and return it.
 * BuildOrderStrip then stores what they return in the Quest_QuestManage on the strip, which is how
 * that class reaches its parts. RegisterOrderTemplates ties the names of further layouts to their
 * builders.
 */
#include "game/orders/templates/OrderTemplates.h"

#include "game/data/Metadata.h"
#include "game/orders/Quest_QuestLargeManage.h"
#include "game/orders/Quest_QuestManage.h"
#include "game/orders/Quest_QuestScrollViewManage.h"
#include "game/orders/RewardListButton.h"
#include "game/orders/WaveButton.h"
#include "game/orders/missions/DailyBoardIcon.h"
#include "game/ui/SetSafeAreaUI.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/kit/StripedGauge.h"
#include "game/ui/states/UI_State_Group.h"

namespace game {
namespace {

using enum eStateList;

/// Of the three things that stand on the counter before the guests. With all three the first card lies near the middle
/// of the screen, so that scrolling to it cuts none of them off.
constexpr kit::Box kFixtureBox = kit::Sized(124, 200);
/// Tall hats reach up behind the top bar.
constexpr float kHeadroom = 50;

// The fixture is returned inactive, so it stays out of sight until other code activates its node.
// The button sits on the returned node itself, and AddDailyIcon counts on that when it looks the
// button up.
Node& AddFixture(Node& row, std::string name) {
    return kit::MakeButton(kit::Group(row, std::move(name), kFixtureBox)).GetNode().SetActive(false);
}

DailyBoardIcon& AddDailyIcon(Node& row) {
    Node& node = AddFixture(row, "DailyMissions");
    auto& icon = node.Add<DailyBoardIcon>();
    node.GetComponent<Button>()->onClick.AddPersistent(&icon, &DailyBoardIcon::OpenDailyMissionPopup);
    Node& board = kit::Icon(node, "Board", "order_mission_board", {0, 30, 136, 136}).GetNode();
    icon._redDot = kit::Pulse(kit::RedDot(board, "RedDot", {-22, -18}), 0.15f);

    Node& tag =
        kit::Picture(node, "Timer", "kit_capsule", {0, -68, 124, 44}, kit::kCocoa).SetBorderScale(0.6f).GetNode();
    // The label starts empty and is filled through _timerText. Without wrapping the time stays on
    // one line, as the capsule is only 44 high.
    icon._timerText = kit::PlainLabel(tag, "Label", "", kit::Fill(4, 0, 4, 0), kit::kBody.Sized(30).Tinted(kit::kCream))
                          .SetWrap(false);
    return icon;
}

WaveButton& AddWaveButton(Node& row) {
    Node& node = AddFixture(row, "WaveButton");
    auto& button = node.Add<WaveButton>();
    Node& shine = kit::Shine(node, "Shine", {0, 30, 230, 230});
    Node& waiting = kit::Icon(node, "Present", "order_wave_present", {0, 28, 132, 132}).GetNode();
    // The second present has the same picture, place and size as the first but bobs. Swapping the
    // two makes the waiting present seem to come alive.
    Node& ready =
        kit::Bob(kit::Icon(node, "ReadyPresent", "order_wave_present", {0, 28, 132, 132}).GetNode(), 16, 0.7f);
    // Complete shows the shine and the bobbing present and hides the still one; in the other
    // states it is the reverse. A new part that depends on completion belongs in this group as
    // well.
    button._stateGroup = node.Add<UI_State_Group>()
                             .ShowOnlyIn(shine, {Complete})
                             .ShowOnlyIn(ready, {Complete})
                             .HideOnlyIn(waiting, {Complete});

    const kit::StripedGaugeParts gauge = kit::StripedGauge(node, "Progress", {0, -68, 116, 44});
    button._progressBar = gauge.bar;
    button._text = gauge.label.SetFontSize(32);
    return button;
}

RewardListButton& AddRewardButton(Node& row) {
    Node& node = AddFixture(row, "RewardStack");
    auto& button = node.Add<RewardListButton>();
    kit::Picture(node, "Glow", "kit_glow", {0, 24, 210, 210}, Color::Hex(0xFFF0B8));
    // With y as the centre, the stack spans -76 to -18 and the single plate below spans -51 to -1.
    // The stack therefore shows 25 units beneath the plate's lower edge.
    button._multipleBG = kit::Picture(node, "MorePlates", "order_plate_stack", {0, -47, 124, 58}).GetNode();
    kit::Picture(node, "Plate", "order_plate", {0, -26, 124, 50});
    button._rewardItemImage = kit::Icon(node, "Item", "icon_gift", {0, 16, 120, 120});
    kit::Bob(button._rewardItemImage->GetNode(), 8);

    Node& badge = kit::Picture(node, "Count", "kit_round_berry", {34, -66, 58, 60}).GetNode();
    button._countText =
        kit::PlainLabel(badge, "Label", "", kit::Fill(4, 0, 4, 6), kit::kOutlined.Sized(32)).SetWrap(false);

    Node& hand = kit::Hand(node, "Hand", {6, 6}).GetNode().SetLocalScale(0.62f).SetActive(false);
    button._hintHand = hand;
    return button;
}

void BuildNoQuest(Node& root) {
    root.SetSize({640, kit::kOrderStripHeight});
    Node& sign = kit::Picture(root, "Sign", "order_chalkboard", {0, 18, 620, 220}).GetNode();
    const kit::LabelStyle chalk = kit::kBody.Tinted(kit::kCream);
    kit::Label(sign, "Title", "order_none_title", {0, 48, 520, 60}, chalk.Sized(44));
    kit::Label(sign, "Text", "order_none_desc", {0, -22, 520, 84}, chalk.Sized(30));
}

}  // namespace

void BuildOrderStrip(Node& canvas) {
    constexpr float kWallHeight = kit::kTopBarHeight + kit::kOrderStripHeight;
    Node& safeArea = kit::Group(canvas, "Orders");
    safeArea.Add<SetSafeAreaUI>();
    // The box is placed by its centre, so moving it down from the top anchor by half its height
    // puts its upper edge level with the top of the safe area.
    kit::Picture(safeArea, "Cafe", "order_cafe", {0, -kWallHeight / 2, kScreenWidth, kWallHeight, Anchor::Top});

    // Measured from the top down to the middle of the strip. With a bar of 100 and a strip of 400
    // it is 300, and the strip reaches from 100 to 500, directly below the bar.
    constexpr float kCenter = kit::kTopBarHeight + kit::kOrderStripHeight / 2;
    Node& node = kit::Group(safeArea, "OrderStrip", {0, -kCenter, kScreenWidth, kit::kOrderStripHeight, Anchor::Top});
    auto& strip = node.Add<Quest_QuestManage>();
    strip.m_pObject_SafeArea = safeArea;

    // The negative top inset makes the scroll view 50 taller than the strip, so that hats rising
    // above the strip are still inside the view.
    ScrollRect& scroll =
        AddScrollView(kit::Group(node, "Scroll View", kit::Fill(0, -kHeadroom, 0, 0)), ScrollDirection::Horizontal);
    scroll.GetNode().Add<Quest_QuestScrollViewManage>();
    Node& row = *scroll.content;
    row.Add<HorizontalLayoutGroup>(4, Anchor::BottomLeft, Padding{.left = 20, .right = 20});
    strip._questScrollRect = scroll;
    strip.m_pObject_Content = row;

    // The layout group places its children in the order they were added, so these calls decide
    // what stands where: the three fixtures come first, then the cards.
    strip._dailyQuestBoardIcon = AddDailyIcon(row);
    strip._wavePopupButton = AddWaveButton(row);
    strip._rewardListButton = AddRewardButton(row);
    // Cards for the largest possible number of orders are made up front. The count is read from
    // the metadata here, so that table has to be filled before the strip is built.
    for (int i = 0; i < Metadata::IngameQuestWave.GetMaxQuestCount(); ++i)
        strip._questManages.emplace_back(AddOrderCard(row));
}

void RegisterOrderTemplates() {
    kit::Register("NoQuest", BuildNoQuest);
    kit::Register("FX_OrderServed", BuildServedEffect);
    kit::Register("QuestWavePopup", BuildWavePopup);
    kit::Register("DailyQuestPopup", BuildDailyMissionPopup);
    kit::Register("DailyMission", BuildDailyMissionRow);
}

}  // namespace game
