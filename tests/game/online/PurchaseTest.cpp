#include <nlohmann/json.hpp>

#include "engine/ui/controls/Button.h"
#include "game/core/EventDelegateManager.h"
#include "game/data/Metadata.h"
#include "game/online/IAPManager.h"
#include "tests/game/online/OnlineTest.h"

namespace game {
namespace {

using namespace testing;

constexpr const char* kJewelProduct = "qb2_jewel_1";
constexpr const char* kUploadEndpoint = "user/update_save_data";

class PurchaseTest : public OnlineTest {
protected:
    static int JewelsOf(const std::string& productId) {
        return Metadata::ShopIAP.GetInfo_byProductID(productId)->reward_jewel;
    }
    static size_t Pending() { return Services().Purchases().PendingPurchases().size(); }

    void Start(const std::string& productId) {
        IAPManager::Instance()->Purchase(
            productId, [this] { heard.push_back("success"); }, [this] { heard.push_back("failure"); });
    }
    void Buy(const std::string& productId) {
        Start(productId);
        Play().Tap("StoreSheet/Accept");
        Play().Wait(0.5);
        EXPECT_FALSE(Play().Find("Loading_popup"));
    }
    /// Accepts the payment on the open sheet and kills the game at that instant: it starts again on the data folder as
    /// it was then.
    void PayAndKill() {
        Play().Find("StoreSheet/Accept")->GetComponent<Button>()->onClick.Raise();
        const std::filesystem::path killed = folder_.Path() / "killed";
        std::filesystem::copy(options_.dataFolder, killed);
        Play().KillAndRestart({}, [&] {
            std::filesystem::remove_all(options_.dataFolder);
            std::filesystem::rename(killed, options_.dataFolder);
        });
    }

    std::vector<std::string> heard;
};

TEST_F(PurchaseTest, EveryProductPaysItsRowAndIsRecorded) {
    EnterGameAsRegular(Play(), [] { Player().Shop->ShopDataInit(); });
    for (const auto& [id, row] : Metadata::ShopIAP.GetAllInfo()) {
        SCOPED_TRACE(row.product_id);
        const int64_t jewels = Jewels();
        const size_t rewards = Player().RewardList->rewardListDataItem->RewardItems.size();
        const auto records = [] {
            return Player().GetSaveData(ServerSaveType::Shop) +
                   std::to_string(Player().UserData->userDataItem->PurchasedLevelPassGroupID.size());
        };
        const std::string before = records();
        EXPECT_EQ(IAPManager::Instance()->GetPrice(row.product_id), "$" + row.price);

        Buy(row.product_id);
        EXPECT_EQ(Jewels(), jewels + row.reward_jewel);
        EXPECT_GE(Player().RewardList->rewardListDataItem->RewardItems.size(), rewards + row.reward_item_fixed.size());
        EXPECT_EQ(records() != before, row.category != IAPCategory::Jewel);
    }
    Buy("qb2_video_bonus");
    EXPECT_THAT(heard, AllOf(SizeIs(Metadata::ShopIAP.GetAllInfo().size() + 1), Each("success")));
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(PurchaseTest, APurchaseThatCannotStartIsCancelledOrIsUnknownFailsOnce) {
    EnterGameAsRegular(Play());
    const int64_t jewels = Jewels();
    Start("no_such_product");
    EXPECT_FALSE(Play().Find("Loading_popup"));

    Start(kJewelProduct);
    EXPECT_TRUE(Tells("sheet_store_note"));
    Play().Tap("StoreSheet/Cancel");
    EXPECT_TRUE(Tells("fail to purchase IAP\nUserCancelled"));
    EXPECT_TRUE(Play().Shows("IAP failed"));
    EXPECT_THAT(Log::TakeErrors(), ElementsAre("IAPManager: OnPurchaseFailed"));
    TapKey("button_confirm");

    Buy("server_purchase_test");
    EXPECT_TRUE(Play().Shows("purchase failed."));
    EXPECT_EQ(Pending(), 1u);
    EXPECT_THAT(heard, ElementsAre("failure", "failure", "failure"));
    EXPECT_EQ(Jewels(), jewels);
}

TEST_F(PurchaseTest, AnErrorInARedrawCostsNoGoods) {
    EnterGameAsRegular(Play());
    const int64_t jewels = Jewels();
    const Object listener;
    EventDelegateManager::Instance()->OnRefrechCurrencyEvent.Add(&listener,
                                                                 [] { throw std::runtime_error("broken view"); });
    Buy(kJewelProduct);
    EXPECT_EQ(Jewels(), jewels + JewelsOf(kJewelProduct));
    EXPECT_THAT(heard, ElementsAre("success"));
    EXPECT_THAT(Log::TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("broken view"))));
}

TEST_F(PurchaseTest, OnAFullDiskThePlayerIsToldAndThePurchaseWaitsForTheSave) {
    EnterGameAsRegular(Play());
    Services().Store().SetDiskFull(true);
    Buy(kJewelProduct);
    EXPECT_TRUE(Tells("popup_save_failed_title"));
    EXPECT_EQ(Pending(), 1u);

    Services().Store().SetDiskFull(false);
    Play().Wait(2);
    EXPECT_EQ(Pending(), 0u);
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("cannot save")));
}

// The record of a purchase is what delivers it after a kill: a purchase whose record cannot land is not taken.
TEST_F(PurchaseTest, APurchaseWhoseRecordCannotLandFailsAndNothingIsTaken) {
    EnterGameAsRegular(Play());
    const int64_t jewels = Jewels();
    Services().Records().SetDiskFull(true);
    Buy(kJewelProduct);
    EXPECT_TRUE(Tells("popup_save_failed_title"));
    EXPECT_TRUE(Play().Shows("fail to purchase IAP\nPurchasingUnavailable"));
    EXPECT_THAT(heard, ElementsAre("failure"));
    EXPECT_EQ(Jewels(), jewels);
    EXPECT_EQ(Pending(), 0u);
    EXPECT_THAT(Log::TakeErrors(), UnorderedElementsAre(HasSubstr("cannot save"), "IAPManager: OnPurchaseFailed"));

    // While the store still backs off from that failure, the next record goes to the disk before the payment is taken.
    Services().Records().SetDiskFull(false);
    Start(kJewelProduct);
    Play().RunFrames(1);
    PayAndKill();
    EnterGame(Play());
    Play().Wait(0.5);
    EXPECT_EQ(Jewels(), jewels + JewelsOf(kJewelProduct));
    EXPECT_EQ(Pending(), 0u);
}

// A kill leaves the payment pending, and a services store that refuses writes keeps it so after the delivery. The
// log-out that follows wipes the player's store, but not the mark that the goods have been given.
TEST_F(PurchaseTest, ALogOutWhileAPurchaseIsStillPendingNeverPaysTwice) {
    EnterGameAsRegular(Play());
    const int64_t expected = Jewels() + JewelsOf(kJewelProduct);
    Start(kJewelProduct);
    Play().RunFrames(1);
    PayAndKill();
    Services().Records().SetDiskFull(true);
    EnterGame(Play());
    Play().Wait(0.5);
    EXPECT_EQ(Jewels(), expected);
    EXPECT_TRUE(Tells("popup_save_failed_title"));
    TapKey("button_confirm");

    Play().Tap("Hud/Settings");
    Play().Tap("Setting_Popup/LogOut");
    Play().Wait(1);
    TapKey("popup_account_logout_confirm");
    ASSERT_TRUE(Quits());
    Play().Restart();
    EnterGame(Play());
    Play().Wait(0.5);
    EXPECT_EQ(Jewels(), expected);
    EXPECT_EQ(Pending(), 0u);
    EXPECT_THAT(Log::TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("cannot save"))));
}

// The account's copy lives apart from the device, where a failed commit and a kill cannot take it back.
TEST_F(PurchaseTest, FailedCommitsAndAKillNeverPayTwiceWithABackendOfItsOwn) {
    FakeBackend backend;
    options_.backendUrl = backend.Url();
    EnterGameAsRegular(Play());
    const int64_t expected = Jewels() + JewelsOf(kJewelProduct);
    const size_t uploadsBefore = backend.RequestsTo(kUploadEndpoint).size();
    Services().Store().SetDiskFull(true);
    Buy(kJewelProduct);
    Play().Wait(2);
    Log::TakeErrors();

    // The account hands back the newest copy of each part that it was sent since the last good commit.
    nlohmann::json newest = nlohmann::json::object();
    const std::vector<std::string> uploads = backend.RequestsTo(kUploadEndpoint);
    for (size_t upload = uploadsBefore; upload < uploads.size(); ++upload) {
        const std::string& request = uploads[upload];
        const auto body = nlohmann::json::parse(request.substr(request.find("\r\n\r\n") + 4));
        for (const auto& part : body.at("datas")) newest[part.at("key").get<std::string>()] = part;
    }
    nlohmann::json answer = {{"datas", nlohmann::json::array()}};
    for (const auto& [key, part] : newest.items()) answer["datas"].push_back(part);
    backend.Answer("user/sync_save_data", ScriptedServer::Answer(200, answer.dump()));

    Play().KillAndRestart();
    EnterGame(Play());
    Play().Wait(0.5);
    EXPECT_EQ(Jewels(), expected);
    EXPECT_EQ(Pending(), 0u);
}

// A kill leaves the data folder as it is at that instant, so each copy of the folder stands for one.
TEST_F(PurchaseTest, AKillAtAnyMomentGivesTheGoodsExactlyOnce) {
    constexpr int kFramesToSettle = 4;
    std::vector<std::filesystem::path> kills;
    const auto kill = [&] {
        kills.push_back(folder_.Path() / std::to_string(kills.size()));
        std::filesystem::copy(options_.dataFolder, kills.back());
    };
    int64_t expected = 0;
    {
        Driver play(options_);
        EnterGameAsRegular(play);
        expected = Jewels() + JewelsOf(kJewelProduct);
        Start(kJewelProduct);
        play.Wait(1);
        play.Find("StoreSheet/Accept")->GetComponent<Button>()->onClick.Raise();
        Services().EndFrame();
        for (int frame = 0; frame < kFramesToSettle; ++frame) {
            kill();
            // Between the commit of the player's save and that of the store's own records.
            Services().Store().AfterCommit(kill);
            play.RunFrames(1);
        }
    }
    for (const auto& folder : kills) {
        Driver play({.dataFolder = folder});
        for (int start = 0; start < 2; ++start) {
            EnterGame(play);
            play.Wait(0.5);
            EXPECT_EQ(Jewels(), expected) << folder;
            EXPECT_EQ(Pending(), 0u) << folder;
            play.KillAndRestart();
        }
    }
}

}  // namespace
}  // namespace game
