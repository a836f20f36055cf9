/*
 * Builds the canvas with the two daily reward popups, the stamp coupon and the fortune cookie, and
 * fills in the fields through which they are run. Both share the same helpers for the reward bars,
 * the pair of claim buttons and the curved flights. The animation states are put together here
 * under names that the popup classes define, so a state and its name have to be changed together.
 * The order in which nodes are added is also their order on screen, and some helpers read fields
 * that an earlier one has set.
 */
#include "game/core/SoundManager.h"
#include "game/shop/daily_reward/CookieRealRewardPopup.h"
#include "game/shop/daily_reward/DailyRewardPopup.h"
#include "game/shop/daily_reward/FortuneCookiePopup.h"
#include "game/shop/daily_reward/StampCouponItem.h"
#include "game/shop/daily_reward/StampCouponPopup.h"
#include "game/shop/templates/RewardTemplates.h"
#include "game/ui/AnimationEvent.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/rewards/BezierAnimation.h"
#include "game/ui/rewards/BottomPart.h"
#include "game/ui/rewards/SimpleRewardItemIcon.h"
#include "game/ui/rewards/TopPart.h"

namespace game {
namespace {

using namespace kit;
using enum eStateList;

// The last day's card, the group of several in the reward panel and the coupon's flights are all
// built to this number, so each of the icons has a flight of its own.
constexpr int kLastDayRewards = 3;

// Makes an action for a clip's event. It owns the clip's name, as it runs long after the caller's
// string is gone, and it looks up the sound manager only when it plays.
Action Sound(std::string clip) {
    return [clip = std::move(clip)] { SoundManager::Instance()->PlayOneShot(clip); };
}

// Both popups are passed in as DailyRewardTargets, and each gets bars of its own. The flying
// rewards need these icons as their ends: jewels and energy at the top, items at the bottom.
void AddBars(DailyRewardTargets& targets, Node& parent) {
    const TopPart& top = RewardTopBar(parent);
    targets._uiTop = top.GetNode();
    targets._jewelIcon = top._jewelEnd;
    targets._energyIcon = top._energyEnd;
    const BottomPart& bottom = RewardBottomBar(parent, 0);
    targets._uiBottom = bottom.GetNode();
    targets._ingameIcon = bottom._ingameIcon;
}

struct ClaimButtons {
    Animator& animator;
    Button &claim, &ad;
};

/// The animator shows both buttons by default, and the plain one alone in its second state.
ClaimButtons AddClaimButtons(Node& parent, Box box) {
    // The claim button, the gap and the ad button take 350 + 24 + 390 = 764 of the 800 that both
    // callers give the row.
    constexpr float kSeconds = 0.25f;
    Node& row = Row(parent, "Buttons", box, 24);
    Button& claim = TextButton(row, "Claim", "button_claim", Sized(350, 124));
    Button& ad =
        PriceButton(row, "Ad", "icon_ad", Localization::Get("popup_daily_bonus_double"), Sized(390, 124), Tone::Sky);
    auto& animator = row.Add<Animator>();
    // The names come from StampCouponPopup, but the cookie's row has the same two states and must
    // be played by them as well.
    for (const auto& [state, hasAd] :
         {std::pair{StampCouponPopup::ANIM_ADS, true}, {StampCouponPopup::ANIM_NORMAL, false}}) {
        // The ad button is switched at time 0, while the row's scale is still 0, so the change is
        // not seen. The row then springs open in a quarter of a second.
        animator.AddState(state, kSeconds)
            .Switch(ad.GetNode(), 0, hasAd)
            .Scale(row, {{0, 0}, {kSeconds, 1, Ease::OutBack}});
    }
    return {animator, claim, ad};
}

/// Side by side without a layout group, so that each keeps its place when its neighbours fly off.
std::vector<Ref<SimpleRewardItemIcon>> AddRewardIcons(Node& parent, int count, Vec2 centre, float size) {
    std::vector<Ref<SimpleRewardItemIcon>> icons;
    for (int i = 0; i < count; ++i) {
        // Spreads the icons evenly around the centre, 1.15 sizes apart. Three icons of 156 stand
        // at -179.4, 0 and 179.4 from it, and a single one exactly on it; two would stand half a
        // step to either side, which is why the division is done in float.
        const float x = centre.x + size * 1.15f * static_cast<float>(2 * i - count + 1) / 2;
        icons.emplace_back(RewardIcon(parent, "Reward", {x, centre.y, size, size}));
    }
    return icons;
}

Animator& AddStampMark(Node& card, float tilt) {
    // The mark falls from 2.6 times its size and fades in until 0.3 seconds, squashes to 0.85
    // there and settles at 1 by 0.6. The hearts and the sound use the same kImpact, so all three
    // stay together when it is changed.
    constexpr float kImpact = 0.3f, kSeconds = 0.6f;
    // The whole group is off until the day is stamped, and the hearts inside it are off until the
    // impact.
    Node& stamp = Group(card, "Stamp").SetActive(false);
    Picture(stamp, "Veil", "kit_rounded", Fill(8, 8, 8, 14), kCream.WithAlpha(0.55f));
    Image& mark = Icon(stamp, "Mark", "stamp_mark", {0, -22, 200, 200});
    // The tilt holds through the animation, because the clip changes the mark's scale and colour
    // but not its rotation.
    mark.GetNode().SetLocalRotation(tilt);
    Node& burst = Burst(stamp, "Hearts", Bits::Hearts, 220).GetNode().SetActive(false);
    auto& animator = stamp.Add<Animator>();
    animator.AddState("Stamp", kSeconds)
        .Scale(mark.GetNode(), {{0, 2.6f}, {kImpact, 0.85f, Ease::InQuad}, {kSeconds, 1, Ease::OutBack}})
        .Animate(mark, &Image::SetColor, {{0, kWhite.WithAlpha(0)}, {kImpact, kWhite}})
        .Switch(burst, kImpact, true)
        .Event(kImpact, Sound("reward_card_success"));
    return animator;
}

StampCouponItem& AddDay(Node& coupon, int day) {
    // Cards are 276 wide, so the pitch of 292 leaves 16 between them. The last day's 860 is a full
    // row: 3 * 276 + 2 * 16.
    constexpr float kPitchX = 292, kPitchY = 286, kFirstRowY = -500;
    const bool isLast = day == StampCouponInfo::kStampsPerGroup;
    // Days count from 1. Day 4 gets column 0 and row 1, at x = -292 and y = -786, and day 5 stands
    // beside it at x = 0. The last day is centred by column 1, and it has its row to itself only
    // if the days before it fill theirs, so kStampsPerGroup must be one more than a multiple of
    // three.
    const int column = isLast ? 1 : (day - 1) % 3, row = (day - 1) / 3;
    const Box box{kPitchX * static_cast<float>(column - 1), kFirstRowY - kPitchY * static_cast<float>(row),
                  isLast ? 860.0f : 276.0f, 270, Anchor::Top};
    Node& card = Card(coupon, fmt::format("Day{}", day), box, isLast ? Tone::Plum : Tone::Cream);
    auto& item = card.Add<StampCouponItem>();
    Node& today = Picture(card, "Today", "kit_card_honey", Fill()).GetNode();
    Shine(today, "Shine", {0, -24, 240, 240}, kWhite);
    if (isLast) {
        // One picture serves both sides: the left popper is drawn as it is, and the right one is
        // mirrored by a negative x scale.
        for (const float side : {-1.0f, 1.0f})
            Icon(card, "Popper", "stamp_popper", {side * 345, -10, 150, 150}).GetNode().SetLocalScale({-side, 1, 1});
    }
    item._simpleItemIcons = AddRewardIcons(card, isLast ? kLastDayRewards : 1, {0, -22}, 156);
    // The stamp is added after the rewards and before the tag, so its veil pales the rewards but
    // leaves the day readable. The tilt changes between even and odd days, so neighbours in a row
    // do not look the same.
    item._stampAnim = AddStampMark(card, day % 2 == 0 ? -12.0f : 10.0f);
    Node& tag = Picture(card, "Tag", "kit_capsule", {0, -42, 200, 50, Anchor::Top}, kBerry).GetNode();
    item._dayText = PlainLabel(tag, "Day", "", Fill(10, 0, 10, 2), kBody.Sized(34).Tinted(kWhite));
    // Only the highlight depends on the state; the stamp is shown through its own node.
    item._stateGroup = card.Add<UI_State_Group>().ShowOnlyIn(today, {Index_1});
    return item;
}

void AddRewardPanel(StampCouponPopup& popup, Node& root) {
    Image& dim = Picture(root, "RewardPanel", "", Fill(), kDim);
    // The dim catches touches, so the coupon below cannot be used while the panel is open.
    dim.SetRaycastTarget(true);
    popup._rewardPanel = dim.GetNode().SetActive(false);
    Node& window = PopIn(Panel(dim.GetNode(), "Treat", Sized(900, 800)));
    Ribbon(window, "Title", "popup_daily_bonus_today", {0, -14, 680, 140, Anchor::Top}, Tone::Honey);
    Node& stage = Well(window, "Stage", Fill(56, 116, 56, 220));
    Shine(stage, "Shine", Sized(460, 460));
    Twinkle(stage, "Twinkle", Fill(40));
    // Both arrangements exist from the start and the state picks one: Index_0 for a single large
    // reward, Index_1 for the last day's three.
    Node& one = Group(stage, "One");
    Node& several = Group(stage, "Several");
    popup._rewardItemIcon = AddRewardIcons(one, 1, {0, 0}, 280).front();
    popup._rewardItemIcons = AddRewardIcons(several, kLastDayRewards, {0, 0}, 210);
    popup._rewardStateGroup = stage.Add<UI_State_Group>().ShowOnlyIn(one, {Index_0}).ShowOnlyIn(several, {Index_1});

    const ClaimButtons buttons = AddClaimButtons(window, {0, 124, 800, 124, Anchor::Bottom});
    popup._buttonAnim = buttons.animator;
    buttons.claim.onClick.AddPersistent(&popup, &StampCouponPopup::ClaimReward);
    buttons.ad.onClick.AddPersistent(&popup, &StampCouponPopup::WatchAds);
}

StampCouponPopup& MakeStampCoupon(Node& root) {
    // The node is switched off before the component is added, so the popup is not active while its
    // fields are still empty.
    auto& popup = root.SetActive(false).Add<StampCouponPopup>();
    const PopupFrame frame = Popup(root, {.titleKey = "popup_daily_bonus_title", .size = {980, 1270}});
    popup._uiContainer = root;
    popup._stampCouponPanel = frame.window;
    popup._closeButton = frame.close;
    frame.close->onClick.AddPersistent(&popup, &StampCouponPopup::ClosePopup);
    frame.dim.onClick.AddPersistent(&popup, &StampCouponPopup::ClosePopup);

    Node& banner = Picture(frame.window, "Banner", "stamp_banner", {0, -222, 860, 250, Anchor::Top}).GetNode();
    Label(banner, "Text", "popup_daily_bonus_desc", {140, -6, 480, 150}, kBody.Sized(40));
    for (int day = 1; day <= StampCouponInfo::kStampsPerGroup; ++day)
        popup._stampCouponItems.emplace_back(AddDay(frame.window, day));

    // The panel comes before the bars and the flights, so that its dim does not cover the counters
    // or the rewards on their way to them.
    AddRewardPanel(popup, root);
    AddBars(popup, root);
    for (int i = 0; i < kLastDayRewards; ++i) popup._bezierObjects.emplace_back(CurvedFlight(root, "Flight", 170));
    return popup;
}

/// What was inside the cookie: the prize, and below it the fortune on its slip of paper.
Node& AddFortune(FortuneCookiePopup& popup, Node& stage) {
    // Stays off until the cookie cracks; the playing state of AddCookie switches it on.
    Node& fortune = Group(stage, "Fortune").SetActive(false);
    Node& prize = Group(fortune, "Prize", {0, 300, 300, 300});
    Shine(prize, "Shine", Sized(600, 600));
    popup._rewardItemIcon = Icon(prize, "Icon", "icon_gift", Fill());
    popup._rewardAmountText = PlainLabel(prize, "Amount", "", {0, -6, 300, 100, Anchor::Bottom}, kTitle.Sized(76));
    popup._rewardItemInfoButton = PictureButton(prize, "Info", "icon_info", {0, -20, 72, 72, Anchor::TopRight});
    popup._rewardItemInfoButton->onClick.AddPersistent(&popup, &FortuneCookiePopup::OnClickItemInfoButton);
    Node& slip = Picture(fortune, "Slip", "cookie_slip", {0, -10, 820, 190}).GetNode();
    popup._title = PlainLabel(slip, "Message", "", Fill(110, 26, 110, 30), kBody.Sized(44));
    popup._footerText =
        Label(fortune, "Footer", "popup_fortune_cookie_footer", {0, -650, 900, 60}, kOutlined.Sized(34));
    // The confetti bursts around the prize, which has the same centre at y = 300, and only in
    // Index_1.
    Node& confetti = Burst(fortune, "Confetti", Bits::Confetti, 620, {0, 300}).GetNode();
    popup._stateGroup = fortune.Add<UI_State_Group>().ShowOnlyIn(confetti, {Index_1});
    return fortune;
}

// Builds the cookie and its three states: waiting, playing and closing. The popup's button
// animator must be set before this is called, because the closing state refers to its node.
void AddCookie(FortuneCookiePopup& popup, Node& window) {
    constexpr float kCrack = 0.6f, kOpen = 1.0f, kEnd = 1.2f, kCloseSeconds = 0.9f;
    Node& stage = Group(window, "Stage");
    Node& glow = Shine(stage, "Glow", {0, -40, 900, 900});
    Icon(stage, "Plate", "cookie_plate", {0, -290, 880, 260});
    Twinkle(stage, "Twinkle", {0, 60, 860, 760});
    Node& cookie = Group(stage, "Cookie", {0, -110, 560, 460});
    // The negative margin widens the area by 80 on each side, from 560 x 460 to 720 x 620, so a
    // touch close to the cookie counts too.
    popup._drawRewardButton = TouchArea(cookie, "Crack", Fill(-80));
    popup._drawRewardButton->onClick.AddPersistent(&popup, &FortuneCookiePopup::OnClickGetRandomCookie);
    // The halves lie under the whole cookie from the start, in the same place and size. Hiding the
    // whole one at the crack is enough to show them, and the change does not jump.
    Node& left = Picture(cookie, "Left", "cookie_left", Sized(560, 460)).GetNode();
    Node& right = Picture(cookie, "Right", "cookie_right", Sized(560, 460)).GetNode();
    Node& whole = Picture(cookie, "Whole", "cookie_whole", Sized(560, 460)).GetNode();
    Node& sparks = Burst(stage, "Sparks", Bits::Stars, 420).GetNode().SetActive(false);
    Node& fortune = AddFortune(popup, stage);

    auto& relay = stage.Add<AnimationEvent>();
    auto& animator = stage.Add<Animator>();
    // The cookie rests for 1.1 seconds and then wobbles for 0.7. The last key equals the first, so
    // the loop has no jerk.
    animator.AddState(FortuneCookiePopup::COOKIE_ANIM_WAITING, 1.8f)
        .Rotate(cookie, {{0, 0}, {1.1f, 0}, {1.25f, 5}, {1.45f, -5}, {1.65f, 3}, {1.8f, 0}})
        .Loop();
    // The cookie shakes and swells until kCrack at 0.6 seconds. At that moment the whole cookie
    // and the glow go, the sparks and the fortune come on and the sound plays. By kOpen, at 1.0,
    // the halves are apart and the fortune has its full size. The opened event follows at 1.2,
    // when nothing moves any more; it reaches the popup through the AnimationEvent on the stage.
    AnimationClip& play =
        animator.AddState(FortuneCookiePopup::COOKIE_ANIM_PLAYING, kEnd)
            .Rotate(cookie, {{0, 0}, {0.1f, 8}, {0.2f, -8}, {0.3f, 10}, {0.4f, -10}, {0.5f, 10}, {kCrack, 0}})
            .Scale(cookie, {{0, 1}, {kCrack, 1.12f}, {kOpen, 0.62f, Ease::OutQuad}})
            .Switch(whole, kCrack, false)
            .Switch(glow, kCrack, false)
            .Switch(sparks, kCrack, true)
            .Switch(fortune, kCrack, true)
            .Scale(fortune, {{0, 0}, {kCrack, 0}, {kOpen, 1, Ease::OutBack}})
            .Event(kCrack, Sound("fortune_cookie_reward_pop"))
            .Event(kEnd,
                   [sender = Ref<AnimationEvent>(relay)] { sender->OnCustomEvent(FortuneCookiePopup::kOpenedEvent); });
    for (const auto& [half, side] : {std::pair{Ref<Node>(left), -1.0f}, {Ref<Node>(right), 1.0f}}) {
        // The second key repeats the first to hold each half still until the crack; without it
        // they would drift from time 0. They are children of the cookie and shrink with it to
        // 0.62, so the sideways 130 ends as about 81 on the stage. The left half turns by 18 and
        // the right by -18.
        play.Move(*half, {{0, Vec2(0)}, {kCrack, Vec2(0)}, {kOpen, Vec2(side * 130, -200), Ease::OutQuad}})
            .Rotate(*half, {{0, 0}, {kCrack, 0}, {kOpen, side * -18, Ease::OutBack}});
    }
    // The buttons are siblings of the stage, so its fade would not reach them and they are
    // switched off at once. The stage stays fully visible for 0.4 seconds and fades over the
    // remaining 0.5.
    animator.AddState(FortuneCookiePopup::COOKIE_ANIM_CLOSING, kCloseSeconds)
        .Switch(popup._buttonAnim->GetNode(), 0, false)
        .Animate(stage.Add<CanvasGroup>(), &CanvasGroup::SetAlpha, {{0, 1}, {0.4f, 1}, {kCloseSeconds, 0}});
    popup._cookieAnim = animator;
}

// The hint stands at y = -520, almost where the claim buttons are at -530, so its text has to
// shrink away before they appear. The animator works on the text alone and does not scale the
// hand.
Animator& AddTapHint(Node& window) {
    Node& hint = Group(window, "Hint", {0, -520, 900, 120});
    Hand(hint, "Hand", {130, 300});
    Node& text = Label(hint, "Text", "popup_fortune_cookie_tap", Fill(), kOutlined.Sized(48)).GetNode();
    auto& animator = text.Add<Animator>();
    animator.AddState(FortuneCookiePopup::TEXT_ANUM_WAITING, 1.2f)
        .Scale(text, {{0, 1}, {0.6f, 1.06f}, {1.2f, 1}})
        .Loop();
    animator.AddState(FortuneCookiePopup::TEXT_ANIM_CLOSING, 0.2f).Scale(text, {{0, 1}, {0.2f, 0}});
    return animator;
}

void AddPrizeForm(Node& owner) {
    constexpr int kLongestNumber = 20;
    // The component sits on the owner, which stays active, and only the child node with the form
    // is hidden. The close handler may keep a plain reference to it, as its button lives below
    // that same owner.
    auto& form = owner.Add<CookieRealRewardPopup>();
    Node& root = owner.AddChild("PrizeForm").SetActive(false);
    const PopupFrame frame =
        Popup(root, {.titleKey = "popup_fortune_cookie_register_title", .size = {900, 900}, .tone = Tone::Honey});
    form._uiContainer = root;
    frame.close->onClick.AddPersistent(&form, [&form] { form.SetActive(false); });
    Icon(frame.window, "Picture", "icon_mail", {0, -200, 170, 170, Anchor::Top});
    Label(frame.window, "Text", "popup_fortune_cookie_register_desc", {0, -360, 760, 140, Anchor::Top});
    form._mobileNumberInput =
        TextField(frame.window, "Number", "popup_fortune_cookie_register_hint", {0, -510, 700, 112, Anchor::Top});
    // This only limits the length of what can be typed; nothing here looks at the characters.
    form._mobileNumberInput->characterLimit = kLongestNumber;
    Label(frame.window, "Note", "popup_fortune_cookie_register_note", {0, -630, 760, 90, Anchor::Top}, kNote);
    TextButton(frame.window, "Send", "popup_fortune_cookie_register_button", {0, 124, 400, 124, Anchor::Bottom})
        .onClick.AddPersistent(&form, &CookieRealRewardPopup::Register);
}

FortuneCookiePopup& MakeFortuneCookie(Node& owner) {
    auto& popup = owner.Add<FortuneCookiePopup>();
    // Unlike the coupon, the popup keeps its own node active and hides the child that holds the
    // table, since the prize form hangs on the same owner and is shown separately.
    Node& root = owner.AddChild("Table").SetActive(false);
    const PopupFrame frame = Popup(
        root, {.titleKey = "popup_fortune_cookie_title", .size = {960, 1340}, .tone = Tone::Honey, .panel = false});
    popup._uiContainer = root;
    // Only the close button is wired to close this popup; the dim gets no handler, whereas the
    // coupon also closes by a touch there.
    frame.close->onClick.AddPersistent(&popup, &FortuneCookiePopup::OnClickCloseButton);
    Picture(frame.dim.GetNode(), "Shade", "", Fill(), kDim.WithAlpha(0.4f));
    Picture(frame.dim.GetNode(), "Lanterns", "cookie_lanterns", {0, -130, kScreenWidth, 260, Anchor::Top});

    const ClaimButtons buttons = AddClaimButtons(frame.window, {0, -530, 800, 124});
    // Set ahead of AddCookie, which reads it.
    popup._buttonAnim = buttons.animator;
    buttons.claim.onClick.AddPersistent(&popup, &FortuneCookiePopup::OnClickSimpleGetButton);
    buttons.ad.onClick.AddPersistent(&popup, &FortuneCookiePopup::OnClickWatchAds);
    AddCookie(popup, frame.window);
    popup._bottomTextAnim = AddTapHint(frame.window);
    AddBars(popup, root);
    popup._rewardBezier = CurvedFlight(root, "Flight", 190);
    // Added after the table, so the form opens on top of it.
    AddPrizeForm(owner);
    return popup;
}

}  // namespace

// Each popup gets a child of its own below the one canvas, so they are shown and hidden
// independently, and DailyRewardPopup holds a reference to both.
void BuildDailyRewardCanvas(Node& root) {
    auto& canvas = root.Add<DailyRewardPopup>();
    canvas._stampCouponPopup = MakeStampCoupon(root.AddChild("StampCoupon"));
    canvas._cookiePopup = MakeFortuneCookie(root.AddChild("FortuneCookie"));
}

}  // namespace game
