/*
 * Plays the collection book through its screen: gifts are laid out in the saved data, tiles and
 * tabs are tapped, and the wallet and red dots are checked. EnterBook prepares the player,
 * replaces the collection and opens the book; SetReward may follow, since the reward is read when
 * the tile is tapped. The waits after a tap are part of each test: a short one stops while the
 * reward icon is still flying, a long one lets it land.
 */
#include "tests/game/shop/ShopPlayTest.h"

namespace game {
namespace {

constexpr int kBerry = 101001, kStrawberry = 101002, kCoin = 1;

class CollectionBookTest : public ShopPlayTest {
protected:
    /// The book opens with gifts for these items and for no others.
    void EnterBook(const std::vector<int>& gifts) {
        Enter([] {
            // The book's button needs this quest wave, and marking today's coupon as taken keeps
            // the daily reward from opening over the book.
            Player().Quest->GetQuestDataItem()->CurrentQuestWave = GameDefine::open_questwave_collection;
            Player().DailyReward->SaveTodayCouponRewarded();
        });
        // A key in this map means the item was found, and false means its gift is unclaimed.
        // Clearing first removes whatever the player starts with.
        User().userDataItem->GainedItemCollections = {};
        for (const int item : gifts) User().userDataItem->GainedItemCollections.Set(item, false);
        OpenBook();
    }
    void OpenBook() { TapAndWait("Hud/Collection", 1); }
    void CloseBook() { TapAndWait("Collectionbook/CloseButton"); }
    void TapItem(int item, double seconds) { TapAndWait(fmt::format("Item{}/Tile", item), seconds); }
    // The page node carries the name of the open tab, so finding it tells which tab is shown.
    bool IsOnTab(const std::string& tab) { return static_cast<bool>(Play().Find("Page/" + tab)); }

    // Overwrites the shared table row with one-element lists, so the item pays exactly this reward
    // and no other.
    static void SetReward(int item, RewardType type, int amount) {
        IngameItemInfo::Info& row = Metadata::IngameItem.infos.At(item);
        row.collection_reward_type = {type};
        row.collection_reward_amount = {amount};
    }
};

TEST_F(CollectionBookTest, AGiftPaysOnceAndThenShowsItsItem) {
    EnterBook({kBerry});
    SetReward(kBerry, RewardType::Jewel, 3);
    TapItem(kStrawberry, 0.5);
    EXPECT_FALSE(Play().Find("ItemObject_Description_Popup")) << "it has not been found";

    TapItem(kBerry, 0.1);
    // A second tap during the flight must not pay again; the final balance of 3 extra jewels
    // proves it.
    Play().Tap(*Play().Find("Item101001/Tile"));
    TapAndWait("Tabs/Tools", 0.1);
    EXPECT_TRUE(IsOnTab("Sources")) << "the reward is still flying";
    EXPECT_TRUE(Play().Find("Tabs/Sources/RedDot"));
    Play().Wait(1.5);
    EXPECT_FALSE(Play().Find("Tabs/Sources/RedDot"));
    TapItem(kBerry, 0.5);
    EXPECT_TRUE(Play().Find("ItemObject_Description_Popup"));

    // Reloads without letting time pass, so the checks below read what was saved.
    ComeBackAfter({});
    EXPECT_EQ(User().Jewel(), kStartingJewels + 3);
    EXPECT_TRUE(User().IsItemCollectionRewarded(kBerry));
}

TEST_F(CollectionBookTest, LeadsFromGiftToGift) {
    constexpr int kCoffee = 121001;
    EnterBook({kBerry, kCoffee, kCoin});
    TapItem(kBerry, 2);
    TapItem(kCoffee, 2);
    // Two gifts are taken and the coin's is left, so reopening must choose the tab that holds it.
    CloseBook();
    OpenBook();
    EXPECT_TRUE(IsOnTab("Currency"));
    TapItem(kCoin, 2);
    CloseBook();
    EXPECT_FALSE(User().IsCollectionRedDotTrue());
    EXPECT_FALSE(Play().Find("Hud/Collection/RedDot"));
}

TEST_F(CollectionBookTest, ADragEndsTheLeading) {
    EnterBook({kBerry, 121001});
    const Node& list = *Play().Find("Page/Sources/Viewport/Content");
    Play().Drag(Vec2(540, 900), Vec2(540, 800));
    Play().Wait(2);
    // Read after the list has come to rest. Taking the gift would otherwise move the list on to
    // the next one, but a drag by the player turns that off.
    const float scrolled = list.AnchoredPosition().y;
    TapItem(kBerry, 2);
    EXPECT_NEAR(list.AnchoredPosition().y, scrolled, 1);
}

TEST_F(CollectionBookTest, ARewardWithNothingToFlyLeavesTheTabsFree) {
    EnterBook({kBerry});
    SetReward(kBerry, RewardType::Star, 1);
    // A star sends no icon flying, so the tabs must answer after 0.1 seconds, when a jewel gift
    // would still hold them.
    TapItem(kBerry, 0.1);
    TapAndWait("Tabs/Tools");
    EXPECT_TRUE(IsOnTab("Tools"));
}

TEST_F(CollectionBookTest, ClosingInMidFlightLeavesTheCellAlive) {
    EnterBook({kBerry, kStrawberry});
    SetReward(kBerry, RewardType::Time_Skip_Cooking, 5);
    const auto boosts = User().CookBoost();
    TapItem(kBerry, 0.2);
    // Closes the book while the icon is in the air. The reward must still be paid, the camera
    // released and no icon left over, and the next tap has to show the item instead of paying
    // again.
    CloseBook();
    EXPECT_FALSE(DataStack_InGame::Current()->BlockCameraMove);
    OpenBook();
    EXPECT_FALSE(Play().Find("FlyingIcon"));
    TapItem(kBerry, 0.5);
    EXPECT_TRUE(Play().Find("ItemObject_Description_Popup"));
    EXPECT_EQ(User().CookBoost(), boosts + 5);
}

}  // namespace
}  // namespace game
