/*
 * Builds the node tree of the collection book and hands its nodes to the CollectionBookManage that
 * runs it. BuildCollectionBook adds the cover, the tabs, the page with a list per tab, the reward
 * bars and the front area, and this order also settles what lies over what. Blocks and cells are
 * left to two nested templates: the block's builder carries the cell template, and the cell's
 * builder takes its targets from the finished book.
 */
#include <array>

#include "game/shop/collection/CollectionBookItemManage.h"
#include "game/shop/collection/CollectionBookItemSetManage.h"
#include "game/shop/collection/CollectionBookManage.h"
#include "game/shop/templates/RewardTemplates.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/rewards/BottomPart.h"
#include "game/ui/rewards/TopPart.h"

namespace game {
namespace {

using namespace kit;
using enum eStateList;

// Tabs are 180 wide, so the pitch of 188 leaves 8 between them. A row of cells takes 5 * (150 +
// 24) - 24 = 846, which fits into the block's 910.
constexpr float kCellSize = 150, kCellGap = 24, kBlockWidth = 910, kTabPitch = 188;
constexpr int kColumns = 5;

struct TabLook {
    const char *name, *key, *icon;
    Tone tone;
};
// The order matters: a tab's place here is its state index and its place in the book's vectors of
// tabs, red dots, scroll views and fades.
constexpr std::array kTabs{
    TabLook{"Sources", "popup_collection_tab_sources", "item_fruit_basket", Tone::Leaf},
    TabLook{"Tools", "popup_collection_tab_tools", "item_blender", Tone::Sky},
    TabLook{"Dishes", "popup_collection_tab_dishes", "item_pancakes", Tone::Berry},
    TabLook{"Currency", "popup_collection_tab_currency", "item_coin_purse", Tone::Honey},
    TabLook{"Special", "popup_collection_tab_special", "item_wand", Tone::Plum},
};

void BuildCell(Node& root, const CollectionBookManage& book) {
    auto& cell = root.Add<CollectionBookItemManage>();
    // Half the gap beyond the right edge, 24 / 2 + 1 = 13, puts the link between this cell and the
    // next one.
    Node& link = Icon(root, "Link", "book_link", {kCellGap / 2 + 1, 0, 24, 32, Anchor::Right}).GetNode();
    Node& tile = Picture(root, "Tile", "book_tile_empty", Fill()).GetNode();
    cell.m_pObject_Button = MakeButton(tile).GetNode();
    cell.m_pObject_Effect = Shine(tile, "Glow", Sized(190, 190), kWhite);
    cell.m_pObject_ItemImage = Icon(tile, "Picture", "icon_gift", {0, 2, 120, 120}).GetNode();
    // The states come in pairs with the same tile: the even one shows the link and the odd one
    // leaves it out. Index_2, for example, is a gift tile with a link, and Index_3 the same tile
    // without.
    root.Add<UI_State_Group>()
        .ShowOnlyIn(link, {Index_0, Index_2, Index_4})
        .Sprites(tile, {{Index_0, "book_tile"},
                        {Index_1, "book_tile"},
                        {Index_2, "book_tile_gift"},
                        {Index_3, "book_tile_gift"},
                        {Index_4, "book_tile_empty"},
                        {Index_5, "book_tile_empty"}});

    // Both bars must already be set in the book when a cell is built, as their parts are read here
    // without a test.
    const TopPart& top = *book.m_pObject_TopUI->GetComponent<TopPart>();
    cell.m_pUI_Energy = top._energyEnd;
    cell.m_pUI_Gold = top._goldEnd;
    cell.m_pUI_Jewel = top._jewelEnd;
    cell._ingameIcon = book.m_pObject_BottomUI->GetComponent<BottomPart>()->_ingameIcon;
    cell.m_pFrontArea = book.m_pFrontArea;
}

void BuildBlock(Node& root, const Template& cellTemplate) {
    // The height starts at 0 and is left to the size fitter, which follows the title and the
    // items; the items grow with their rows in the same way.
    auto& block = root.SetSize({kBlockWidth, 0}).Add<CollectionBookItemSetManage>();
    root.Add<VerticalLayoutGroup>(16, Anchor::Top, Padding{.bottom = 16});
    root.Add<ContentSizeFitter>(Fit::Height);

    Node& title = Picture(root, "Title", "book_tape", Sized(kBlockWidth, 76)).GetNode();
    block.m_pObject_Title = title;
    block.m_pObject_Text_Title =
        PlainLabel(title, "Name", "", Fill(96, 6, 210, 8), kHeading.Sized(42).Aligned(Anchor::Left)).GetNode();
    block.m_pObject_Text_User_Amount =
        PlainLabel(title, "Found", "", {-150, 1, 80, 60, Anchor::Right}, kBody.Sized(42).Aligned(Anchor::Right))
            .GetNode();
    block.m_pObject_Text_Amount =
        PlainLabel(title, "Total", "", {-70, -1, 80, 60, Anchor::Right}, kBody.Sized(34).Aligned(Anchor::Left))
            .GetNode();
    Node& paw = Picture(title, "Paw", "kit_paw", {56, 0, 48, 48, Anchor::Left}, kCream).GetNode();
    Node& medal = Icon(title, "Medal", "book_medal", {52, -6, 92, 92, Anchor::Left}).GetNode();
    // Paw, medal and tint hang on one state, so they cannot disagree about whether the block is
    // complete.
    title.Add<UI_State_Group>()
        .ShowOnlyIn(paw, {Normal})
        .ShowOnlyIn(medal, {Complete})
        .Colors(title, {{Normal, Color::Hex(0xF8C4BE)}, {Complete, Color::Hex(0xFBD36B)}});

    Node& items = Group(root, "Items", Sized(kColumns * (kCellSize + kCellGap) - kCellGap, 0));
    items.Add<GridLayoutGroup>(Vec2(kCellSize), Vec2(kCellGap, 18), kColumns, Anchor::TopLeft);
    items.Add<ContentSizeFitter>(Fit::Height);
    block.m_pObject_Items = items;
    // The block keeps the template, not cells, so it can make as many as its contents need.
    block.m_pObject_Collection_Item = cellTemplate;
}

/// The tabs stick out from behind the page, and the selected one rises.
void AddTabs(CollectionBookManage& book, Node& cover) {
    constexpr float kRestY = -396, kRaisedY = -372;
    Node& bar = Group(cover, "Tabs");
    book.m_pObject_Category = bar;
    auto& looks = bar.Add<UI_State_Group>();
    for (int i = 0; const TabLook& look : kTabs) {
        // The middle tab stands at 26 and the others at steps of 188 from it: -350, -162, 26, 214
        // and 402.
        const float x = 26 + kTabPitch * static_cast<float>(i - 2);
        Node& tab = Card(bar, look.name, {x, kRestY, 180, 220, Anchor::Top});
        MakeButton(tab);
        Node& face = Picture(tab, "Selected", TonedSprite("kit_card", look.tone), Fill()).GetNode();
        Icon(tab, "Icon", look.icon, {0, -62, 104, 104, Anchor::Top});
        Label(tab, "Label", look.key, {0, -132, 160, 44, Anchor::Top}, kBody.Sized(32));
        // Gives this tab's position for one selected index. For the tab with i = 1, place(1) is
        // (-162, -372) and the other four are (-162, -396), so it rises by 24 when selected. It
        // reads i and x by reference and has to be called before i moves on.
        const auto place = [&](int selected) {
            return std::pair{IndexState(selected), Vec2(x, selected == i ? kRaisedY : kRestY)};
        };
        // There is one position for each entry of kTabs; a sixth tab would also need place(5).
        looks.ShowOnlyIn(face, {IndexState(i)}).Positions(tab, {place(0), place(1), place(2), place(3), place(4)});
        book.m_pObject_CategoryList.emplace_back(tab);
        book.m_pRedDotList.emplace_back(RedDot(tab));
        ++i;
    }
}

void AddList(CollectionBookManage& book, Node& page, const char* name) {
    ScrollRect& list = ScrollList(page, name, Fill(76, 24, 24, 50), 20);
    list.movement = ScrollRect::Movement::Clamped;
    Node& node = list.GetNode();
    node.Add<ScrollViewEvents>().m_pCollectionBookManage = book;
    book.m_pTabScrollView.emplace_back(node);
    // The fades belong to the list's own node and not to its content, so they stay at the edges
    // while the content scrolls. The bottom one is the same picture turned by 180 degrees.
    const auto addFade = [&](const char* fadeName, Box box) -> Node& {
        return Picture(node, fadeName, "book_fade", box).GetNode();
    };
    book.m_pObject_TopBlurList.emplace_back(addFade("TopFade", {0, -19, node.Size().x, 40, Anchor::Top}));
    book.m_pObject_BottomBlurList.emplace_back(
        addFade("BottomFade", {0, 29, node.Size().x, 60, Anchor::Bottom}).SetLocalRotation(180));
}

}  // namespace

void BuildCollectionBook(Node& root) {
    MakePopupCanvas(root);
    auto& book = root.Add<CollectionBookManage>();
    Image& backdrop = Picture(root, "Cover", "book_cover", Sized(kScreenWidth, kScreenHeight));
    // The cover takes the touches, so they do not reach what lies behind the book.
    backdrop.SetRaycastTarget(true);
    Node& cover = FadeIn(backdrop.GetNode());
    Icon(cover, "Reader", "book_cat", {150, -160, 240, 240, Anchor::TopLeft});
    Ribbon(cover, "Title", "popup_collection_title", {40, -176, 620, 140, Anchor::Top}, Tone::Leaf);
    book.m_pObject_Quit = CloseButton(cover, {-76, -184, 104, 108, Anchor::TopRight}).GetNode();
    AddTabs(book, cover);

    Image& page = Picture(cover, "Page", "book_page", {0, 750, 1040, 1440, Anchor::Bottom});
    // The page stops touches too, since the lower parts of the tabs are behind it.
    page.SetRaycastTarget(true);
    for (const TabLook& tab : kTabs) AddList(book, page.GetNode(), tab.name);

    // The bars and the front area hang on the root, outside the cover, and so take no part in its
    // fade.
    book.m_pObject_TopUI = RewardTopBar(root).GetNode();
    book.m_pObject_BottomUI = RewardBottomBar(root, 0).GetNode();
    book.m_pFrontArea = Group(root, "Front");
    // The builder is given a reference to the book because it needs the bars each time a cell is
    // made, long after this function has returned.
    const Template cell("Item", [owner = Ref<CollectionBookManage>(book)](Node& node) { BuildCell(node, *owner); });
    book.m_pObject_Collection_ItemSet = Template("ItemSet", [cell](Node& node) { BuildBlock(node, cell); });
}

}  // namespace game
