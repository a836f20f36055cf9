/*
 * Builds the shop's popups and side buttons as node trees in code and hands the finished widgets
 * to the components that drive them. RegisterShopTemplates files builders under template names, to
 * be run when a template is asked for, while AddShopPopups builds its trees at once and stores
 * them in the UIManager. Most builders take the same path: a component and frame on the root,
 * content placed inside the frame's window, then references written to the component's fields.
 * Steps and product rows are read from Metadata during building, so Metadata must be loaded by
 * then.
 */
#include "game/shop/templates/ShopTemplates.h"

#include "game/core/text/AutoLocalization.h"
#include "game/data/Metadata.h"
#include "game/shop/jewels/AllIapItem.h"
#include "game/shop/jewels/AllIapPopup.h"
#include "game/shop/packages/PackageItem.h"
#include "game/shop/packages/PopupStarterPackage.h"
#include "game/shop/popups/BoardExpandPurchasePopup.h"
#include "game/shop/popups/CookBoosterPopup.h"
#include "game/shop/popups/NotEnoughGoldPopup.h"
#include "game/shop/review/ReviewPopup.h"
#include "game/shop/screen/ShopManage.h"
#include "game/shop/side_panel/LeftSidePanel.h"
#include "game/shop/templates/ShopParts.h"
#include "game/shop/timed/ShopRefreshPopup.h"
#include "game/shop/video_bonus/VideoBonusItem.h"
#include "game/shop/video_bonus/VideoBonusPopup.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/CommonUIManage.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/rewards/BottomPart.h"
#include "game/ui/rewards/SimpleRewardItemIcon.h"
#include "game/ui/rewards/TopPart.h"
#include "game/ui/states/UI_State_Color.h"

namespace game {
namespace {

using namespace kit;
using namespace shop_parts;
using enum eStateList;

constexpr Box kMainButton{0, 124, 440, 124, Anchor::Bottom};
// The centres lie 400 apart and each button is 380 wide, so the pair spans 780 with a gap of 20
// between them.
constexpr Box kLeftButton{-200, 124, 380, 124, Anchor::Bottom}, kRightButton{200, 124, 380, 124, Anchor::Bottom};

/// Makes the node a hidden popup with the usual frame, and assigns its two ways out.
template <class T>
std::pair<T&, PopupFrame> MakePopup(Node& root, const PopupOptions& options) {
    // The node is switched off before the component is added, so the component never sits on an
    // active node while its fields are still unset.
    T& popup = root.SetActive(false).Add<T>();
    const PopupFrame frame = Popup(popup, options);
    popup._closeButton = frame.close;
    popup._bgButton = frame.dim;
    // The pair holds a reference to the popup, so callers that unpack it with "const auto" can
    // still write to the component's fields.
    return {popup, frame};
}

/// The upper part of a small popup, for its picture.
Node& AddStage(Node& window) {
    // The centre is 300 below the window's top and the height is 380, so the lower edge lies at
    // 300 + 190 = 490. AddExplanation starts its text from that figure.
    Node& stage = Well(window, "Stage", {0, -300, 760, 380, Anchor::Top});
    Shine(stage, "Shine", Sized(370, 370));
    return stage;
}

void AddStagePicture(Node& window, const std::string& sprite) {
    Bob(Icon(AddStage(window), "Picture", sprite, Sized(480, 320)).GetNode(), 8);
}

// The top inset of 504 leaves 14 below the stage, which ends at 490. The default bottom inset of
// 200 clears kMainButton, whose upper edge is at 124 + 62 = 186. Move these together with the
// stage and the buttons.
Text& AddExplanation(Node& window, const std::string& key, float bottom = 200) {
    return Label(window, "Text", key, Fill(64, 504, 64, bottom));
}

ShopRefreshPopup& MakeRefreshPopup(Node& root) {
    const auto [popup, frame] = MakePopup<ShopRefreshPopup>(
        root, {.titleKey = "popup_shop_refresh_title", .size = {900, 880}, .tone = Tone::Sky});
    AddStagePicture(frame.window, "shop_new_deals");
    AddExplanation(frame.window, "popup_shop_refresh_desc");
    // Two buttons of 380 and the gap of 20 take 780 of the row's 800, so a wider button needs a
    // wider row.
    Node& buttons = Row(frame.window, "Buttons", {0, kMainButton.y, 800, 124, Anchor::Bottom}, 20);
    popup._adButton = PriceButton(buttons, "Ad", "icon_ad", "", Sized(380, 124), Tone::Sky);
    // This caption is the same whenever the popup opens, so a component on the label looks it up
    // and the popup gets no reference to it. The jewel price varies, so its label is handed over
    // below.
    LabelOf(*popup._adButton).GetNode().Add<AutoLocalization>("cost_free");
    popup._jewelButton = PriceButton(buttons, "Pay", "top_jewel", "", Sized(380, 124));
    popup._jewelCostText = LabelOf(*popup._jewelButton);
    // The colour state sits on the cost text itself, which lets the popup change the number and
    // the warning colour separately.
    popup._jewelCostColor = AddWarningColor(*popup._jewelCostText);
    return popup;
}

NotEnoughGoldPopup& MakeNotEnoughGoldPopup(Node& root) {
    const auto [popup, frame] = MakePopup<NotEnoughGoldPopup>(
        root, {.titleKey = "popup_not_enough_gold_title", .size = {880, 900}, .tone = Tone::Honey});
    AddStagePicture(frame.window, "shop_empty_purse");
    AddExplanation(frame.window, "popup_not_enough_gold_desc");
    popup._goToIngameButton = TextButton(frame.window, "GoToBoard", "popup_not_enough_gold_button", kMainButton);
    return popup;
}

CookBoosterPopup& MakeCookBoosterPopup(Node& root) {
    const auto [popup, frame] =
        MakePopup<CookBoosterPopup>(root, {.titleKey = "popup_cook_booster_title", .size = {880, 840}});
    AddStagePicture(frame.window, "shop_cook_boost");
    // This popup has no button below the text, only the frame's two ways out, so the text may run
    // down to 60 from the bottom instead of 200.
    AddExplanation(frame.window, "popup_cook_booster_desc", 60);
    return popup;
}

/// A pack with a dim that swallows taps and says why. Answers the card and the dim.
std::pair<Ref<PackageItem>, Ref<Node>> AddStarterPack(Node& column, std::string name, const std::string& banner,
                                                      const std::string& dimIcon, const std::string& dimKey) {
    Node& card = column.AddChild(std::move(name));
    PackageItem& item = MakePackageCard(card, banner);
    // Added after the card's own content, so it lies over it. The insets keep it just inside the
    // card's edge, with more left free at the bottom.
    Image& dim = Picture(card, "Dim", "kit_rounded", Fill(2, 2, 2, 8), kDim.WithAlpha(0.6f)).SetBorderScale(1.5f);
    // As a raycast target the dim takes the tap itself; without this line the tap would go on to
    // the card beneath.
    dim.SetRaycastTarget(true);
    // The sign is a child of the dim, so switching the dim off takes the reason away with it.
    Node& sign = Card(dim.GetNode(), "Sign", {-258, -24, 370, 280});
    Icon(sign, "Icon", dimIcon, {0, 60, 120, 120});
    Label(sign, "Label", dimKey, {0, -60, 330, 116}, kBody.Sized(36));
    return {item, dim.GetNode()};
}

PopupStarterPackage& MakeStarterPopup(Node& root) {
    const auto [popup, frame] =
        MakePopup<PopupStarterPackage>(root, {.titleKey = "popup_starter_package_title", .size = {1036, 1260}});
    popup._title = frame.title;
    Label(frame.window, "Note", "shop_note_starter", {376, -150, 640, 56, Anchor::TopLeft},
          kBody.Sized(36).Aligned(Anchor::Left));
    // The window is 1036 wide, so this tag is centred at 1036 - 182 = 854 and begins at 728. The
    // note to its left ends at 376 + 320 = 696, which leaves 32 between them.
    popup._timer = TimerTag(frame.window, "Timer", {-182, -150, 252, 52, Anchor::TopRight});
    Node& packs = Column(frame.window, "Packs", Fill(40, 212, 40, 50), 26);
    // std::tie fills the card and dim fields from the returned pair, so their order here must
    // match the order in AddStarterPack. Both dims are still active at this point, and the popup
    // keeps references to switch them.
    std::tie(popup._starterPack1, popup._pack1Dim) =
        AddStarterPack(packs, "Pack1", "shop_banner_starter", "icon_check", "popup_starter_package_bought");
    std::tie(popup._starterPack2, popup._pack2Dim) =
        AddStarterPack(packs, "Pack2", "shop_banner_package", "icon_lock", "popup_starter_package_locked");
    return popup;
}

VideoBonusItem& AddLadderStep(Node& list, int idx) {
    Node& row = Group(list, "Step" + std::to_string(idx), Sized(780, 164));
    // The rail is 180 high in a row of 164, so it sticks out by 8 at each end. Two neighbours
    // together cover 16, more than the list's spacing of 12, and the rails read as one line. The
    // marker is added later and lies on top.
    Picture(row, "Rail", "", {62, 0, 14, 180, Anchor::Left}, kLatte);
    Node& marker = Icon(row, "Marker", "kit_round_cream", {62, 0, 100, 104, Anchor::Left}).GetNode();
    PlainLabel(marker, "Number", std::to_string(idx), Fill(8, 0, 8, 10), kHeading).SetWrap(false);

    Node& card = Card(row, "Card", Fill(132, 0, 0, 0));
    auto& step = row.Add<VideoBonusItem>();
    step._rewardItem = RewardIcon(card, "Reward", {106, 6, 136, 136, Anchor::Left});
    // One state group drives the card, the marker and the status texts, so a single ChangeState
    // moves the whole step. The states used are 0 for later, 1 for next and 3 for claimed; they
    // are not consecutive, so the code that sets them must use these same values.
    auto& look =
        row.Add<UI_State_Group>()
            .Sprites(card, {{Index_0, "kit_card_cream"}, {Index_1, "kit_card_honey"}, {Index_3, "kit_card_leaf"}})
            .Sprites(marker, {{Index_0, "kit_round_cream"}, {Index_1, "kit_round_honey"}, {Index_3, "kit_round_leaf"}});
    const auto addStatus = [&](eStateList state, std::string name, const std::string& key, const std::string& icon,
                               LabelStyle style) {
        // The statuses share one area of the card, and ShowOnlyIn below keeps them from being seen
        // together. The left inset of 200 clears the reward icon, which ends at 106 + 68 = 174.
        Node& status = Group(card, std::move(name), Fill(200, 10, 30, 22));
        Label(status, "Label", key, Fill(0, 0, 104, 0), style);
        Icon(status, "Icon", icon, {-48, 0, 88, 88, Anchor::Right});
        look.ShowOnlyIn(status, {state});
    };
    addStatus(Index_0, "Later", "popup_video_bonus_step_later", "icon_lock", kNote.Sized(36));
    addStatus(Index_1, "Next", "popup_video_bonus_step_next", "icon_ad", kHeading.Sized(44));
    addStatus(Index_3, "Claimed", "popup_video_bonus_step_claimed", "icon_check", kBody);
    step._stateGroup = look;
    return step;
}

VideoBonusPopup& MakeVideoBonusPopup(Node& root) {
    const auto [popup, frame] = MakePopup<VideoBonusPopup>(
        root, {.titleKey = "popup_video_bonus_title", .size = {940, 1480}, .y = -10, .tone = Tone::Sky});
    Node& window = frame.window;
    Bob(Icon(window, "Picture", "shop_video_bonus", {190, -216, 270, 240, Anchor::TopLeft}).GetNode(), 6);
    Label(window, "Text", "popup_video_bonus_desc", {140, -184, 540, 150, Anchor::Top}, kBody.Sized(36));
    popup._dailyTimer = TimerTag(window, "Timer", {140, -296, 260, 52, Anchor::Top});

    popup._scroll = ScrollList(Well(window, "Ladder", Fill(54, 350, 54, 220)), "List", Fill(8), 12);
    // Steps count from 1 up to and including the highest index, so step 1 is _rewardItems[0] and
    // step n is at n - 1. The number of steps is fixed here and does not follow later changes to
    // the table.
    for (int idx = 1; idx <= Metadata::VideoBonus.GetMaxIndex(); ++idx)
        popup._rewardItems.emplace_back(AddLadderStep(*popup._scroll->content, idx));

    popup._adButton = PriceButton(window, "Ad", "icon_ad", "", {-212, 128, 404, 136, Anchor::Bottom}, Tone::Sky);
    // The ad button has no separate timer: its own label is the text that the popup receives as
    // _adTimer.
    popup._adTimer = LabelOf(*popup._adButton);
    // A blank button, because it carries two lines: the caption above and the price below it.
    popup._purchaseButton = BlankButton(window, "Buy", {212, 128, 404, 136, Anchor::Bottom});
    Node& buy = popup._purchaseButton->GetNode();
    Label(buy, "Caption", "popup_video_bonus_button_buy", {0, 34, 350, 42}, kOutlined.Sized(32)).SetWrap(false);
    popup._iapPrice = PlainLabel(buy, "Price", "", {0, -14, 350, 60}, kOutlined.Sized(46));
    // This note lies over the same strip as the two buttons, which span -414 to 414 while it spans
    // -400 to 400. The popup gets its node so that it can be shown in their place.
    popup._allClaimedNote = Label(window, "AllClaimed", "popup_video_bonus_all_claimed",
                                  {0, 132, 800, 130, Anchor::Bottom}, kBody.Sized(42))
                                .GetNode();
    // The bars are added to the root rather than the window, and after the frame, so they are not
    // bound to the window's bounds and come after the dim.
    popup._topPart = RewardTopBar(root);
    popup._bottomPart = RewardBottomBar(root);
    return popup;
}

Button& AddSideButton(Node& column, std::string name, const std::string& picture, Tone tone) {
    Button& button = RoundButton(column, std::move(name), picture, Sized(150, 154), tone);
    Bob(IconOf(button).GetNode().SetSize({150, 135}), 4, 2);
    // Side buttons begin hidden, and showing them is left to the LeftSidePanel that holds them.
    button.GetNode().SetActive(false);
    return button;
}

Text& AddSideTimer(const Button& button) {
    // The pill is a child of the button, so the timer is hidden and shown along with it.
    Image& pill = Picture(button.GetNode(), "Timer", "kit_capsule", {0, 2, 164, 42, Anchor::Bottom}, kCocoa);
    return PlainLabel(pill.SetBorderScale(0.6f).GetNode(), "Label", "", Fill(8, 0, 8, 0),
                      kBody.Sized(30).Tinted(kCream))
        .SetWrap(false);
}

LeftSidePanel& AddLeftSidePanel(Node& hud) {
    // Three buttons of 154 and two gaps of 44 make 550, which just fits the height of 560. A
    // fourth button needs a taller column.
    Node& column = Column(hud, "LeftSide", {98, -440, 170, 560, Anchor::TopLeft}, 44);
    auto& panel = column.Add<LeftSidePanel>();
    panel._starterPackageButton = AddSideButton(column, "StarterPack", "shop_starter_pack_1", Tone::Honey);
    panel._starterPackageTimer = AddSideTimer(*panel._starterPackageButton);
    panel._videoBonusButton = AddSideButton(column, "VideoBonus", "shop_video_bonus", Tone::Sky);
    panel._videoBonusTimer = AddSideTimer(*panel._videoBonusButton);
    panel._allIAPButton = AddSideButton(column, "AllProducts", "icon_shop", Tone::Cream);
    return panel;
}

void BuildAllIapPopup(Node& root) {
    const auto [popup, frame] =
        MakePopup<AllIapPopup>(root, {.titleKey = "popup_all_iap_title", .size = {920, 1400}, .tone = Tone::Plum});
    ScrollRect& list = ScrollList(Well(frame.window, "Products", Fill(54, 110, 54, 60)), "List", Fill(8), 10);
    for (const auto& [id, product] : Metadata::ShopIAP.GetAllInfo()) {
        Node& row = Card(*list.content, product.product_id, Sized(770, 124));
        // The whole row is the button, so a tap anywhere on the card counts, not just one on the
        // price.
        MakeButton(row);
        auto& item = row.Add<AllIapItem>();
        item._productId = product.product_id;
        // Products without a banner of their own get the gift icon, so no row is left without a
        // picture.
        Icon(row, "Picture", product.banner_bg == kNoText ? "icon_gift" : product.banner_bg,
             {76, 6, 110, 92, Anchor::Left});
        // The right inset of 190 keeps long names off the price, whose box reaches 106 + 80 = 186
        // from the right edge.
        item._name = PlainLabel(row, "Name", "", Fill(146, 8, 190, 20), kBody.Sized(34).Aligned(Anchor::Left));
        item._price = PlainLabel(row, "Price", "", {-106, 6, 160, 60, Anchor::Right}, kBody.Aligned(Anchor::Right));
        popup._iapItems.emplace_back(item);
    }
}

void BuildReviewPopup(Node& root) {
    // MakePopup is not used here: the root is not switched off, the dim is not wired as a way out,
    // and the component names its fields differently.
    auto& popup = root.Add<ReviewPopup>();
    const PopupFrame frame = Popup(root, {.size = {900, 900}, .animated = false});
    // The frame was made with animated = false, so the window's entrance is added by hand with
    // PopIn.
    Node& stage = AddStage(PopIn(frame.window));
    popup.m_pUI_Image = stage.Add<UI_State_Group>();
    // Counts the pictures into states: hearts get IndexState(0), stars IndexState(1) and the
    // letter IndexState(2). The order of the list therefore decides which picture belongs to which
    // state.
    int gate = 0;
    for (const char* sprite : {"shop_review_hearts", "shop_review_stars", "shop_review_letter"})
        popup.m_pUI_Image->ShowOnlyIn(Icon(stage, "Picture", sprite, Sized(510, 340)).GetNode(), {IndexState(gate++)});
    popup.m_pText_Title = frame.title;
    popup.m_pText_Desc = AddExplanation(frame.window, "");
    popup.m_pButton_Close = frame.close;
    popup.m_pButton_Cancel = TextButton(frame.window, "Cancel", "", kLeftButton, Tone::Cream);
    popup.m_pButton_Confirm = TextButton(frame.window, "Confirm", "", kRightButton);
    // The labels are handed over as well as the buttons, so the popup can reword both answers as
    // it changes state.
    popup.m_pText_Cancel = LabelOf(*popup.m_pButton_Cancel);
    popup.m_pText_Confirm = LabelOf(*popup.m_pButton_Confirm);
}

void BuildBoardExpandPopup(Node& root) {
    // Built by hand because MakePopup assigns _closeButton and _bgButton, while this component
    // keeps its two ways out in m_pButton_Close and m_pButton_Dim.
    auto& popup = root.SetActive(false).Add<BoardExpandPurchasePopup>();
    const PopupFrame frame = Popup(popup, {.size = {880, 900}, .tone = Tone::Honey});
    AddStagePicture(frame.window, "icon_board");
    popup.m_pText_Title = frame.title;
    popup.m_pText_Desc = AddExplanation(frame.window, "");
    popup.m_pButton_Close = frame.close;
    popup.m_pButton_Dim = frame.dim;
    popup.m_pButton_Purchase = TextButton(frame.window, "Buy", "", kMainButton);
    popup.m_pText_Price = LabelOf(*popup.m_pButton_Purchase);
}

}  // namespace

void RegisterShopTemplates() {
    // The lambda supplies the banner and drops the returned item, to fit the shape the other
    // builders have already: a root node in, nothing out.
    Register(kPackageCardTemplate, [](Node& root) { MakePackageCard(root, "shop_banner_package"); });
    Register("PopupAllIap", BuildAllIapPopup);
    Register("Review_Popup", BuildReviewPopup);
    Register("BoardExpandPurchasePopup", BuildBoardExpandPopup);
}

void AddShopPopups(UIManager& manager) {
    // The manager's popup canvas must be set before this call. The children are added in the order
    // below, with the shop screen ahead of the popups that belong to it.
    Node& popups = *manager._popupCanvas;
    manager.Shop = MakeShopScreen(popups.AddChild("ShopScreen"));
    manager._shopRefreshPopup = MakeRefreshPopup(popups.AddChild("ShopRefreshPopup"));
    manager._starterPackagePopup = MakeStarterPopup(popups.AddChild("StarterPopup"));
    manager._videoBonusPopup = MakeVideoBonusPopup(popups.AddChild("VideoBonusPopup"));
    manager._notEnoughGoldPopup = MakeNotEnoughGoldPopup(popups.AddChild("NotEnoughGoldPopup"));
    manager._cookBoosterPopup = MakeCookBoosterPopup(popups.AddChild("CookBoosterPopup"));

    // In the HUD, so that whatever hides the HUD hides these buttons too.
    const auto hud = manager.GetNode().Parent()->GetComponentInChildren<CommonUIManage>();
    // The HUD is searched for under the manager's parent and used at once, so it must exist, with
    // its safe area set, before this function runs.
    manager._leftSidePanel = AddLeftSidePanel(*hud->m_pSafeArea);
}

}  // namespace game
