/*
 * Builds an order card and a particle burst, and fills the fields of Quest_QuestLargeManage as the
 * card's parts are made. AddOrderCard puts two things in the card's body: the guest, clipped at
 * the counter, and the order group with bill, tray, gifts and serve button. The animation relies
 * on that split, since AddMotions moves the guest and fades the group as a whole. Needs and gifts
 * are pushed into parallel lists, so one index addresses the same slot across its lists.
 */
#include "game/orders/templates/OrderTemplates.h"

#include "engine/animation/ParticleSystem.h"
#include "game/orders/Quest_QuestLargeManage.h"
#include "game/orders/Quest_QuestRewardManage.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/states/UI_State_Group.h"
#include "game/world/characters/CatRig.h"
#include "game/world/characters/SpineSkinChanger.h"

namespace game {
namespace {

using enum eStateList;
using Card = Quest_QuestLargeManage;

constexpr float kCardWidth = 300;
constexpr int kNeedSlots = 2, kRewardSlots = 2;

constexpr float kGuestScale = 0.54f;
/// The guest's feet, from the middle of the counter's far edge.
constexpr Vec2 kGuestStanding{-62, -24};
// The x is that of the standing place and the y is 266 lower, so the guest moves straight down
// behind the counter.
constexpr Vec2 kGuestHidden{kGuestStanding.x, -290};

/// Answers the guest, who is cut off at the counter.
Node& AddGuest(Card& card, Node& body) {
    constexpr float kRoom = 280;
    // The center lies half the height above the counter's edge, which puts the lower border of the
    // mask exactly at kCounterTop. Whatever the guest has below that line is cut off.
    Node& behindCounter =
        kit::Group(body, "BehindCounter", {0, kCounterTop + kRoom / 2, kCardWidth + 80, kRoom, Anchor::Bottom});
    behindCounter.Add<RectMask>();
    Node& guest = kit::Group(behindCounter, "Guest", {kGuestStanding.x, kGuestStanding.y, 0, 0, Anchor::Bottom});
    card._spineCharacter = CatRig::AddToCanvas(guest.SetLocalScale(kGuestScale));
    return guest;
}

UI_State_Group& AddCookingBadge(Node& slot) {
    Node& badge = kit::Group(slot, "Cooking", {-40, 34, 54, 54});
    const auto add = [&](const char* name, const char* sprite) -> Node& {
        return kit::Icon(badge, name, sprite, kit::Fill()).GetNode();
    };
    return badge.Add<UI_State_Group>()
        .ShowOnlyIn(add("Needed", "order_cook_needed"), {Index_0})
        .ShowOnlyIn(add("Filling", "order_cook_filling"), {Index_1})
        .ShowOnlyIn(kit::Bob(add("Running", "order_cook_running"), 5, 0.5f), {Index_2})
        .ShowOnlyIn(kit::Pulse(add("Done", "order_cook_done"), 0.18f, 0.8f), {Index_3});
}

// Adds one entry to each of the five _questItem lists; leaving one out for a slot would shift the
// indices of the slots after it.
void AddNeedSlot(Card& card, Node& row) {
    Node& slot = kit::Group(row, "Need", kit::Sized(128, 120));
    card._questItemButtons.emplace_back(kit::MakeButton(slot));
    card._questItemImgs.emplace_back(kit::Icon(slot, "Item", "icon_gift", {0, 8, 106, 106}));
    card._questItemStateGroup.emplace_back(AddCookingBadge(slot));
    card._questItemTicks.emplace_back(
        kit::PopIn(kit::Icon(slot, "Tick", "icon_check", {40, 36, 46, 46}).GetNode()).SetActive(false));
    Node& tag = kit::Picture(slot, "Tag", "order_count_tag", {26, -45, 72, 36}).GetNode();
    card._questItemTexts.emplace_back(
        kit::PlainLabel(tag, "Count", "", kit::Fill(2, -6, 2, -4), kit::kOutlined.Sized(30)).SetWrap(false));
}

void AddTray(Card& card, Node& parent) {
    Node& tray = kit::Picture(parent, "Tray", "order_tray", {0, 70, 288, 132, Anchor::Bottom}).GetNode();
    Node& twinkle = kit::Twinkle(tray, "Twinkle", kit::Fill(10)).GetNode();
    Node& row = kit::Row(tray, "Needs", kit::Fill(0, 0, 0, 6), 2);
    for (int i = 0; i < kNeedSlots; ++i) AddNeedSlot(card, row);
    card._questPanel = tray;
    card._completeStateGroup = tray.Add<UI_State_Group>()
                                   .Sprites(tray, {{Normal, "order_tray"}, {Complete, "order_tray_ready"}})
                                   .ShowOnlyIn(twinkle, {Complete});
}

Quest_QuestRewardManage& AddPayLine(Node& bill, const char* name, const char* icon) {
    // The template is a local; what remains is its instance under the bill, and the returned
    // reference points to that.
    const Template line(name, [icon](Node& root) {
        root.SetSize({124, 42});
        auto& pay = root.Add<Quest_QuestRewardManage>();
        pay.m_pItemImage = kit::Icon(root, "Icon", icon, {-40, 0, 44, 44});
        pay.m_pItemText =
            kit::PlainLabel(root, "Amount", "", {22, 0, 80, 42}, kit::kBody.Sized(30).Aligned(Anchor::Left))
                .SetWrap(false);
    });
    return *line.Instantiate<Quest_QuestRewardManage>(bill);
}

void AddBill(Card& card, Node& parent) {
    Node& bill = kit::Picture(parent, "Bill", "order_bill", {78, 256, 146, 104, Anchor::Bottom}).GetNode();
    Node& lines = kit::Column(bill, "Pay", kit::Fill(14, 0, 4, 4), 0, Anchor::Center);
    const Quest_QuestRewardManage& gold = AddPayLine(lines, "Gold", "top_coin");
    card._goldPanel = gold.GetNode();
    card._goldImg = gold.m_pItemImage->GetNode();
    card._goldText = gold.m_pItemText;
    const Quest_QuestRewardManage& exp = AddPayLine(lines, "Exp", "top_level_full");
    card._expPanel = exp.GetNode();
    card._expImg = exp.m_pItemImage->GetNode();
    card._expText = exp.m_pItemText;
}

void AddGifts(Card& card, Node& parent) {
    Node& column = kit::Column(parent, "Gifts", {-124, 196, 68, 144, Anchor::Bottom}, 0, Anchor::Bottom);
    for (int i = 0; i < kRewardSlots; ++i) {
        Node& gift = kit::Picture(column, "Gift", "order_gift_tag", kit::Sized(72, 72)).GetNode();
        card._extraRewardObjs.emplace_back(gift);
        card._extraRewardImgs.emplace_back(kit::Icon(gift, "Item", "icon_gift", {0, -2, 58, 58}));
        // The jumping copy hangs on the card itself, outside the order group, so the group's fade
        // does not touch it and the column's layout does not hold it in place.
        Image& jumper = kit::Icon(card.GetNode(), "JumpingGift", "icon_gift", kit::Sized(84, 84));
        jumper.GetNode().SetActive(false);
        card._rewardAnimImgs.emplace_back(jumper);
    }
}

void AddServeButton(Card& card, Node& parent) {
    // The pulse runs on the holder and the fixed scale sits on the button, so neither overwrites
    // the other. At 0.76 the 200 by 108 button measures about 152 by 82.
    Node& holder = kit::Pulse(kit::Group(parent, "ServePulse", {76, 166, 0, 0, Anchor::Bottom}), 0.06f, 0.9f);
    Button& serve = kit::TextButton(holder, "Serve", "order_serve", kit::Sized(200, 108));
    serve.GetNode().SetLocalScale(0.76f);
    serve.GetComponent<Image>()->SetRaycastMargin(14);
    kit::LabelOf(serve).SetWrap(false);
    card._claimButton = serve;
}

/// Nothing that the tutorial points at moves: the order only fades while its guest pops up or ducks away.
Animator& AddMotions(Node& body, Node& guest, CanvasGroup& order) {
    auto& animator = body.Add<Animator>();
    // Single keys put the guest back in place and the order at full strength, whatever an earlier
    // state left behind.
    animator.AddState(Card::kRestState, 0.1f)
        .Move(guest, {{0, kGuestStanding}})
        .Animate(order, &CanvasGroup::SetAlpha, {{0, 1}});
    // The order is fully visible after 0.25 seconds, while the guest is still on the way; OutBack
    // carries the guest a little past the standing place before settling there at 0.45.
    animator.AddState(Card::kArriveState, 0.45f)
        .Move(guest, {{0, kGuestHidden}, {0.45f, kGuestStanding, Ease::OutBack}})
        .Animate(order, &CanvasGroup::SetAlpha, {{0, 0}, {0.25f, 1}});
    // The guest first hops up by 34, from -24 to 10, and then drops to -290. The order holds until
    // 0.1 and is gone by 0.4, shortly before the guest is.
    animator.AddState(Card::kLeaveState, 0.5f)
        .Move(guest, {{0, kGuestStanding},
                      {0.2f, kGuestStanding + Vec2(0, 34), Ease::OutQuad},
                      {0.5f, kGuestHidden, Ease::InQuad}})
        .Animate(order, &CanvasGroup::SetAlpha, {{0.1f, 1}, {0.4f, 0}});
    return animator;
}

}  // namespace

Quest_QuestLargeManage& AddOrderCard(Node& parent) {
    Node& node = kit::Group(parent, "OrderCard", kit::Sized(kCardWidth, kit::kOrderStripHeight)).SetActive(false);
    auto& card = node.Add<Card>();
    Node& body = kit::Group(node, "Body");
    card._body = body;

    // The guest is created before the order group, so the bill and the tray are drawn in front.
    Node& guest = AddGuest(card, body);
    Node& order = kit::Group(body, "Order");
    AddBill(card, order);
    AddTray(card, order);
    AddGifts(card, order);
    AddServeButton(card, order);
    card._debugText =
        kit::PlainLabel(order, "Debug", "", {0, 20, kCardWidth, 40, Anchor::Bottom}, kit::kOutlined.Sized(30));
    card._animator = AddMotions(body, guest, order.Add<CanvasGroup>());
    return card;
}

void BuildServedEffect(Node& root) {
    ParticleSystem& confetti = kit::Burst(root, "Confetti", kit::Bits::Confetti, 240, {0, 40});
    // Stars and hearts hang below the confetti, so destroying the root takes them with it. The
    // confetti's end alone decides when that happens, and bursts that run longer would be cut
    // short.
    kit::Burst(confetti.GetNode(), "Stars", kit::Bits::Stars, 190, {0, -30});
    kit::Burst(confetti.GetNode(), "Hearts", kit::Bits::Hearts, 150, {kGuestStanding.x, 90});
    confetti.stopped.Add(&root, [&root] { root.Destroy(); });
}

}  // namespace game
