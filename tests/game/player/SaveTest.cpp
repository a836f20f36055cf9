/*
 * Covers the save data from start to restore: the first state, the exact texts, local saving,
 * upload, sync with the backend, and the handling of damaged or impossible data. Most tests take
 * the text of each part, disturb the store or the backend answer, start the player again and
 * compare the texts. RestartToTitle stops before the sync, which lets a test look at loaded data
 * or give its own answer. Logged errors must be taken by the test that causes them, or the fixture
 * fails it.
 */
#include <nlohmann/json.hpp>
#include "game/player/save/SaveCodec.h"
#include "game/player/save/SaveFormatError.h"
#include "tests/game/player/PlayerFixture.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;
using Texts = std::map<ServerSaveType, std::string>;

class SaveTest : public PlayerFixture {
protected:
    // Gives the key of a part in the device store, such as UserData_Board; the user part has no
    // suffix. Uploads and syncs use the bare enum name instead.
    static std::string KeyOf(ServerSaveType type) {
        return type == ServerSaveType::User ? "UserData" : "UserData_" + EnumName(type);
    }
    static int Version(ServerSaveType type) { return Player().DataVersion->GetDateVersion(type); }

    // Collects the current text of every part that is synced. Comparing two such maps shows a
    // change in any of them.
    static Texts AllTexts() {
        Texts texts;
        for (const ServerSaveType type : Player().ServerSaveTypeAllList) texts[type] = Player().GetSaveData(type);
        return texts;
    }

    // Builds a real upload body and reads it back as sync entries, so a test can return to the
    // player exactly what it sent.
    static std::vector<SaveDataModel> Upload() {
        const Json body = Json::parse(Player().ServerDataManager->BuildUploadBody(Player().ServerSaveTypeAllList));
        std::vector<SaveDataModel> datas;
        for (const Json& entry : body.at("datas"))
            datas.push_back({entry.at("key"), entry.at("value"), entry.at("version")});
        return datas;
    }

    /// Leaves every part different from a new player's.
    void PlayEverything() {
        ClearBoard();
        Place(0, kBlender);
        Place(1, kStrawberry);
        Player().Cooker->AddCookerData(0, 1);
        // Cooking refers to the blender by its UID and not by its slot, so the link between two
        // parts of the save is tested too.
        Player().Cooker->StartCook_byKey(Slot(0).UID);
        Place(2, kHamper);
        Board().MoveItemToInventory_byKey(2, false);
        Place(3, kBeehive);
        Place(4, kChest);
        ShowOrders(GameDefine::open_questwave_dailyquest, {4, 5}, {6});
        Player().ShopDataInit();
        Player().Shop->GetPackageRemain();
        // Quotes, a backslash, a line break and Korean letters show whether the text is escaped
        // and read back unchanged.
        Player().Shop->OnPurchaseSuccessPackage("quote \" slash \\ line \n 고양이");
        Player().DailyQuest->ResetAll();
        Player().DailyReward->SaveTodayCouponRewarded();
        Player().OutGameQuest->CompleteOutGameQuest();
        Player().RewardList->AddRewardItem(kChest);
        User().UseEnergy();
        User().CompleteTutorial(TutorialType::Cooker2);
        // Restarts read the store, so the state built here has to be written there first.
        Player().SaveAllLocalData();
    }
};

TEST_F(SaveTest, FirstStartMakesTheStartingState) {
    EXPECT_EQ(Store().GetString("FirstSession"), "true");
    EXPECT_EQ(User().Jewel(), GameDefine::start_jewel);
    EXPECT_EQ(User().Energy(), GameDefine::start_energy);
    EXPECT_TRUE(User().IsGainedItem(100001));
    EXPECT_THAT(Player().Quest->GetAllRemainQuestIndex(), ElementsAre(1));
    EXPECT_EQ(Player().RewardList->GetCurrentItemCount(), std::ssize(GameDefine::item_board_reward_stack_init_items));
    EXPECT_EQ(Player().Inventory->GetOpenInventorySlotCount(),
              std::ssize(Metadata::Inventory.GetInitInventorySlotIndexList()));
    for (int index = 0; index < BoardDataItem::kSlotCount; ++index) {
        const int item = GameDefine::mainboard_init_items.at(index);
        // The table marks an empty slot with 0, while the board data marks it with -1.
        EXPECT_EQ(Slot(index).ItemIndex, item == 0 ? -1 : item);
        EXPECT_EQ(Slot(index).IsBox, GameDefine::mainboard_init_boxes.at(index) != 0);
    }
    for (const ServerSaveType type : Player().ServerSaveTypeAllList) {
        EXPECT_EQ(Version(type), 1);
        EXPECT_TRUE(Store().HasKey(KeyOf(type))) << KeyOf(type);
    }
    // The second start must load the board and not build it again, and it no longer counts as the
    // first session.
    const Texts fresh = AllTexts();
    Restart();
    EXPECT_EQ(Store().GetString("FirstSession"), "false");
    EXPECT_EQ(Player().GetSaveData(ServerSaveType::Board), fresh.at(ServerSaveType::Board));
}

// Pins member names, member order and default values. Saves already on devices and at the backend
// have this form, so a renamed member would no longer be found in them.
TEST_F(SaveTest, TextsKeepTheirFormat) {
    ClearBoard();
    EXPECT_THAT(
        Board().GetDataString(),
        testing::StartsWith(
            R"({"SlotData":{"0":{"UID":"","SlotIndex":-1,"ItemIndex":-1,"RechargeRemainCount":0,"LastRechargeTimeTicks":0,)"
            R"("RechargeCooltimeTicks":-1,"ExtraRechargeCount":0,"SelfRechargeRemainCount":0,"LastSelfRechargeTimeTicks":0,)"
            R"("SelfRechargeCooltimeTicks":-1,"DisposeRemainCount":-1,"DisposeTimeTicks":0,"ChestOpenTimeTicks":-1,)"
            R"("ChestRemainCount":-1,"ChestOpened":false,"IsDust":false,"IsBox":false,"IsLock":false,"BubbleEndTicks":-1},"1":)"));
    EXPECT_EQ(
        Player().DailyReward->GetDataString(),
        R"({"CouponRewardDate":"0001-01-01T00:00:00","RewardedCouponIdx":0,"CookieRewardDate":"0001-01-01T00:00:00"})");
    Player().ShopDataInit();
    EXPECT_THAT(Player().Shop->GetDataString(), HasSubstr(R"("AdSkipEndTimeTick":-9223372036854775808)"));
    EXPECT_THAT(Player().Shop->GetDataString(),
                HasSubstr(R"("PurchasedCyclePackageCount":{"Daily":0,"Weekly":0,"Monthly":0})"));
    // A part that the version record does not mention is sent with version -1, as User is here.
    Player().DataVersion->ApplyData(R"({"Board":9})");
    EXPECT_EQ(Player().ServerDataManager->BuildSyncBody({ServerSaveType::User, ServerSaveType::Board}),
              R"({"datas":[{"key":"User","version":-1},{"key":"Board","version":9}]})");
}

TEST_F(SaveTest, EveryPartSurvivesSaveLoadUploadAndRestore) {
    PlayEverything();
    const Texts played = AllTexts();
    Restart();
    EXPECT_EQ(AllTexts(), played);

    const auto uploaded = Upload();
    // An emptied store acts like a new device, so the played state can come back only through the
    // uploaded entries.
    for (const std::string& key : Store().Keys()) Store().DeleteKey(key);
    RestartToTitle();
    // Every part must differ from the played one here. Otherwise the comparison after the restore
    // would prove nothing for that part.
    for (const auto& [type, text] : AllTexts()) EXPECT_NE(text, played.at(type));
    ASSERT_TRUE(Player().ServerDataManager->Server_SyncSaveData(uploaded));
    Restart();
    EXPECT_EQ(AllTexts(), played);
    EXPECT_EQ(Version(ServerSaveType::Board), uploaded.at(1).version);
    // The cooker is found by the UID in its board slot, which shows that both parts still fit
    // together after the restore.
    EXPECT_EQ(Player().Cooker->GetCookerItemByUID(Slot(0).UID)->IngredientData.at(0)->Level, 2);
}

TEST_F(SaveTest, NothingIsRaisedOrUploadedBeforeTheSync) {
    RestartToTitle();
    User().AddJewel(5);
    Player().UpdateAllDataVersions();
    // Even a forced upload is refused before the sync, and the versions stay as they are.
    // Otherwise this device could replace newer data that it has not yet received.
    EXPECT_FALSE(Player().SaveAllData(true));
    EXPECT_THAT(online_->uploads, IsEmpty());
    EXPECT_EQ(Version(ServerSaveType::User), 1);
    Restart();
    // The refusal concerns the upload only: the five jewels were kept on the device.
    EXPECT_EQ(User().Jewel(), GameDefine::start_jewel + 5);
}

TEST_F(SaveTest, UnforcedFullUploadsComeOnceAMinute) {
    Sleep(60);
    EXPECT_TRUE(Player().SaveAllData(false));
    Sleep(30);
    // Only 30 seconds have passed since the last upload, so the unforced call is refused while the
    // forced one goes through.
    EXPECT_FALSE(Player().SaveAllData(false));
    EXPECT_TRUE(Player().SaveAllData(true));
    // With the clock an hour back, the last upload lies in the future. Uploads must go on instead
    // of waiting for that time to return.
    Sleep(-3600);
    EXPECT_TRUE(Player().SaveAllData(false));
    EXPECT_THAT(online_->uploads, SizeIs(3));
}

TEST_F(SaveTest, MissingPartsStartOverAndYieldToTheBackend) {
    const Texts fresh = AllTexts();
    // Only the parts are deleted. The first session marker stays, so the player counts as a
    // returning one whose data is lost.
    for (const auto& [type, text] : fresh) Store().DeleteKey(KeyOf(type));
    RestartToTitle();
    EXPECT_EQ(Store().GetString("FirstSession"), "false");
    EXPECT_EQ(AllTexts(), fresh);
    // Looks at the versions after one more start, so -1 must have been stored. Any version from
    // the backend, which starts at 1, is then newer than the replaced part.
    RestartToTitle();
    for (const auto& [type, text] : fresh) EXPECT_EQ(Version(type), -1);
}

TEST_F(SaveTest, LosingTheClientSettingsCostsNothingElse) {
    PlayEverything();
    const Texts played = AllTexts();
    Store().DeleteKey("UserData_Client");
    Restart();
    EXPECT_EQ(AllTexts(), played);
}

TEST_F(SaveTest, AnUnreadablePartIsSetAsideAndCostsNoOther) {
    PlayEverything();
    const Texts played = AllTexts();
    for (const auto& [type, good] : played) {
        // Three kinds of damage: a text cut in half, valid JSON that is not an object, and nesting
        // deep enough to exhaust a parser that calls itself for each level.
        for (const std::string& bad :
             {good.substr(0, good.size() / 2), std::string("[1]"), std::string(100'000, '[')}) {
            Store().SetString(KeyOf(type), bad);
            RestartToTitle();
            EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr(KeyOf(type))));
            // The damaged text is kept under its own key, so replacing the part does not destroy
            // it.
            EXPECT_EQ(Store().GetString(KeyOf(type) + "_Unreadable"), bad);
            EXPECT_EQ(Version(type), -1);
            // With the good text back in this one part, all texts match again, so no other part
            // was touched.
            Player().GetPart(type)->ApplyData(good);
            EXPECT_EQ(AllTexts(), played);
            // Repairs the store as well, so that the next round starts with a single damaged part.
            Player().GetPart(type)->SaveLocalData();
        }
    }
}

TEST_F(SaveTest, AnyValueInAnyMemberIsEitherRefusedOrPlayable) {
    PlayEverything();
    const Texts played = AllTexts();
    // Covers a missing value, wrong types, a fraction, an unknown item, and the limits of 32-bit
    // and 64-bit numbers. The last value fits only an unsigned 64-bit number.
    const Json values = Json::parse(
        R"([null, "x", 1.5, -1, 987654, 2147483647, -2147483648, 9223372036854775807, -9223372036854775808, 18446744073709551615])");
    int accepted = 0;
    for (const auto& [type, good] : played) {
        Json record = Json::parse(good);
        // The other slots are empty and would add only time.
        for (int index = 5; type == ServerSaveType::Board && index < BoardDataItem::kSlotCount; ++index)
            record["SlotData"].erase(std::to_string(index));
        // Flattening turns the record into paths to its single values, so nested members are
        // reached without being named here.
        const Json members = record.flatten();
        for (const auto& member : members.items()) {
            for (const Json& value : values) {
                Json changed = record;
                changed[Json::json_pointer(member.key())] = value;
                try {
                    Player().GetPart(type)->ApplyData(changed.dump());
                } catch (const SaveFormatError&) {
                    continue;
                }
                ++accepted;
                // Values that the tables cannot hold are mended, and say so.
                EXPECT_THAT(Log::TakeErrors(), Each(HasSubstr("is mended"))) << member.key() << " = " << value;
                // An accepted value must also survive use: a frame of updates, a sort of the
                // inventory and a refresh of the cookers.
                ASSERT_NO_THROW({
                    Player().Update();
                    Player().Inventory->SortInventorySlotData();
                    Board().RefreshCookerQuestDatas();
                }) << member.key()
                   << " = " << value;
            }
        }
        // Puts the good part back, so the next part is tried beside undamaged ones.
        Player().GetPart(type)->ApplyData(good);
    }
    // A loader that refused everything would pass the loop above, so a minimum of accepted values
    // is required.
    EXPECT_GT(accepted, 1000);
}

TEST_F(SaveTest, LoadingMendsWhatTheTablesDoNotKnow) {
    Board().ApplyData(
        R"({"SlotData":{"0":{"ItemIndex":101001,"IsDust":true},"5":{"ItemIndex":987654,"IsLock":true},"99":{},)"
        R"("24":{"ItemIndex":100005,"RechargeRemainCount":-3,"LastRechargeTimeTicks":-1,"New":1}}})");
    // Slot 99 lies outside the board and is dropped, while the slots that the text leaves out are
    // added.
    EXPECT_THAT(Board().GetBoardData()->SlotData, SizeIs(BoardDataItem::kSlotCount));
    EXPECT_EQ(Slot(0).ItemIndex, GameDefine::mainboard_init_items.at(0));
    EXPECT_TRUE(Slot(5).IsEmpty() && !Slot(5).IsLock);
    // A negative recharge count becomes the full count of the item, and a negative time becomes
    // the present. The unknown member New is ignored.
    EXPECT_EQ(Slot(24).RechargeRemainCount, Metadata::IngameItem.GetInfo(kHamper)->recharge_max_value());
    EXPECT_EQ(Slot(24).LastRechargeTimeTicks, DateTime::Now().Ticks());
    Player().Quest->ApplyData(R"({"RemainQuest":[987654],"RemainQuest_Hide":[2,2,3]})");
    // The unknown order is dropped and the doubled 2 is kept once. As no shown order is left, 2
    // moves up from the hidden ones and 3 stays behind it.
    EXPECT_THAT(Player().Quest->GetOnlyShowingQuestIndex(), ElementsAre(2));
    EXPECT_THAT(Player().Quest->GetAllRemainQuestIndex(), ElementsAre(2, 3));
    Player().RewardList->ApplyData(R"({"RewardItems":[101001,987654]})");
    EXPECT_EQ(Player().RewardList->GetFrontItemIndex(), kBlueberry);
    Player().Inventory->ApplyData(R"({"InventoryWithItem":[{"slotDataItem":{"ItemIndex":987654}},{}]})");
    EXPECT_THAT(Player().Inventory->GetItemIndexList(), IsEmpty());
    User().ApplyData("{}");
    // Members absent from the text take default values instead of making the load fail.
    EXPECT_EQ(User().Jewel(), 100);
    EXPECT_EQ(User().Energy(), GameDefine::recharge_max_energy);
}

TEST_F(SaveTest, ValuesThatTheTablesCannotHoldAreMendedOnceWhereverTheyComeFrom) {
    PlayEverything();
    const Texts played = AllTexts();
    const int topLevel = std::ranges::max(Metadata::UserLevel.infos.Keys());
    const auto wave = [] {
        return Json{Player().Quest->GetCurrentQuestWaveIndex(), Player().Quest->GetAllRemainQuestIndex()};
    };
    const auto ordersOf = [](int wave) { return *Metadata::IngameQuest.GetQuestIndexList_byWaveID(wave); };
    const auto missions = [] {
        std::vector<int> ids;
        for (const auto& mission : Player().DailyQuest->DailyQuestDataItem->dataList) ids.push_back(mission->Idx);
        return Json(ids);
    };
    const Json everyMission = Metadata::DailyQuest.Infos().Keys();
    // Each row puts one value into one member and names what must be read afterwards. Level 26
    // becomes the top level of the table and level 0 becomes 1, negative amounts become 0, and
    // wave -1 becomes wave 1 with its orders. An unknown or doubled mission gives the full list
    // again.
    const struct {
        ServerSaveType type;
        std::string member;
        Json value;
        std::function<Json()> read;
        Json mended;
    } misfits[] = {
        {ServerSaveType::User, "/Level", 26, [] { return User().GetLevel(); }, topLevel},
        {ServerSaveType::User, "/Level", 0, [] { return User().GetLevel(); }, 1},
        {ServerSaveType::User, "/Gold", -5, [] { return User().Gold(); }, 0},
        {ServerSaveType::User, "/Jewel", -1, [] { return User().Jewel(); }, 0},
        {ServerSaveType::User, "/CookBoost", -9, [] { return User().CookBoost(); }, 0},
        {ServerSaveType::Quest, "/CurrentQuestWave", -1, wave, Json{1, ordersOf(1)}},
        {ServerSaveType::DailyQuest, "/dataList/0/Idx", kUnknownItem, missions, everyMission},
        {ServerSaveType::DailyQuest, "/dataList/1/Idx", everyMission[0], missions, everyMission},
    };
    for (const auto& misfit : misfits) {
        const std::string key = KeyOf(misfit.type);
        Json record = Json::parse(played.at(misfit.type));
        record[Json::json_pointer(misfit.member)] = misfit.value;
        const std::string bad = record.dump();
        for (const bool fromBackend : {false, true}) {
            SCOPED_TRACE(key + misfit.member + " = " + misfit.value.dump() + (fromBackend ? " from the backend" : ""));
            // Removes the copy of the previous round, so the check below proves that this round
            // wrote one.
            Store().DeleteKey(key + "_Mended");
            if (fromBackend) {
                RestartToTitle();
                // The entry is one version above the local one, so the sync prefers it to the good
                // data on the device.
                EXPECT_TRUE(Player().ServerDataManager->Server_SyncSaveData(
                    {{EnumName(misfit.type), SaveCodec::Compression(bad), Version(misfit.type) + 1}}));
            } else {
                Store().SetString(key, bad);
                RestartToTitle();
            }
            EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr(key)));
            EXPECT_EQ(misfit.read(), misfit.mended);
            EXPECT_EQ(Store().GetString(key + "_Mended"), bad);
            // A second start without errors shows that the mended state was saved and not just
            // held in memory.
            RestartToTitle();
            EXPECT_THAT(Log::TakeErrors(), IsEmpty());
            EXPECT_EQ(misfit.read(), misfit.mended);
            Player().GetPart(misfit.type)->ApplyData(played.at(misfit.type));
            Player().GetPart(misfit.type)->SaveLocalData();
        }
    }
}

TEST_F(SaveTest, ARestoreWithOneBadEntryChangesNothing) {
    RestartToTitle();
    const Texts before = AllTexts();
    const std::string packed = SaveCodec::Compression("{}");
    // An unknown part name, text that is not Base64, no data, a cut end, compressed nothing, a
    // member of the wrong type, and valid JSON that is two characters over the size limit.
    const std::vector<SaveDataModel> badEntries = {
        {"Nonsense", packed, 7},
        {"Shop", "%%%%", 7},
        {"Shop", "", 7},
        {"Shop", packed.substr(0, packed.size() - 8), 7},
        {"Shop", SaveCodec::Compression(""), 7},
        {"Shop", SaveCodec::Compression(R"({"ChestData":3})"), 7},
        {"Shop", SaveCodec::Compression("{}" + std::string(SaveCodec::kMaxTextSize, ' ')), 7},
    };
    for (const SaveDataModel& bad : badEntries) {
        // The good entry comes first and is newer than the local version 1. Its gold must still
        // not arrive, so all entries have to be checked before one is applied.
        EXPECT_FALSE(Player().ServerDataManager->Server_SyncSaveData(
            {{"User", SaveCodec::Compression(R"({"Gold":9})"), 7}, bad}));
        EXPECT_THAT(Log::TakeErrors(), SizeIs(1));
        EXPECT_EQ(AllTexts(), before);
        EXPECT_EQ(Version(ServerSaveType::User), 1);
        // A failed restore does not count as a sync, so uploads remain closed.
        EXPECT_FALSE(Player().IsSaveSynced());
    }
}

TEST(SaveCodecTest, SpeaksPlainGzipAndBase64) {
    // A fixed text is needed here, because a round trip alone would also pass if both directions
    // shared the same deviation from the format.
    EXPECT_EQ(SaveCodec::DeCompression("H4sIAAAAAAAAA3u/e39yYgkAh/XJFQYAAAA="), "cat");
    for (const std::string text : {"", "a", "ab", "고양이"})
        EXPECT_EQ(SaveCodec::DeCompression(SaveCodec::Compression(text)), text);
}

TEST_F(SaveTest, ABadRequestTimeDoesNotStopTheAccountAnswer) {
    const std::map<std::string, DateTime> cases = {{"2024-05-01 13:04:05", DateTime(2024, 5, 1, 13, 4, 5)},
                                                   {"2024-05-01T13:04:05", {}},
                                                   {"2024-13-01 13:04:05", {}},
                                                   {"", {}}};
    // The map is sorted, so the valid time comes before two of the bad ones. A time that cannot be
    // read must therefore reset the stored time and not leave the earlier one, while the name is
    // still taken over.
    for (const auto& [text, time] : cases) {
        Player().ServerDataManager->UpdateLocalAccountData({.name = "Miso", .last_request_time = text});
        EXPECT_EQ(Player().Account->m_pUserData_AccountInfo->UserName, "Miso");
        EXPECT_EQ(Player().Account->m_pUserData_AccountInfo->LastRequestTime, time) << text;
    }
}

}  // namespace
}  // namespace game
