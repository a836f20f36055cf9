/*
 * Checks the item description popup and the widgets that lead to items: the popup's stack of
 * visited items, its merge chain, the notice for a newly gained tool or generator, reward icons
 * and info buttons. Opening an item from inside the popup puts it on top of the previous one, and
 * closing returns to the one below. The whole stack counts as one popup for the back button, so
 * the tests watch that count along with the title. The fixture puts a finished dish in cell 10.
 */
#include "engine/assets/Assets.h"
#include "game/board_panels/ItemIconManage.h"
#include "game/board_panels/ItemObject_Description_PopupManage.h"
#include "game/board_panels/ItemObject_InfoButton_Manage.h"
#include "game/board_panels/ItemObject_Popup_Over_Manage.h"
#include "game/board_panels/templates/ItemIcon.h"
#include "game/ui/BackButtonManager.h"
#include "game/ui/kit/Kit.h"
#include "tests/game/board_panels/PanelsPlayTest.h"

namespace game {
namespace {

class ItemInfoTest : public PanelsPlayTest {
protected:
    void SetUp() override { Start({{10, kCooler}}); }

    void Open(int item) {
        Popups().OpenItemDescriptionPopup(item);
        Settle();
    }
    void Close() { Tap("ItemObject_Description_Popup/CloseButton"); }
    // Needs an open popup, since the result is dereferenced; call it after Open() and before the
    // last Close().
    static ItemObject_Description_PopupManage& Top() { return *Popups().GetOpenedItemDescriptionPopup(); }
    static std::string Title() { return Top().m_pItemDescriptionTitle_Text->GetText(); }
    static std::string NameOf(int item) { return Metadata::IngameItem.GetInfo(item)->Name(); }
    static bool IsCameraBlocked() { return DataStack_InGame::Current()->BlockCameraMove; }
};

TEST_F(ItemInfoTest, FollowsADishToItsSourcesAndBack) {
    TapCell(10);
    // The second round finds popups that have been open before.
    for (int round = 0; round < 2; ++round) {
        Tap("ItemPanel/InfoLeft");
        EXPECT_EQ(TextOf("Dish/Time"), "00 : 50");
        Tap("List/Picture");
        EXPECT_EQ(Title(), NameOf(kIce));
        Tap("Sources/Picture");
        EXPECT_EQ(Title(), NameOf(110006));
        // Three descriptions are stacked here, cooler, ice and the ice's source, yet the back
        // button sees one popup.
        EXPECT_EQ(BackButtonManager::Instance()->PopupCount(), 1);

        for (const int below : {kIce, kCooler}) {
            Close();
            EXPECT_EQ(Title(), NameOf(below));
            // The camera stays blocked until the last description has closed, not just the top
            // one.
            EXPECT_TRUE(IsCameraBlocked());
        }
        Close();
        EXPECT_FALSE(IsCameraBlocked());
        EXPECT_EQ(BackButtonManager::Instance()->PopupCount(), 0);
    }
}

TEST_F(ItemInfoTest, AFullStackDropsItsOldest) {
    const int depth = GameDefine::item_info_popup_max_stack;
    // Opens one more than the stack holds. Item 0 is the one dropped, so closing runs from the
    // newest down to item 1 and then finds nothing.
    for (int i = 0; i <= depth; ++i) Open(kBlueberry + i);
    for (int i = depth; i > 0; --i) {
        EXPECT_EQ(Title(), NameOf(kBlueberry + i));
        Close();
    }
    EXPECT_FALSE(Popups().GetOpenedItemDescriptionPopup());
    EXPECT_EQ(BackButtonManager::Instance()->PopupCount(), 0);
}

TEST_F(ItemInfoTest, ReopensWhileClosingButNotForAnUnknownItem) {
    // An index without metadata must leave the stack empty rather than open a blank window.
    Open(999);
    EXPECT_FALSE(Popups().GetOpenedItemDescriptionPopup());
    Open(kBanana);
    // Closed without settling, so the next opening comes while this one is still on its way out.
    // The end of that closing must not hide the new popup or lower its count.
    Top().Close();
    Open(kIce);
    EXPECT_TRUE(Top().GetNode().ActiveInHierarchy());
    EXPECT_EQ(BackButtonManager::Instance()->PopupCount(), 1);
}

TEST_F(ItemInfoTest, TheChainHidesWhatWasNeverFound) {
    for (const int item : {kApple, kBanana}) Wallet().GainedItemCollections.Remove(item);
    Open(kBanana);
    const auto cells = Top()._itemObjects;
    // Cells follow the chain from its first item: strawberry is 1, apple 2 and banana 3. The
    // banana is just as unfound, but it is the item being shown, so it is marked as selected.
    EXPECT_TRUE(cells.at(2)->m_pObject_Question->ActiveSelf());
    EXPECT_TRUE(cells.at(3)->m_pObject_Select->ActiveSelf());

    // A question mark does not react, so the title stays.
    Play().Tap(cells.at(2)->GetNode());
    EXPECT_EQ(Title(), NameOf(kBanana));
    Play().Tap(cells.at(1)->GetNode());
    EXPECT_EQ(Title(), NameOf(kStrawberry));
    // Moving along the chain replaces the shown item and does not stack, so a single close is
    // enough.
    Close();
    EXPECT_FALSE(Popups().GetOpenedItemDescriptionPopup());
}

TEST_F(ItemInfoTest, EveryItemFitsTheScreen) {
    Open(kBanana);
    for (const auto& [index, item] : Metadata::IngameItem.infos) {
        // Reuses one open window for the whole item table, so a layout left over from the item
        // before would show up too.
        Top().UpdateItemInfo(index);
        const Rect window = Top().m_pAll->WorldRect();
        EXPECT_GT(window.y, 0) << index;
        EXPECT_LT(window.Max().y, kScreenHeight - 60) << index;
    }
    EXPECT_THAT(Assets::MissingSprites(), testing::IsEmpty());
    EXPECT_THAT(Localization::MissingKeys(), testing::IsEmpty());
}

TEST_F(ItemInfoTest, ANewToolOrGeneratorShowsJustItsOwnProducts) {
    const auto present = [&](int item) {
        // Forgetting the item first makes the gain count as a new one, which is what brings up the
        // notice.
        Wallet().GainedItemCollections.Remove(item);
        Player().UserData->AddGainedItem(item);
        Settle();
        EXPECT_TRUE(Play().Shows(NameOf(item)));
        // Counted before the confirmation closes the popup.
        const size_t shown = Play().Find("Products")->GetComponentsInChildren<ItemIconManage>().size();
        Tap("RechargeCookerLevelup_Popup/Confirm");
        return shown;
    };
    EXPECT_EQ(present(kBlender), 7u);
    EXPECT_EQ(present(kBasket), 2u);
    EXPECT_EQ(BackButtonManager::Instance()->PopupCount(), 0);
}

TEST_F(ItemInfoTest, AnIconShowsARewardAndGoesAfterItsFlight) {
    const Ref<ItemIconManage> icon = AddItemIcon(Panel().GetNode(), "Reward", {0, 0, 140, 140});
    icon->Init(RewardType::Jewel, 0, 7);
    // An amount of -1 leaves the label's text alone, so the +7 from the call before remains.
    icon->Init(RewardType::Energy, 0, -1);
    EXPECT_EQ(TextOf("ItemPanel/Reward"), "+7");
    icon->Init(RewardType::Item, kBanana, 2);
    EXPECT_EQ(TextOf("ItemPanel/Reward"), "x2");

    int landings = 0;
    icon->SetBazierDestination({100, 100, 0}, {900, 1500, 0}, [&] { ++landings; });
    Play().Wait(1.2);
    EXPECT_EQ(landings, 1);
    // The icon removes itself after landing, which empties this reference.
    EXPECT_FALSE(icon);
}

TEST_F(ItemInfoTest, AnInfoButtonOpensOnlyItems) {
    Node& node = kit::BlankButton(Panel().GetNode(), "Prize", {0, 0, 140, 140}).GetNode();
    auto& button = node.Add<ItemObject_InfoButton_Manage>();
    button.m_pItemImage = kit::Icon(node, "Image", "", kit::Fill());
    button.m_pInfoButton = kit::Group(node, "Mark");
    button.m_pText_Count = kit::PlainLabel(node, "Count", "", kit::Fill());

    // The second call must wipe the item set by the first, or a tap on the energy prize would open
    // the banana.
    button.Init(RewardType::Item, kBanana, 2);
    button.Init(RewardType::Energy, 0, 30);
    Tap("ItemPanel/Prize");
    EXPECT_EQ(TextOf("ItemPanel/Prize"), "+30");
    EXPECT_FALSE(Popups().GetOpenedItemDescriptionPopup());

    button.Init(RewardType::Item, kBanana, 2);
    Tap("ItemPanel/Prize");
    EXPECT_TRUE(Play().Shows(NameOf(kBanana)));
}

}  // namespace
}  // namespace game
