/*
 * Walks the game's screens once for each language the language popup offers, and checks that the
 * texts fit their labels and that no text key or sprite is missing. SetUp stores the language and
 * restarts the game, so that everything from the title on loads in it. The tests then open one
 * screen after another, and Look gathers the texts that overflow into a shared set. Only TearDown
 * judges that set, so one run reports the overflows of all the screens it reached.
 */
#include <fmt/ranges.h>

#include <cstdlib>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"
#include "game/data/GameDefine.h"
#include "game/shop/screen/ShopManage.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/UIManager.h"
#include "game/ui/popups/LanguagePopup.h"
#include "tests/play/BoardPlayTest.h"
#include "tests/play/autoplay/Autoplayer.h"

namespace game {
namespace {

using testing::IsEmpty;

constexpr int kApple = 101003, kIce = 111001, kCooler = 20002, kBasket = 100005, kChest = 1001, kBlender = 10004;

// Read from the popup's own choices, so a language added there is tested without a change here.
std::vector<SystemLanguage> OfferedLanguages() {
    std::vector<SystemLanguage> languages;
    for (const LanguagePopup::Choice& choice : LanguagePopup::Choices()) languages.push_back(choice.language);
    return languages;
}

/// Walks the screens in one language. With LANGUAGE_SHOTS set to a folder, it leaves a picture of each there.
class LanguageTest : public BoardPlayTest, public testing::WithParamInterface<SystemLanguage> {
protected:
    static std::string Language() { return EnumName(GetParam()); }
    static CommonUIHelper& Popups() { return *CommonUIHelper::Instance(); }

    // The save must be loaded before the language can be put into it, and the restart makes the
    // game read it back.
    void SetUp() override {
        WaitForSave(Play());
        Player().Client->SetCurrentLocalization(GetParam());
        Player().Client->SaveData(false);
        Play().Restart();
        WaitForSave(Play());
        // Stops here if the game fell back to another language; the test would otherwise check the
        // wrong texts under this one's name.
        ASSERT_EQ(Localization::Language(), Language());
        ASSERT_THAT(Localization::Languages(), testing::Contains(Language()));
    }

    // These are expectations rather than assertions, so a run with overflowing texts still reports
    // its missing keys and sprites.
    void TearDown() override {
        EXPECT_THAT(overflowing_, IsEmpty()) << fmt::to_string(fmt::join(overflowing_, "\n"));
        EXPECT_THAT(Localization::MissingKeys(), IsEmpty());
        EXPECT_THAT(Assets::MissingSprites(), IsEmpty());
    }

    // The set keeps a line once, however many times the same text is measured.
    void NoteOverflows() {
        for (std::string& line : ListOverflowingTexts()) overflowing_.insert(std::move(line));
    }

    // Waits first, so that a screen that is still opening is not measured halfway. `screen` only
    // serves to name the picture.
    void Look(std::string_view screen) {
        Play().Wait(0.7);
        NoteOverflows();
        if (const char* folder = std::getenv("LANGUAGE_SHOTS"))
            Play().Shot(fmt::format("{}/{}-{}.png", folder, Language(), screen));
    }

    void TapAndLook(std::string_view path, std::string_view screen) {
        Play().Tap(path);
        Look(screen);
    }

    void Close(const std::string& popup) {
        Play().Tap(popup + "/CloseButton");
        Settle();
    }

    // For a popup with a close button of its own: Visit("Pages/Language", "LanguagePopup") taps
    // the first, looks, and then taps "LanguagePopup/CloseButton". The screen beneath is then free
    // for the next tap.
    void Visit(std::string_view button, const std::string& popup) {
        TapAndLook(button, popup);
        Close(popup);
    }

    void LookAndClose(const std::string& popup) {
        Look(popup);
        Close(popup);
    }

    /// Tries a table's whole column in the label that now shows one of its texts.
    template <class Table, class Field>
    void TryColumn(const Table& table, Field field) {
        // Equal texts are tried once. `field` points to the member of a row that holds the text's
        // key.
        std::set<std::string> texts;
        for (const auto& [key, row] : table.infos) texts.insert(Localization::Get(row.*field));
        bool isShown = false;
        for (const UiElement& element : Play().Ui()) {
            const Ref<Text> label = element.node->GetComponent<Text>();
            // A label qualifies only if it can be reached and shows a text of this column, so the
            // right screen must be open, with an item chosen where its panel needs one.
            if (!label || !element.reachable || !texts.contains(element.text)) continue;
            isShown = true;
            // The label's own text is not put back; it is left with the last one tried.
            for (const std::string& text : texts) {
                label->SetText(text);
                NoteOverflows();
            }
        }
        // Without this, a column whose label is not on the screen would pass with nothing tried.
        EXPECT_TRUE(isShown) << "no label for " << *texts.begin() << '\n' << Play().DescribeUi();
    }

    /// On the board, with every feature open.
    void StartAsRegular() {
        StartWith({{8, kBasket}, {9, kChest}, {10, kBlender}, {11, kApple}, {12, kIce}}, [] {
            SetOrders(23, {25, 26});
            // The wave must reach both opening thresholds. Were they 20 and 30, the result would
            // be 30; with both below 23 it stays at 23.
            Player().Quest->GetQuestDataItem()->CurrentQuestWave =
                std::max({23, GameDefine::open_questwave_shop, GameDefine::open_questwave_attendance});
            Player().UserData->userDataItem->Level = 5;
            for (int quest = 0; quest < 5; ++quest) Player().OutGameQuest->CompleteOutGameQuest();
        });
    }

private:
    std::set<std::string> overflowing_;
};

TEST_P(LanguageTest, TheTitleTheStoryAndTheTutorialFit) {
    ASSERT_TRUE(Play().WaitUntil([&] { return static_cast<bool>(Play().Find("Title/Buttons/Play")); }));
    Look("Title");

    const std::string landmarks[] = {"story_postcard_title", "story_bath_house", "story_choice_nap",
                                     "tutorial_desc_10005", "tutorial_desc_13008"};
    std::set<std::string> seen;
    // The condition also does the watching: each time the autoplayer asks whether to stop, it
    // notes overflows and looks for landmarks.
    Autoplayer(Play()).PlayUntil([&] {
        NoteOverflows();
        for (const std::string& key : landmarks) {
            // A key enters the set only once its text shows, and insert reports true only the
            // first time, so each landmark is looked at once.
            if (Play().Shows(Localization::Get(key)) && seen.insert(key).second) Look(key);
        }
        return Player().UserData->userDataItem->CookerTutorialDone;
    });
    // Proves that the run really passed through these moments of the story and the tutorial, and
    // did not skip past them.
    EXPECT_THAT(seen, testing::UnorderedElementsAreArray(landmarks));
}

TEST_P(LanguageTest, TheBoardAndItsPanelsFit) {
    StartAsRegular();
    Look("Board");
    TapCell(9);
    Look("Chest");
    TapCell(11);
    Look("Item");
    // The tapped apple has its texts in the panel, which gives both columns a label to be tried
    // in.
    TryColumn(Metadata::IngameItem, &IngameItemInfo::Info::desc_key);
    TryColumn(Metadata::IngameItem, &IngameItemInfo::Info::name_key);
    // Moves the apple and then the ice onto the blender in cell 10, which makes it ready to start.
    DragItem(11, 10);
    DragItem(12, 10);
    Look("Ingredients");
    TapAndLook("Ready/Start", "Cooking");
    // An hour passes without its frames being run, so the cooking ends at once.
    Play().Skip(TimeSpan::FromHours(1));
    Look("Cooked");

    for (const int item : {kBasket, kBlender, kCooler}) {
        Popups().OpenItemDescriptionPopup(item);
        Look(fmt::format("Info{}", item));
        TryColumn(Metadata::IngameItem, &IngameItemInfo::Info::name_key);
        TryColumn(Metadata::IngameItem, &IngameItemInfo::Info::desc_key);
        Close("ItemObject_Description_Popup");
    }
    Popups().ForceOpenEnergyPopup();
    LookAndClose("EnergyPurchasePopup");
    Popups().OpenDailyMissionPopup();
    LookAndClose("DailyQuestPopup");
    Popups().OpenQuestWavePopup();
    LookAndClose("QuestWavePopup");
    UIManager::Instance()->OpenCookBoosterPopup();
    LookAndClose("CookBoosterPopup");
    Play().Tap(*Play().Find("InventoryButton"));
    Settle();
    TapAndLook("InventoryScreen/Sort", "Inventory");
}

TEST_P(LanguageTest, TheLevelPassAndTheShopFit) {
    StartAsRegular();
    TapAndLook("Hud/Top/Level", "LevelPass");
    Visit("UnlockGroup", "Common_Levelup_Reward_Popup");
    Close("LevelPass");

    TapAndLook("Hud/Top/Shop", "Shop");
    const Ref<ScrollRect> list = UIManager::Instance()->Shop->m_pShopScroll_Item;
    // Whole percents keep the picture names plain, Shop75 to Shop0, while the list takes 0.75 to
    // 0.
    for (const int percent : {75, 50, 25, 0}) {
        list->SetVerticalNormalizedPosition(static_cast<float>(percent) / 100);
        Look(fmt::format("Shop{}", percent));
    }
    UIManager::Instance()->OpenShopRefreshPopup();
    LookAndClose("ShopRefreshPopup");
    Close("ShopScreen");
    UIManager::Instance()->OpenStarterPackagePopup();
    LookAndClose("StarterPopup");
    UIManager::Instance()->OpenVideoBonusPopup();
    Look("VideoBonus");
    Visit("VideoBonusPopup/Ad", "AdSheet");
    TapAndLook("VideoBonusPopup/Buy", "StoreSheet");
    TapAndLook("StoreSheet/Cancel", "PurchaseFailed");
    // Cancelling the purchase logs this error. It has to be taken here, because the fixture's
    // destructor fails the test on any error left in the log.
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre("IAPManager: OnPurchaseFailed"));
}

TEST_P(LanguageTest, TheSettingsFit) {
    EnterGameAsRegular(Play());
    TapAndLook("Hud/Settings", "Settings");
    Visit("Pages/Notifications", "NotificationPopup");
    Visit("Pages/Language", "LanguagePopup");
    Visit("GuestRow/Button", "LinkPopup");
    // The question is closed, not confirmed, so the settings are still there for the next tap.
    Visit("Setting_Popup/LogOut", "Common_Popup");
    TapAndLook("Setting_Popup/Delete", "DeletePopup");
}

TEST_P(LanguageTest, TheWorldAndItsRewardsFit) {
    StartAsRegular();
    DataStack_InGame::Current()->ChangeGameView(false);
    Play().Wait(3);
    Look("StampCard");
    Play().Tap("Treat/Claim");
    Play().Wait(2);
    Close("StampCoupon");
    Look("Cookie");
    Play().Tap("Cookie/Crack");
    Play().Wait(2);
    Look("Fortune");
    // The cookie shows a single message; this tries the table's others in the same label.
    TryColumn(Metadata::FortuneCookie, &FortuneCookieInfo::Info::message);
    Play().Tap("FortuneCookie/Claim");
    Play().Wait(2);
    // This popup may or may not have come up, so it is closed only if found.
    if (Play().Find("StarterPopup")) Close("StarterPopup");

    Look("World");
    Visit("Hud/Collection", "Collectionbook");
    UIManager::Instance()->OpenNotEnoughGoldPopup();
    LookAndClose("NotEnoughGoldPopup");
    Popups().OpenOutGameQuestPopup();
    Look("Housing");
    TryColumn(Metadata::OutGameQuest, &OutGameQuestInfo::Info::name_key);
    TryColumn(Metadata::OutGameQuest, &OutGameQuestInfo::Info::footer);
}

TEST_P(LanguageTest, TheRarerPopupsFit) {
    StartAsRegular();
    Popups().OnCreateIngameItemLevelUpPopup(kBlender);
    Look("NewTool");
    Play().Tap("RechargeCookerLevelup_Popup/Confirm");
    Settle();
    UIManager::Instance()->OpenCookerDescriptionPopup();
    Play().Wait(4);
    Look("HowToCook");
    Play().Tap("CookerTutorialPopup/Continue");
    Settle();
    UIManager::Instance()->OpenAllIapPopup();
    Look("AllProducts");
    // Opened over the product list, which is left open because no tap follows.
    Popups().OnCreateRewardListCautionPopup(kApple);
    Look("RewardListCaution");
}

TEST_P(LanguageTest, TheLongestMessagesFit) {
    StartAsRegular();
    // The texts' keys, and the title's where another message lends it.
    const std::vector<std::pair<std::string, std::string>> messages = {
        {"popup_server_request_time_out", ""},
        {"popup_save_damaged", ""},
        {"popup_save_damaged_lost", "popup_save_damaged"},
        {"popup_save_failed", ""},
        {"popup_save_refused", "popup_save_failed"},
        {"popup_fb_already_linked", ""},
        {"popup_ads_loading", ""},
        {"popup_save_other_owner", ""},
        {"popup_save_other_owner_guest", "popup_save_other_owner"},
        {"popup_save_other_owner_unknown", "popup_save_other_owner"},
        {"popup_save_other_owner_elsewhere", "popup_save_other_owner"},
        {"popup_save_other_owner_guest_kept", "popup_save_other_owner"},
        {"popup_sign_in_reset", ""},
        {"popup_account_copy_unreadable", ""},
        {"popup_account_logout_no_room", "popup_account_logout_waits"},
        {"popup_account_logout_refused", "popup_account_logout_waits"},
        {"popup_sign_in_write_refused", "popup_save_failed"},
    };
    for (const auto& [key, title] : messages) {
        // A damaged save names the file that it was kept as below the text.
        const std::string footer = key.starts_with("popup_save_damaged") ? "store.sqlite.damaged-1" : "";
        // A lent title changes only the title's key: "popup_save_refused" shows
        // "popup_save_failed_title" above "popup_save_refused_desc".
        Popups().OpenCommonPopup(CommonPopupType::OneButton, (title.empty() ? key : title) + "_title", key + "_desc",
                                 "button_confirm", "", true, {}, {}, {}, footer);
        Look(key);
        Close("Common_Popup");
    }
    for (const std::string key :
         {"toast_message_full_board", "toast_message_no_more_purchase", "toast_message_shop_not_available",
          "toast_message_levelpass_purchase_not_available"}) {
        Popups().OnCreateToastMessage(key, 10);
        Look(key);
    }
}

// Each test's name ends in its language, so a filter can pick one. The values are gathered before
// any test runs, so the popup's choices must be available without a running game.
INSTANTIATE_TEST_SUITE_P(, LanguageTest, testing::ValuesIn(OfferedLanguages()),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
}  // namespace game
