/*
 * Lays out the shop's package offers: the card shared by the carousel and the starter section, the
 * carousel itself, and the section with the daily, weekly and monthly cards. The builders add
 * nodes under the list they are given, store the parts in the panel's or card's fields and return
 * that component. The cycle cards read their product data while they are being built, whereas the
 * carousel gets no cards here, just a content node and the name of the card template.
 * AddRewardSlot makes the reward tile for both kinds of card, which wire it up differently.
 */
#include "game/shop/templates/ShopParts.h"

#include "game/player/enums/CyclePackageType.h"
#include "game/shop/packages/CyclePackagePanel.h"
#include "game/shop/packages/PackageItem.h"
#include "game/shop/packages/PackageRewardItem.h"
#include "game/shop/packages/ShopCyclePackageContent.h"
#include "game/shop/packages/ShopPackagePanel.h"
#include "game/shop/packages/StarterPackagePanel.h"
#include "game/ui/scroll/ScrollRectSnap_H.h"
#include "game/ui/states/UI_State_Color.h"
#include "game/ui/states/UI_State_Sprite.h"

namespace game::shop_parts {
namespace {

using namespace kit;

// Four tiles fill the row in MakePackageCard exactly: 4 * 120 + 3 * 8 = 504.
constexpr int kPackageRewardCells = 4;
constexpr int kCarouselDots = 8;
constexpr Vec2 kCycleCardSize{kSectionInnerWidth, 284};
constexpr float kCycleCardGap = 14;

// Holds references into the node tree, so it is meant to be read at once and not kept beyond the
// life of the row.
struct RewardSlot {
    Button& button;
    Image& icon;
    Text& amount;
    Image& infoMark;
};

RewardSlot AddRewardSlot(Node& row) {
    Node& tile = Card(row, "Reward", Sized(120, 150));
    Button& button = MakeButton(tile);
    button.SetDisabledGrey(0);
    // A braced list is evaluated from left to right, so the icon is made first and the info mark
    // last, on top.
    return {button, Icon(tile, "Icon", "icon_gift", {0, 22, 96, 96}),
            PlainLabel(tile, "Amount", "", {0, 38, 108, 46, Anchor::Bottom}, kBody.Sized(34)).SetWrap(false),
            Icon(tile, "Info", "icon_info", {-12, -10, 40, 40, Anchor::TopRight})};
}

PackageRewardItem& AddPackageReward(Node& row) {
    const RewardSlot slot = AddRewardSlot(row);
    // The component goes on the tile's own node, the one that already carries the button.
    auto& cell = slot.button.GetNode().Add<PackageRewardItem>();
    cell._infoButton = slot.button;
    cell._infoImg = slot.infoMark;
    cell._rewardImg = slot.icon;
    cell._rewardAmount = slot.amount;
    return cell;
}

ShopCyclePackageContent& AddCycleCard(Node& column, std::string name, CyclePackageType type, Tone tone) {
    constexpr float kMiddle = -4, kSide = 326;
    Node& node = Card(column, std::move(name), Sized(kCycleCardSize.x, kCycleCardSize.y), tone);
    auto& card = node.Add<ShopCyclePackageContent>();
    Picture(node, "Glow", "kit_glow", {-336, 6, 270, 270});
    // ProductOf is dereferenced directly, so the product for this type must be found in the data
    // before the card is built.
    Icon(node, "Picture", ShopCyclePackageContent::ProductOf(type)->banner_bg, {-336, 8, 264, 238});
    card.m_pText_Title = PlainLabel(node, "Title", "", {kMiddle, 92, 390, 64}, kHeading.Sized(44));

    Node& slots = Row(node, "Rewards", {kMiddle, -30, 390, 150}, 8);
    // The loop just counts; i is not an index. The number of tiles is fixed now, from the data:
    // three take 3 * 120 + 2 * 8 = 376 of the row's 390, and a fourth would need 504.
    for (size_t i = ShopCyclePackageContent::RewardsOf(type).size(); i > 0; --i) {
        const RewardSlot slot = AddRewardSlot(slots);
        // The four lists grow together, so one index stands for the same tile in all of them.
        card.m_pButton_ItemList.emplace_back(slot.button);
        card.m_pItemImageList.emplace_back(slot.icon);
        card.m_pItemTextList.emplace_back(slot.amount);
        card.m_pItemInfoImageList.emplace_back(slot.infoMark);
    }

    card.m_pText_Timer = TimerTag(node, "Timer", {kSide + 4, 92, 228, 50});
    const StockParts stock = AddStock(node, {kSide, 28, 200, 48});
    card.m_pText_All = stock.caption;
    card.m_pText_Quantity = stock.count;
    card.m_pUI_Amount = node.Add<UI_State_Group>();
    // Takes over the UI_State_Color that AddStock has already put on the count, so this has to
    // come after AddStock.
    card.m_pUI_Amount->Drive<UI_State_Color>(stock.count.GetNode());

    card.m_pButton_GreenButton = TextButton(node, "Buy", "", {kSide, -58, 244, 104});
    card.m_pText_GreenButton = LabelOf(*card.m_pButton_GreenButton);
    // The button's look has a state of its own, separate from m_pUI_Amount, so the two can change
    // independently.
    card.m_pUI_PurchaseSprite = card.m_pButton_GreenButton->GetNode().Add<UI_State_Sprite>();
    card.m_pUI_PurchaseSprite->UI_Image = {{eStateList::Normal, Sprite::Named("kit_button_leaf")},
                                           {eStateList::Disable, Sprite::Named("kit_button_grey")}};
    return card;
}

}  // namespace

PackageItem& MakePackageCard(Node& card, const std::string& banner) {
    constexpr float kPictureX = -258, kOfferX = 184;
    // The size is set here, so callers can pass a bare node.
    auto& item = card.SetSize(kPackageCardSize).Add<PackageItem>();
    Picture(card, "Banner", banner, Fill());
    item._packageThumbnail = Icon(card, "Picture", "icon_gift", {kPictureX, -24, 390, 351});
    Twinkle(card, "Twinkle", {kPictureX, 0, 340, 300});
    item._title = PlainLabel(card, "Title", "", {kOfferX, 132, 500, 76}, kTitle.Sized(52)).SetWrap(false);

    Node& rewards = Row(card, "Rewards", {kOfferX, 8, 504, 150}, 8);
    for (int i = 0; i < kPackageRewardCells; ++i) item._rewardItems.emplace_back(AddPackageReward(rewards));

    item._purchaseButton = TextButton(card, "Buy", "", {kOfferX, -144, 360, 120});
    item._buttonText = LabelOf(*item._purchaseButton);
    Node& button = item._purchaseButton->GetNode();
    // Index_0 is the one state given a sprite here.
    item._buttonState = button.Add<UI_State_Group>().Sprites(button, {{eStateList::Index_0, "kit_button_leaf"}});
    item._tag = AddBadge(card, {150, -44, 270, 76, Anchor::TopLeft});
    // AddBadge answers the label; its parent is the badge, and hiding that removes picture and
    // text together.
    item._tagPanel = item._tag->GetNode().Parent();
    return item;
}

ShopPackagePanel& AddPackageCarousel(Node& list) {
    // The row is 24 lower than kCarouselSize and the carousel is raised by 12, half of that. A
    // carousel of full height thus keeps its bottom edge on the row's and stands out above it.
    Node& node = Group(list, "Packages", Sized(kCarouselSize.x, kCarouselSize.y - 24));
    auto& panel = node.Add<ShopPackagePanel>();
    ScrollRectSnap_H& snap = AddCarousel(node.AddChild("Carousel").SetAnchoredPosition({0, 12}));
    panel.m_pScrollSnap = snap;
    panel.m_pScrollView = snap.GetComponent<ScrollRect>();
    panel._content = panel.m_pScrollView->content;
    panel._packageItemPrefab = kPackageCardTemplate;

    panel._leftButton = RoundButton(node, "Previous", "icon_arrow_left", {42, -132, 96, 100, Anchor::Left});
    panel._rightButton = RoundButton(node, "Next", "icon_arrow_right", {-42, -132, 96, 100, Anchor::Right});
    // The snap gets the nodes of the same two buttons that the panel holds, so both work on one
    // pair of arrows.
    snap.PrevButton = panel._leftButton->GetNode();
    snap.NextButton = panel._rightButton->GetNode();
    snap.m_pScrollEventPass = node;

    panel._paginationRoot = Row(node, "Dots", {0, 20, 600, 36, Anchor::Bottom}, 12);
    // All dots are made in advance, in their unselected look. Eight take 8 * 36 + 7 * 12 = 372 of
    // the 600.
    for (int i = 0; i < kCarouselDots; ++i) {
        auto& dot = Icon(*panel._paginationRoot, "Dot", "shop_dot_off", Sized(36, 36)).GetNode().Add<UI_State_Sprite>();
        dot.UI_Image = {{eStateList::Normal, Sprite::Named("shop_dot_off")},
                        {eStateList::Select, Sprite::Named("shop_dot_on")}};
        panel._paginations.emplace_back(dot);
    }
    return panel;
}

StarterPackagePanel& AddStarterSection(Node& list) {
    // The body is as high as the card, so the section comes to 212 + 480 + 52 = 744.
    const SectionParts section = AddSection(
        list, "Starter",
        {"popup_starter_package_title", "shop_note_starter", "item_lucky_cat", Tone::Berry, kPackageCardSize.y});
    auto& panel = section.node.Add<StarterPackagePanel>();
    panel._timer = AddSectionTimer(section.node);
    panel._packageItem = MakePackageCard(section.body.AddChild("Pack"), "shop_banner_starter");
    return panel;
}

CyclePackagePanel& AddCycleSection(Node& list) {
    const SectionParts section =
        AddSection(list, "Cycles",
                   {"", "shop_note_cycle", "item_alarm_clock", Tone::Honey, 3 * kCycleCardSize.y + 2 * kCycleCardGap});
    auto& panel = section.node.Add<CyclePackagePanel>();
    Node& column = Column(section.body, "Cards", Fill(), kCycleCardGap);
    panel.m_pText_Title = section.title;
    panel.m_pScript_Daily = AddCycleCard(column, "Daily", CyclePackageType::Daily, Tone::Honey);
    panel.m_pScript_Weekly = AddCycleCard(column, "Weekly", CyclePackageType::Weekly, Tone::Leaf);
    panel.m_pScript_Monthly = AddCycleCard(column, "Monthly", CyclePackageType::Monthly, Tone::Plum);
    return panel;
}

}  // namespace game::shop_parts
