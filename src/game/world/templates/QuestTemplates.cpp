/*
 * Builds the node trees of the housing quest interface in code and stores references to the
 * widgets in the components that drive them. The two quest buttons go onto a root the caller
 * supplies, and the wave reward popup is built at once under the popup canvas and handed to the UI
 * manager. The quest popup is only registered as a builder under its template name. Both popups
 * and both button cards are left inactive once wired, so none shows until other code activates it.
 * In the wave popup the button row must exist before the chest timeline, which switches that row
 * on.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "game/ui/UIManager.h"
#include "game/ui/gauges/ProgressBar.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/kit/StripedGauge.h"
#include "game/ui/rewards/BottomPart.h"
#include "game/ui/rewards/RewardAnimation.h"
#include "game/ui/rewards/SimpleRewardItemIcon.h"
#include "game/ui/rewards/TopPart.h"
#include "game/ui/states/UI_State_Group.h"
#include "game/world/quests/HousingQuestButtonManage.h"
#include "game/world/quests/OutGameQuestPopup.h"
#include "game/world/quests/OutGameQuestWaveRewardPopup.h"
#include "game/world/templates/WorldTemplates.h"

namespace game {
namespace {

// Five icons of 136 take 680 of the 800 units that the rewards well is wide, which leaves 120 for
// margins and gaps.
constexpr int kQuestRewardIcons = 5;
// Serves both the star bubble (4 x 124 = 496 of 620 units) and the wave popup (4 x 168 = 672 of
// 900), so a change has to fit both.
constexpr int kWaveRewardIcons = 4;

// The icons are returned in the order they are added to the row, so an index in the list is also a
// place in the row.
std::vector<Ref<SimpleRewardItemIcon>> AddRewardIcons(Node& row, int count, float size) {
    std::vector<Ref<SimpleRewardItemIcon>> icons;
    for (int i = 0; i < count; ++i) icons.emplace_back(kit::RewardIcon(row, "Reward", kit::Sized(size, size)));
    return icons;
}

// Hangs from the top right corner, so the same offsets suit cards of different sizes. The node is
// returned for the caller to keep as its complete icon.
Node& AddReadyMark(Node& button) {
    Node& mark = kit::Picture(button, "Ready", "kit_round_cream", {-10, -2, 68, 70, Anchor::TopRight}).GetNode();
    kit::Icon(mark, "Check", "icon_check", {0, 4, 46, 46});
    return kit::Pulse(mark, 0.15f);
}

// The state group sits on the root beside the manager, not on the card whose sprite it swaps.
void AddWorldViewButton(HousingQuestButtonManage& manage, UI_State_Group& look) {
    Node& card = kit::Card(manage.GetNode(), "WorldButton", {252, 124, 444, 184, Anchor::BottomLeft});
    look.Sprites(card, {{eStateList::Normal, "kit_card_cream"}, {eStateList::Complete, "kit_card_leaf"}});
    manage._housingQuestButton = kit::MakeButton(card);
    manage.m_pHousingQuestTitle = kit::PlainLabel(card, "Title", "", {0, 38, 384, 84}, kit::kBody.Sized(34)).GetNode();
    const kit::StripedGaugeParts gauge =
        kit::StripedGauge(card, "Progress", {20, -38, 340, 50}, kit::Tone::Honey, kit::Tone::Leaf);
    // Added after the gauge, whose left end it overlaps: the gauge starts at 20 - 170 = -150 and
    // the coin reaches -158 + 36 = -122.
    kit::Icon(card, "Coin", "top_coin", {-158, -38, 72, 72});
    manage.m_pProgressBar = gauge.bar.GetNode();
    manage.m_pQuestCount = gauge.label.GetNode();
    manage.m_pCompleteIcon = AddReadyMark(card);
    card.SetActive(false);
}

/// It takes the room that the order strip leaves at its left end.
void AddBoardViewButton(HousingQuestButtonManage& manage) {
    // The offset counts down from the top edge and includes the top bar's height, so the card
    // moves along if the bar grows.
    const kit::Box box{100, -kit::kTopBarHeight - 186, 160, 196, Anchor::TopLeft};
    Node& card = kit::Card(manage.GetNode(), "BoardViewButton", box, kit::Tone::Leaf);
    manage._ingameHousingQuestButton = kit::MakeButton(card);
    kit::Bob(kit::Icon(card, "Icon", "housing_hammer", {0, 24, 124, 124}).GetNode(), 6);
    kit::Label(card, "Label", "housing_button_ready", {0, -56, 136, 44}, kit::kBody.Sized(32));
    manage.m_pCompleteIcon_InGame = AddReadyMark(card);
    card.SetActive(false);
}

// The order of the calls is the order of the layers: the shine lies behind the spot's picture, the
// twinkle and the place tag in front.
void AddQuestPicture(OutGameQuestPopup& popup, Node& window) {
    Node& well = kit::Well(window, "Picture", {0, -330, 800, 440, Anchor::Top});
    kit::Shine(well, "Shine", {0, 0, 430, 430});
    popup._questThumbs = kit::Icon(well, "Spot", "", {0, 0, 560, 396});
    kit::Twinkle(well, "Twinkle", {0, 0, 560, 340});
    Node& tag = kit::Picture(well, "Place", "kit_capsule", {84, -50, 124, 58, Anchor::TopLeft}, kit::kCream).GetNode();
    popup._subTitle = kit::PlainLabel(tag, "Label", "", kit::Fill(6), kit::kBody.Sized(34));
    // Belongs to the window, not the well: the well ends 330 + 220 = 550 units below the window's
    // top, and the footer starts at 612 - 50 = 562.
    popup._footer = kit::PlainLabel(window, "Footer", "", {0, -612, 780, 100, Anchor::Top}, kit::kBody.Sized(36));
}

void AddCompleteButton(OutGameQuestPopup& popup, Node& window) {
    Button& button = kit::PriceButton(window, "Complete", "top_coin", "0", {0, 118, 400, 128, Anchor::Bottom});
    popup._completeButton = button;
    // The "0" is only a first text; the label inside the button is kept so that the real cost can
    // be written to it.
    popup._cost = kit::LabelOf(button);
    popup._completeState = button.GetNode().Add<UI_State_Group>().Sprites(
        button.GetNode(), {{eStateList::Normal, "kit_button_leaf"}, {eStateList::Disable, "kit_button_grey"}});
}

// The negative offset from the window's bottom edge puts the whole card beneath the window: it
// spans 22 to 178 units below that edge.
void AddStarBox(OutGameQuestPopup& popup, Node& window) {
    Node& box = kit::Card(window, "StarBox", {0, -100, 900, 156, Anchor::Bottom});
    // The card lies outside the window with the dim button behind it, so it has to catch taps
    // itself. This relies on the card having its Image on its own node.
    box.GetComponent<Image>()->SetRaycastTarget(true);
    popup._starBoxPanel = box;
    const kit::GaugeParts gauge = kit::Gauge(box, "Gauge", {-20, 4, 620, 60}, kit::Tone::Honey);
    // The slider goes onto the gauge's node and is given the fill as the part it moves.
    popup._gauge = gauge.node.Add<Slider>().SetFill(gauge.fill.GetNode());
    popup._starBoxProgressCount = gauge.label;
    popup._starIcon = kit::Icon(box, "Star", "IconStar", {-346, 8, 112, 112}).GetNode();
    popup._starBoxButton = kit::PictureButton(box, "Chest", "star_chest_closed", {350, 16, 160, 160});

    // The tail sits 220 right of the bubble's centre, and 130 + 220 = 350 is the chest's x. Move
    // the chest, the bubble or the tail, and the other numbers must follow.
    Node& bubble = kit::PopIn(kit::Bubble(box, "WaveRewards", {130, -186, 620, 176}, 220));
    // The bubble hangs below the chest, clear of the complete button.
    bubble.Find("Tail")->Place(Anchor::Top, {220, 0}, {64, 48}).SetLocalScale({1, -1, 1});
    popup._starRewardPanel = bubble;
    popup._starBoxRewards = AddRewardIcons(kit::Row(bubble, "Row", kit::Fill(20)), kWaveRewardIcons, 124);
}

void BuildQuestPopup(Node& root) {
    auto& popup = root.Add<OutGameQuestPopup>();
    const kit::PopupFrame frame = kit::Popup(popup, {.size = {900, 1120}, .y = 80});
    popup._title = frame.title;
    popup._closeButton = frame.close;
    popup._bgButton = frame.dim;

    AddQuestPicture(popup, frame.window);
    Node& rewards = kit::Well(frame.window, "Rewards", {0, 318, 800, 204, Anchor::Bottom});
    Node& tag = kit::Picture(rewards, "Heading", "kit_capsule", {0, 2, 260, 52, Anchor::Top}, kit::kLatte).GetNode();
    kit::Label(tag, "Label", "housing_popup_rewards", kit::Fill(16, 4, 16, 4),
               kit::kBody.Sized(32).Tinted(kit::kCream));
    popup._rewards = AddRewardIcons(kit::Row(rewards, "Row", kit::Fill(16, 36, 16, 16)), kQuestRewardIcons, 136);
    AddCompleteButton(popup, frame.window);
    AddStarBox(popup, frame.window);

    // The star flight and the two bars hang from the root and are added after the window, so they
    // are layered over it and are not part of its layout.
    popup._starRewardAnim = kit::Flight(root, "StarFlight");
    popup._uiTop = kit::RewardTopBar(root);
    popup._uiBottom = kit::RewardBottomBar(root);
    root.SetActive(false);
}

void AddWaveButtons(OutGameQuestWaveRewardPopup& popup, Node& window) {
    Node& row = kit::PopIn(kit::Row(window, "Buttons", {0, -540, 960, 140}, 40));
    // Expects the row to carry an Animator by now. The chest timeline later uses this reference to
    // find the row.
    popup._buttonAnim = row.GetComponent<Animator>();
    popup._claimButton = kit::TextButton(row, "Claim", "button_claim", kit::Sized(380, 128));
    // The price button takes finished text, not a key, so the translation is looked up here while
    // the popup is built.
    popup._adButton = kit::PriceButton(row, "Ad", "icon_ad", Localization::Get("popup_daily_bonus_double"),
                                       kit::Sized(380, 128), kit::Tone::Sky);
}

/// The chest rattles and bursts open, then the rewards appear, and last the buttons.
void AddChestOpening(OutGameQuestWaveRewardPopup& popup, Node& window, Node& rewards) {
    // What appears at the burst takes 0.3 seconds, until 1.05, so the buttons follow a quarter of
    // a second after the rewards are fully visible.
    constexpr float kBurst = 0.75f, kDone = 1.3f;
    Node& stage = kit::Group(window, "Chest", {0, 190, 480, 480});
    // The stage is created after the ribbon, the rewards and the buttons; moved to the front of
    // the list, its wide glow lies behind them.
    stage.SetAsFirstSibling();
    Node& glory = kit::Group(stage, "Glory");
    kit::Shine(glory, "Shine", {0, 0, 900, 900});
    Node& closed = kit::Icon(stage, "Closed", "star_chest_closed", kit::Fill()).GetNode();
    Node& open = kit::Icon(stage, "Open", "star_chest_open", kit::Fill()).GetNode();
    // As children of the open chest, both bursts stay inactive until the chest is swapped.
    kit::Burst(open, "Stars", kit::Bits::Stars, 420);
    kit::Burst(open, "Confetti", kit::Bits::Confetti, 520);

    auto& relay = stage.Add<AnimationEvent>();
    popup._animationEvent = relay;
    // The closed chest grows until 0.3, rattles and is back at angle 0 at the burst, so the swap
    // shows no jump in rotation. The callbacks hold references to nodes and a component within
    // this stage, so those must live as long as the animator does.
    stage.Add<Animator>()
        .AddState("OpenChest", kDone)
        .Scale(closed, {{0, 0.3f}, {0.3f, 1, Ease::OutBack}})
        .Rotate(closed, {{0.3f, 0}, {0.39f, 7}, {0.48f, -8}, {0.57f, 9}, {0.66f, -9}, {kBurst, 0}})
        .Scale(open, {{kBurst, 1.2f}, {kBurst + 0.3f, 1, Ease::OutBack}})
        .Scale(glory, {{kBurst, 0}, {kBurst + 0.3f, 1, Ease::OutQuad}})
        .Animate(rewards.Add<CanvasGroup>(), &CanvasGroup::SetAlpha, {{kBurst, 0}, {kBurst + 0.3f, 1}})
        .Pose(closed,
              [&closed, &open](float time) {
                  // The two conditions are exact opposites, so at 0.75 itself the open chest shows
                  // and there is no moment with both or neither.
                  closed.SetActive(time < kBurst);
                  open.SetActive(time >= kBurst);
              })
        .Switch(popup._buttonAnim->GetNode(), kDone, true)
        .Event(kDone, [&relay] { relay.OnCustomEvent(OutGameQuestWaveRewardPopup::kOpenedEvent); });
}

}  // namespace

void AddHousingQuestButtons(Node& root) {
    auto& manage = root.Add<HousingQuestButtonManage>();
    AddWorldViewButton(manage, root.Add<UI_State_Group>());
    AddBoardViewButton(manage);
}

void AddWorldPopups(UIManager& manager) {
    Node& root = manager._popupCanvas->AddChild("StarWavePopup");
    auto& popup = root.Add<OutGameQuestWaveRewardPopup>();
    // The frame is asked for no ribbon, panel or close button; the ribbon and the rewards panel
    // are added by hand below, and the way on is through the claim and ad buttons.
    Node& window =
        kit::Popup(popup, {.size = {kScreenWidth, 1400}, .ribbon = false, .closeButton = false, .panel = false}).window;
    kit::Ribbon(window, "Title", "star_wave_title", {0, 570, 760, 140}, kit::Tone::Honey);
    Node& rewards = kit::Panel(window, "Rewards", {0, -260, 900, 340});
    kit::Label(rewards, "Note", "star_wave_desc", {0, -76, 780, 60, Anchor::Top});
    popup._rewards = AddRewardIcons(kit::Row(rewards, "Row", kit::Fill(40, 110, 40, 50), 30), kWaveRewardIcons, 168);
    // Has to run before AddChestOpening, which dereferences _buttonAnim.
    AddWaveButtons(popup, window);
    AddChestOpening(popup, window, rewards);
    popup._top = kit::RewardTopBar(root);
    popup._bottom = kit::RewardBottomBar(root);
    root.SetActive(false);
    manager._outgameWaveRewardPopup = popup;
}

void RegisterWorldTemplates() {
    kit::Register("PopupOutGameQuest", BuildQuestPopup);
}

}  // namespace game
