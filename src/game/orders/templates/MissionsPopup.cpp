/*
 * Builds the node trees of the daily missions page and of a mission row, and fills the references
 * that DailyMissionPopup and DailyMissionItem later work through. BuildDailyMissionPopup adds the
 * popup component first and hands it to AddBonus, AddMissionLists and AddRewardBars, which create
 * their sections and store the parts in it. BuildDailyMissionRow is called here for the repeating
 * mission. Texts that depend on data are left for the components to set, and looks are declared as
 * states that the components switch.
 */
#include "game/orders/templates/OrderTemplates.h"

#include "game/orders/missions/DailyMissionItem.h"
#include "game/orders/missions/DailyMissionPopup.h"
#include "game/ui/SetSafeAreaUI.h"
#include "game/ui/hud/UI_BottomManage.h"
#include "game/ui/hud/UI_TopManage.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/kit/StripedGauge.h"
#include "game/ui/rewards/RewardAnimation.h"
#include "game/ui/states/UI_State_Group.h"
#include "game/ui/templates/HudParts.h"
#include "game/ui/templates/UiTemplates.h"

namespace game {
namespace {

using enum eStateList;

constexpr float kRowWidth = 920, kRowHeight = 180;
// One less than the largest goal that the bar can divide evenly: nine marks make ten shares.
// DailyMissionPopup::Init shows as many as the goal needs.
constexpr int kMostProgressMarks = 9;
// The number of rewards that can be in the air together; a claim beyond that is paid without a
// flight.
constexpr int kFlights = 6;

UI_State_Group& AddMissionIcon(Node& row) {
    kit::Picture(row, "Disc", "kit_disc", {90, 4, 128, 128, Anchor::Left}, kit::kBiscuit);
    Node& icon = kit::Icon(row, "Kind", "mission_merge", {90, 4, 108, 108, Anchor::Left}).GetNode();
    // IconOf counts DailyMissionType from Merge, so the order of the sprites here has to follow
    // that enum.
    return icon.Add<UI_State_Group>().Sprites(icon, {{Index_0, "mission_merge"},
                                                     {Index_1, "order_cook_running"},
                                                     {Index_2, "mission_sell"},
                                                     {Index_3, "order_cook_done"},
                                                     {Index_4, "top_energy"},
                                                     {Index_5, "icon_clock"}});
}

void AddMissionGauge(DailyMissionItem& item, Node& row) {
    const kit::GaugeParts gauge = kit::Gauge(row, "Gauge", {404, -30, 456, 48, Anchor::Left});
    item._questGauge = gauge.node.Add<Slider>().SetFill(gauge.fill.GetNode());
    Node& count = kit::Row(gauge.node, "Count", kit::Fill(), 0);
    const auto addNumber = [&](const char* name) -> Text& {
        Text& number = kit::PlainLabel(count, name, "", kit::Sized(80, 48), kit::kOutlined.Sized(32)).SetWrap(false);
        // Both numbers shrink to the width of their text, so "3" and "/5" stand side by side and
        // read as one, however many digits they have.
        number.GetNode().Add<ContentSizeFitter>(Fit::Width);
        return number;
    };
    item._currentMissionCountText = addNumber("Current");
    item._totalMissionCountText = addNumber("Total");
}

void AddBonus(DailyMissionPopup& popup, Node& page) {
    Node& card = kit::Card(page, "Bonus", {0, -420, kRowWidth, 240, Anchor::Top}, kit::Tone::Honey);
    popup._missionDescWithParam =
        kit::Label(card, "Text", "", {360, 46, 630, 104, Anchor::Left}, kit::kBody.Aligned(Anchor::Left));

    const kit::StripedGaugeParts gauge = kit::StripedGauge(card, "Progress", {360, -50, 640, 60, Anchor::Left});
    popup._totalMissionProgress = gauge.bar;
    popup._progressGroup = gauge.node.GetComponent<UI_State_Group>();

    // Equal shares, each of which ends in a mark, and a last one without.
    Node& shares = kit::Group(gauge.node, "Marks", kit::Fill(6));
    shares.Add<HorizontalLayoutGroup>().SetControlChildSize(true, false).SetForceExpand(true, false);
    for (int i = 0; i <= kMostProgressMarks; ++i) {
        Node& share = kit::Group(shares, "Share", kit::Sized(0, 48));
        // With no width of its own, a share gets its size from the forced expansion alone, which
        // makes the shown ones equal. With a goal of 5, four marked shares and the last one take a
        // fifth each.
        share.Add<LayoutElement>().SetMinWidth(0).SetPreferredWidth(0);
        // The last share stays out of _progressMarks, so Init does not hide it.
        if (i == kMostProgressMarks) break;
        kit::Picture(share, "Mark", "", {0, 0, 4, 48, Anchor::Right}, kit::kCocoa.WithAlpha(0.6f));
        // The whole share is stored and not just its mark: hiding it takes it out of the layout,
        // and the others widen to fill the bar.
        popup._progressMarks.emplace_back(share);
    }

    Node& prize = kit::Group(card, "Prize", {-120, 6, 190, 190, Anchor::Right});
    popup._rewardButton = kit::MakeButton(prize);
    Node& shine = kit::Shine(prize, "Shine", {0, 0, 320, 320}, kit::kWhite);
    kit::Picture(prize, "Disc", "kit_disc", kit::Fill(6), kit::kCream);
    popup._rewardImage = kit::Icon(prize, "Item", "icon_gift", {0, 4, 150, 150});
    Node& claim =
        kit::Pulse(kit::Picture(prize, "Claim", "kit_button_leaf", {0, -76, 180, 76}).SetBorderScale(0.66f).GetNode());
    kit::Label(claim, "Label", "button_claim", kit::Fill(12, 0, 12, 10), kit::kOutlined.Sized(34)).SetWrap(false);
    // SetProgressBarState chooses the state: Normal offers the info sign, Complete the shine and
    // the claim label, and Disable the check over a grey prize.
    popup._rewardButtonGroup =
        prize.Add<UI_State_Group>()
            .ShowOnlyIn(shine, {Complete})
            .ShowOnlyIn(claim, {Complete})
            .ShowOnlyIn(kit::Icon(prize, "Info", "icon_info", {66, 66, 52, 52}).GetNode(), {Normal})
            .ShowOnlyIn(kit::Icon(prize, "Taken", "icon_check", {40, -44, 100, 100}).GetNode(), {Disable})
            .GreyWhenDisabled(popup._rewardImage->GetNode());
}

Text& AddHeading(Node& page, std::string name, const std::string& key, float y) {
    return kit::Label(page, std::move(name), key, {0, y, kRowWidth - 24, 56, Anchor::Top},
                      kit::kBody.Sized(40).Aligned(Anchor::Left));
}

void AddMissionLists(DailyMissionPopup& popup, Node& page) {
    AddHeading(page, "RepeatTitle", "popup_daily_quest_subtitle_repeat", -590);
    Node& repeat = kit::Group(page, "RepeatMission");
    BuildDailyMissionRow(repeat);
    repeat.Place(Anchor::Top, {0, -712}, {kRowWidth, kRowHeight});
    popup._repeatMissionItem = repeat.GetComponent<DailyMissionItem>();

    popup._dailyMissionTitle = AddHeading(page, "OnceTitle", "", -844);
    Node& well = kit::Well(page, "Once", kit::Fill(32, 880, 32, 44));
    ScrollRect& list = kit::ScrollList(well, "List", kit::Fill(0, 6, 0, 6), 6);
    list.onValueChanged.AddPersistent(&popup, &DailyMissionPopup::OnOnceDailyMissionScrollValueChanged);
    popup._dailyMissionParent = list.content;
    // The shade starts hidden; OnOnceDailyMissionScrollValueChanged shows it when the list is
    // scrolled away from its top.
    popup._topBlur = kit::Picture(well, "Shade", "mission_list_shade", {0, -26, kRowWidth, 40, Anchor::Top})
                         .GetNode()
                         .SetActive(false);
}

/// Only for show: they take no touches.
void AddRewardBars(DailyMissionPopup& popup, Node& safeArea) {
    Node& bars = kit::Group(safeArea, "Bars");
    bars.Add<CanvasGroup>().SetBlocksRaycasts(false);

    UI_TopManage& top = AddTopBar(bars);
    top.m_IsScene = false;
    top.m_pShop->GetNode().SetActive(false);
    std::exchange(top._levelRewardHigjlightHand, nullptr)->SetActive(false);
    // FlyReward shows the bar for as long as rewards fly to it.
    top.GetNode().SetActive(false);
    popup._uiTop = top;

    Node& bottom = kit::Group(bars, "Bottom").SetActive(false);
    popup._uiBottom = bottom.Add<UI_BottomManage>();
    // Items and cook boosts land at this bar's in-game button, so the bar needs one even though it
    // takes no touches.
    popup._uiBottom->m_pInGameButton = kit::PopIn(AddBoardButtonFace(bottom, "BoardButton")).Add<Button>();
}

}  // namespace

void BuildDailyMissionRow(Node& root) {
    root.SetSize({kRowWidth, kRowHeight});
    auto& item = root.Add<DailyMissionItem>();
    Node& card = kit::Card(root, "Card", kit::Fill());
    item._missionIconGroup = AddMissionIcon(card);
    item._missionTitle =
        kit::Label(card, "Title", "", {410, 36, 460, 64, Anchor::Left}, kit::kBody.Sized(36).Aligned(Anchor::Left));
    // This sets _questGauge, which the state group below reads, so it has to come first.
    AddMissionGauge(item, card);

    Button& reward = kit::BlankButton(card, "Reward", {-140, 4, 236, 128, Anchor::Right}, kit::Tone::Cream);
    Node& face = reward.GetNode();
    item._rewardButton = reward;
    Node& prize = kit::Group(face, "Prize", kit::Sized(220, 80));
    item._rewardIcon = kit::Icon(prize, "Icon", "icon_gift", {-46, 0, 76, 76});
    item._rewardAmountText =
        kit::PlainLabel(prize, "Amount", "", {44, 0, 100, 60}, kit::kBody.Sized(42)).SetWrap(false);
    Node& claim =
        kit::Label(face, "Claim", "button_claim", {0, -28, 200, 44}, kit::kOutlined.Sized(32)).SetWrap(false).GetNode();
    // The check hangs on the card and not on the button's face, because the face is hidden in the
    // very state that shows the check.
    Node& taken = kit::Icon(card, "Taken", "icon_check", {-140, 6, 104, 104, Anchor::Right}).GetNode();

    // A finished mission lifts the prize from 6 to 26, which makes room for the claim label at
    // -28. The face has no sprite for Disable because it is hidden in that state.
    item._rootStateGroup =
        root.Add<UI_State_Group>()
            .Sprites(card, {{Normal, "kit_card_cream"}, {Complete, "kit_card_leaf"}, {Disable, "kit_card_cream"}})
            .Sprites(face, {{Normal, "kit_card_cream"}, {Complete, "kit_button_leaf"}})
            .Positions(prize, {{Normal, {0, 6}}, {Complete, {0, 26}}})
            .Colors(item._missionTitle->GetNode(),
                    {{Normal, kit::kCocoa}, {Complete, kit::kCocoa}, {Disable, kit::kLatte}})
            .GreyWhenDisabled(item._questGauge->GetNode())
            .HideOnlyIn(face, {Disable})
            .ShowOnlyIn(claim, {Complete})
            .ShowOnlyIn(taken, {Disable});
}

void BuildDailyMissionPopup(Node& root) {
    auto& popup = root.Add<DailyMissionPopup>();
    // The frame comes without ribbon, close button and panel, since the page below brings its own
    // inside the safe area.
    const kit::PopupFrame frame = kit::Popup(
        popup, {.size = {kScreenWidth, kScreenHeight}, .ribbon = false, .closeButton = false, .panel = false});
    kit::Picture(frame.window, "Wall", "mission_wallpaper", kit::Fill()).SetType(Image::Type::Tiled);
    kit::Picture(frame.window, "Awning", "mission_awning", {0, -70, kScreenWidth, 140, Anchor::Top})
        .SetType(Image::Type::Tiled);

    Node& safeArea = kit::Group(root, "SafeArea");
    safeArea.Add<SetSafeAreaUI>();
    Node& page = kit::Group(safeArea, "Page", kit::Fill(24, 0, 24, 20));
    kit::Panel(page, "Panel", kit::Fill(0, 170, 0, 0));
    kit::Ribbon(page, "Title", "popup_daily_quest_title", {0, -176, 700, 140, Anchor::Top});
    popup._timerText = kit::TimerTag(page, "Timer", {0, -260, 270, 54, Anchor::Top});
    kit::CloseButton(page, {-48, -200, 104, 108, Anchor::TopRight}).onClick.AddPersistent(&popup, [&popup] {
        popup.SetActive(false);
    });

    AddBonus(popup, page);
    AddMissionLists(popup, page);
    AddRewardBars(popup, safeArea);
    // These must be direct children of SafeArea under this name, or CollectFlights finds none and
    // rewards are paid without a flight. Added last, they are drawn above the page and the bars.
    for (int i = 0; i < kFlights; ++i) kit::Flight(safeArea, "RewardAnimObject");
    root.SetActive(false);
}

}  // namespace game
