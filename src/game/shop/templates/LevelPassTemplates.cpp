/*
 * Builds the level pass popup and the popup offering its premium track as trees of nodes, and
 * stores the parts that scripts need in the popup components' fields. AddLevelPass makes the page,
 * then has AddList, AddHeader and AddFooter fill it. AddList turns the rows of the level pass
 * metadata into groups, and AddGroup gives every level a free card, a premium card and a gauge
 * piece. Changes of look are declared in advance in state groups, so that a script switches one
 * state instead of many nodes. Nodes made later lie over earlier siblings, so the order of
 * creation matters throughout.
 */
#include "game/data/Metadata.h"
#include "game/player/enums/LevelRewardItemBoxType.h"
#include "game/shop/level_pass/LevelUpRewardGroupItem.h"
#include "game/shop/level_pass/LevelUpRewardItem.h"
#include "game/shop/level_pass/UI_UserLevelUpRewardGaugeManage.h"
#include "game/shop/level_pass/UI_UserLevelUpRewardPopup.h"
#include "game/shop/level_pass/UI_UserLevelUpRewardUnlockPopup.h"
#include "game/shop/templates/RewardTemplates.h"
#include "game/ui/OpenPopupMark.h"
#include "game/ui/UIManager.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/rewards/BottomPart.h"
#include "game/ui/rewards/RewardAnimation.h"
#include "game/ui/rewards/TopPart.h"

namespace game {
namespace {

using namespace kit;
using enum eStateList;

// The list reuses both heights less 10, as insets of 520 and 170, so its ends slide under the
// header and footer without a gap.
constexpr float kHeaderHeight = 530, kFooterHeight = 180;
// kRowHeight is the pitch of one level on the cards and on the gauge: a card of 250 - 22 = 228
// plus a gap of 22 equals one gauge piece of 250. Change one without the other and the badges
// drift away from their cards.
constexpr float kRowHeight = 250, kRowGap = 22, kCardWidth = 430, kTrackX = 296, kGaugeWidth = 34;
constexpr int kSlots = 3;
constexpr Color kGaugeTrack = Color::Hex(0xD9BC9A);

// Converts by number, not by name, so the values of LevelRewardItemBoxType have to stay within
// eStateList and must not be renumbered on one side alone.
constexpr eStateList Look(LevelRewardItemBoxType type) {
    return static_cast<eStateList>(type);
}
// Claimable has no separate free and premium form, unlike the three states that AddCell picks by
// track.
constexpr eStateList kClaimable = Look(LevelRewardItemBoxType::CurrentOrder);
constexpr eStateList kForSale = Look(LevelRewardItemBoxType::Special_Unlock_Button);

// The icon node is itself made the button, so the picture and the tap area are the same node, and
// that node is what AddCell keeps in m_pItem.
Node& AddSlot(Node& row) {
    Node& slot = Icon(row, "Slot", "icon_gift", Sized(116, 116)).GetNode();
    MakeButton(slot);
    PlainLabel(slot, "Count", "", {0, 4, 130, 48, Anchor::Bottom}, kOutlined.Sized(34));
    Icon(slot, "InfoButton", "icon_info", {-10, -14, 38, 38, Anchor::TopRight});
    return slot;
}

LevelUpRewardItem& AddCell(Node& box, int level, bool isFree) {
    using enum LevelRewardItemBoxType;
    // A cell is in one of five states: these three, which depend on the track, or kClaimable or
    // kForSale. In the waiting state none of the optional nodes below is shown.
    const eStateList locked = Look(isFree ? Free_Lock : Special_Lock);
    const eStateList waiting = Look(isFree ? Free_Unlock : Special_Unlock);
    const eStateList claimed = Look(isFree ? Free_AlreadyGet : Special_AlreadyGet);

    Node& card = Card(box, fmt::format("{}{}", isFree ? "Free" : "Premium", level),
                      Sized(kCardWidth, kRowHeight - kRowGap), isFree ? Tone::Cream : Tone::Honey);
    auto& cell = card.Add<LevelUpRewardItem>();
    Node& glow = Picture(card, "Due", "kit_card_leaf", Fill()).GetNode();
    Node& slots = Row(card, "Slots", Sized(kCardWidth, 116), 14);
    // The slots are made up front, whatever the level gives. Three take 3 * 116 + 2 * 14 = 376 of
    // the card's 430.
    for (int i = 0; i < kSlots; ++i) cell.m_pItem.emplace_back(AddSlot(slots));

    constexpr Box kButton{0, 34, 260, 100, Anchor::Bottom};
    cell.m_pButton_Claim = TextButton(card, "Claim", "", kButton);
    cell.m_pText_Claim = LabelOf(*cell.m_pButton_Claim);
    cell.m_pButton_Unlock = TextButton(card, "Unlock", "", kButton, Tone::Plum);
    cell.m_pText_Unlock = LabelOf(*cell.m_pButton_Unlock);
    // Made after the slots so that it pales them, and before the tick and the lock so that those
    // keep their full colour.
    Node& veil = Picture(card, "Veil", "kit_rounded", Fill(6, 6, 6, 12), kCream.WithAlpha(0.6f)).GetNode();
    Node& tick = Icon(card, "Claimed", "icon_check", {-44, 50, 84, 84, Anchor::BottomRight}).GetNode();
    Node& lock = Icon(card, "Lock", "icon_lock", {26, -26, 64, 64, Anchor::TopLeft}).GetNode();

    // The button's top edge is 34 + 50 = 84 above the card's bottom. Slots raised by 50 start at
    // 114 + 50 - 58 = 106 and clear it; slots raised by 12 start at 68 and would run into it, so
    // that place is for states without a button.
    constexpr Vec2 kAboveButton{0, 50}, kCentred{0, 12};
    card.Add<UI_State_Group>()
        .ShowOnlyIn(cell.m_pButton_Claim->GetNode(), {kClaimable})
        .ShowOnlyIn(cell.m_pButton_Unlock->GetNode(), {kForSale})
        .ShowOnlyIn(glow, {kClaimable})
        .ShowOnlyIn(veil, {claimed})
        .ShowOnlyIn(tick, {claimed})
        .ShowOnlyIn(lock, {locked, kForSale})
        .Positions(slots, {{kClaimable, kAboveButton},
                           {kForSale, kAboveButton},
                           {locked, kCentred},
                           {waiting, kCentred},
                           {claimed, kCentred}});
    return cell;
}

/// A stretch of the gauge's rim and track. Answers the rim, the track's parent.
Node& AddPipe(Node& parent, std::string name, Box box) {
    // The track is inset by 5 at the sides but by 0 at the ends, so pipes stacked on one another
    // join without a rim between them.
    Node& rim = Picture(parent, std::move(name), "", box, kCocoa).GetNode();
    Picture(rim, "Track", "", Fill(5, 0, 5, 0), kGaugeTrack);
    return rim;
}

// One level's stretch of the gauge is an upper and a lower pipe that meet behind the badge, so the
// line can be filled as far as a badge and stay empty below it.
UI_UserLevelUpRewardGaugeManage& AddGaugePiece(Node& column) {
    Node& piece = Group(column, "Level", Sized(120, kRowHeight));
    auto& gauge = piece.Add<UI_UserLevelUpRewardGaugeManage>();
    const auto addFill = [](Node& pipe) -> Node& {
        return Picture(pipe, "Fill", "", Fill(5, 0, 5, 0), kLeaf).GetNode();
    };
    // Each half is 125 high with its centre 62.5 from the middle, so the two exactly fill the 250
    // of the piece.
    gauge.m_pGaugeUP = addFill(AddPipe(piece, "Up", {0, kRowHeight / 4, kGaugeWidth, kRowHeight / 2}));
    // This field holds the rim, which is the parent of track and fill; hiding it hides the whole
    // lower half.
    gauge.m_pGaugeDownBG = AddPipe(piece, "Down", {0, -kRowHeight / 4, kGaugeWidth, kRowHeight / 2});
    gauge.m_pGaugeDown = addFill(*gauge.m_pGaugeDownBG);
    gauge.m_pGaugeIcon = Icon(piece, "Badge", "pass_level_on", Sized(116, 116)).GetNode();
    piece.Add<UI_State_Group>().Sprites(*gauge.m_pGaugeIcon, {{Normal, "pass_level_on"}, {Disable, "pass_level_off"}});
    gauge.m_pLevelText = PlainLabel(piece, "Number", "", {0, -6, 84, 64}, kOutlined.Sized(44));
    return gauge;
}

Node& AddTrack(Node& group, std::string name, float x) {
    Node& box = Picture(group, std::move(name), "pass_group_mark", {x, 0, kCardWidth + 32, group.Size().y}).GetNode();
    // The cards take 250n - 22 of a box 250n high. Centring leaves 11 above and below, which puts
    // each card's middle level with the middle of its gauge piece.
    box.Add<VerticalLayoutGroup>(kRowGap, Anchor::Center);
    return box;
}

LevelUpRewardGroupItem& AddGroup(Node& list, const UserLevelPassGroupInfo::Info& row) {
    // Both end levels belong to the group: 1 to 5 gives 5 * 250 = 1250.
    const float height = kRowHeight * static_cast<float>(row.end_level - row.start_level + 1);
    Node& node = Group(list, fmt::format("Group{}", row.key), Sized(kScreenWidth, height));
    auto& group = node.Add<LevelUpRewardGroupItem>();
    group.m_pItemBox_Normal = AddTrack(node, "FreeTrack", -kTrackX);
    group.m_pItemBox_Special = AddTrack(node, "PremiumTrack", kTrackX);
    Node& gauge = Column(node, "Gauge", Sized(120, height), 0);
    // The three lists grow in step, so index i means start_level + i in each of them.
    for (int level = row.start_level; level <= row.end_level; ++level) {
        group._freeItems.emplace_back(AddCell(*group.m_pItemBox_Normal, level, true));
        group._premiumItems.emplace_back(AddCell(*group.m_pItemBox_Special, level, false));
        group._gauges.emplace_back(AddGaugePiece(gauge));
    }
    return group;
}

void AddList(UI_UserLevelUpRewardPopup& pass, Node& page) {
    constexpr float kLeadIn = 24;
    ScrollRect& scroll = ScrollList(page, "Levels", Fill(0, kHeaderHeight - 10, 0, kFooterHeight - 10), 0);
    scroll.onValueChanged.AddPersistent(&pass, &UI_UserLevelUpRewardPopup::OnScrollValueChanged);
    Node& content = *scroll.content;
    // This padding of 24 also sets where the lead pipe has to end.
    content.GetComponent<VerticalLayoutGroup>()->SetPadding({0, kLeadIn, 0, kLeadIn});
    pass.m_pScroll = scroll;
    pass.m_pContent = content;

    // Long enough to stay attached to the header while the list is pulled down.
    Node& lead = AddPipe(content, "Lead", {0, 600 - kLeadIn, kGaugeWidth, 1200, Anchor::Top});
    // Without this the layout would place the pipe as a row and push the groups down. Its centre
    // is at 576 and its height 1200, so its lower end is 24 below the content's top, where the
    // first group starts.
    lead.Add<LayoutElement>().SetIgnoreLayout(true);
    // Child 0 is the track, the first child that AddPipe makes. The lead has no fill of its own,
    // so recolouring the track does that job.
    pass.m_pGaugeBg = lead.Add<UI_State_Group>().Colors(lead.Child(0), {{Normal, kLeaf}, {Disable, kGaugeTrack}});
    for (const auto& [id, row] : Metadata::UserLevelPassGroup.GetInfos())
        pass._rewardGroups.emplace_back(AddGroup(content, row));

    // The holder is what the popup keeps, and it is out of the layout so that it can be put beside
    // any card. The drawn hand sits 70 right of it and 10 down.
    Node& hand = content.AddChild("HighlightHand").SetActive(false);
    hand.Add<LayoutElement>().SetIgnoreLayout(true);
    Hand(hand, "Hand", {70, -10});
    pass._rewardHighlightHand = hand;
}

void AddHeader(UI_UserLevelUpRewardPopup& pass, Node& page) {
    Node& header =
        Picture(page, "Header", "pass_header", {0, -kHeaderHeight / 2, kScreenWidth, kHeaderHeight, Anchor::Top})
            .GetNode();
    Bob(Icon(header, "Host", "pass_cat", {-375, -252, 310, 310, Anchor::Top}).GetNode(), 6, 2.4f);
    Twinkle(header, "Twinkle", {0, -200, 1000, 300, Anchor::Top});
    pass.m_pText_Title = Ribbon(header, "Title", "", {90, -184, 620, 140, Anchor::Top}, Tone::Plum);

    const StripedGaugeParts exp = StripedGauge(header, "Experience", {150, -320, 520, 64, Anchor::Top});
    pass.m_pProgressBar = exp.bar;
    pass.m_pLevelGaugeText = exp.label;
    Node& badge = Group(header, "Level", {-130, -316, 132, 132, Anchor::Top});
    pass._levelUpEffect = Shine(badge, "LevelUp", Sized(330, 330));
    // The stars hang from the shine, so switching _levelUpEffect covers both.
    Burst(*pass._levelUpEffect, "Stars", Bits::Stars, 220);
    Icon(badge, "Badge", "pass_level_on", Fill());
    pass.m_pLevel_Text = PlainLabel(badge, "Number", "", {0, -7, 96, 72}, kOutlined.Sized(52));

    // The tickets use the same kTrackX as the tracks, so each one heads its own column of cards.
    Node& free = Picture(header, "FreeTicket", "pass_ticket_free", {-kTrackX, 64, 450, 108, Anchor::Bottom}).GetNode();
    pass.m_pNormalRewardText = PlainLabel(free, "Label", "", {44, 2, 290, 70}, kOutlined.Sized(44));
    Node& paid = Picture(header, "Ticket", "pass_ticket_gold", {kTrackX, 64, 450, 108, Anchor::Bottom}).GetNode();
    pass.m_pSpecialRewardText = PlainLabel(paid, "Label", "", {44, 19, 290, 52}, kOutlined.Sized(38));
    pass.m_pSpecialLevelText = PlainLabel(paid, "Levels", "", {44, -22, 290, 42}, kBody.Sized(32));
    pass.m_pButton_Close = CloseButton(header, {-76, -184, 104, 108, Anchor::TopRight});
}

void AddFooter(UI_UserLevelUpRewardPopup& pass, Node& page) {
    Node& footer =
        Picture(page, "Footer", "pass_footer", {0, kFooterHeight / 2, kScreenWidth, kFooterHeight, Anchor::Bottom})
            .GetNode();
    Button& unlock = TextButton(footer, "UnlockGroup", "", {0, -8, 480, 124}, Tone::Honey);
    // The state group sits on the footer although it changes the button's sprite; none of the
    // popup's fields receives it here.
    footer.Add<UI_State_Group>().Sprites(unlock.GetNode(),
                                         {{Normal, "kit_button_honey"}, {Disable, "kit_button_plum"}});
    pass.m_pUnlockButton = unlock;
    pass.m_pUnlockButtonText = LabelOf(unlock);
}

}  // namespace

void AddLevelPass(UIManager& manager) {
    Node& root = manager._popupCanvas->AddChild("LevelPass").SetActive(false);
    MakePopupCanvas(root);
    root.Add<OpenPopupMark>();
    auto& pass = root.Add<UI_UserLevelUpRewardPopup>();
    Image& backdrop = Picture(root, "Page", "pass_backdrop", Fill());
    // Lets the backdrop catch taps, which would otherwise reach whatever lies behind the popup.
    backdrop.SetRaycastTarget(true);
    Node& page = FadeIn(backdrop.GetNode());
    AddList(pass, page);
    AddHeader(pass, page);
    AddFooter(pass, page);
    // From here on nodes hang from the root and not from the page, so they lie above the page and
    // take no part in its fade.
    pass._levelUpConfetti = Burst(root, "Confetti", Bits::Confetti, 720, {0, 600}).GetNode();

    const TopPart& top = RewardTopBar(root);
    pass._top = top._thisAnim;
    pass._jewelPos = top._jewelEnd;
    pass._energyPos = top._energyEnd;
    const BottomPart& bottom = RewardBottomBar(root, 0);
    pass._bottom = bottom._thisAnim;
    pass._ingameIcon = bottom._ingameIcon;
    // As many flights as a cell has slots.
    for (int i = 0; i < kSlots; ++i) pass._rewardAnims.emplace_back(Flight(root, "Flight"));
    manager.LevelUpRewardPopup = pass;
}

void BuildLevelPassUnlockPopup(Node& root) {
    auto& popup = root.SetActive(false).Add<UI_UserLevelUpRewardUnlockPopup>();
    const PopupFrame frame = Popup(root, {.size = {900, 1060}, .tone = Tone::Plum});
    // The dimmed surround closes the popup through a handler bound here, while the close button is
    // just stored in its field.
    frame.dim.onClick.AddPersistent(&popup, &UI_UserLevelUpRewardUnlockPopup::OnButton_Close);
    popup.m_pText_Title = frame.title;
    popup.m_pButton_Close = frame.close;

    Node& stage = Well(frame.window, "Stage", {0, -380, 780, 540, Anchor::Top});
    Shine(stage, "Shine", Sized(520, 520));
    Icon(stage, "Jewels", "top_jewel", {-250, 110, 150, 150}).GetNode().SetLocalRotation(14);
    Icon(stage, "Energy", "top_energy", {250, 110, 150, 150}).GetNode().SetLocalRotation(-14);
    Bob(Icon(stage, "Host", "pass_cat", {0, 80, 340, 340}).GetNode(), 6, 2.4f);
    // Both labels are children of the ticket, so they tilt with it.
    Node& ticket = Picture(stage, "Ticket", "pass_ticket_gold", {0, -150, 660, 158}).GetNode().SetLocalRotation(3);
    popup.m_pText_DescSpecial = PlainLabel(ticket, "Label", "", {64, 28, 430, 72}, kTitle.Sized(52));
    popup.m_pText_LevelText = PlainLabel(ticket, "Levels", "", {64, -32, 430, 58}, kBody.Sized(44));
    Twinkle(stage, "Twinkle", Fill(40));

    // Fits between the stage, whose lower edge is at 380 + 270 = 650, and the button, whose top is
    // 124 + 62 = 186 above the window's bottom.
    popup.m_pText_Desc = PlainLabel(frame.window, "Text", "", Fill(64, 664, 64, 200));
    popup.m_pButton_Purchase = TextButton(frame.window, "Buy", "", {0, 124, 440, 124, Anchor::Bottom});
    popup.m_pText_Price = LabelOf(*popup.m_pButton_Purchase);
}

}  // namespace game
