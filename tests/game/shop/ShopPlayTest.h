#pragma once

#include <algorithm>

#include "engine/ui/Ui.h"
#include "game/data/GameDefine.h"
#include "game/data/Metadata.h"
#include "game/player/InfoManager.h"
#include "game/shop/screen/ShopManage.h"
#include "game/ui/DataStack_InGame.h"
#include "game/ui/UIManager.h"
#include "platform/Services.h"
#include "tests/play/EnterGame.h"
#include "tests/play/PlayTest.h"

namespace game {

/// A regular player for whom the shop has just opened. The clock starts on a Monday at ten.
class ShopPlayTest : public PlayTest {
protected:
    static constexpr int kStartingJewels = 2000;

    static InfoManager& Player() { return *InfoManager::Instance(); }
    static UserData& User() { return *Player().UserData; }
    static platform::Services& Services() { return platform::Services::Current(); }
    static ShopManage& Shop() { return *UIManager::Instance()->Shop; }
    static int Stacked() { return Player().RewardList->GetCurrentItemCount(); }
    static int Stacked(int item) {
        return static_cast<int>(std::ranges::count(Player().RewardList->rewardListDataItem->RewardItems, item));
    }
    /// Finishes the housing quest after which the starter packs are offered.
    static void EarnStarterPacks() {
        for (int quest = 0; quest < 5; ++quest) Player().OutGameQuest->CompleteOutGameQuest();
    }

    void Enter(const Action& prepare = {}) {
        EnterGameAsRegular(Play(), [&] {
            Player().Quest->GetQuestDataItem()->CurrentQuestWave = GameDefine::open_questwave_shop;
            User().userDataItem->Jewel = kStartingJewels;
            // The deals and the chosen items of a package are drawn from what the player has found.
            for (const int item : {100004, 101005, 110004, 111005}) User().AddGainedItem(item);
            if (prepare) prepare();
        });
        Play().Wait(0.5);
    }
    void EnterShop(const Action& prepare = {}) {
        Enter(prepare);
        OpenShop();
    }
    void OpenShop() { TapAndWait("Hud/Top/Shop"); }
    void CloseShop() { TapAndWait("ShopScreen/CloseButton"); }
    /// Kills the game and comes back to the world view.
    void ComeBackAfter(TimeSpan time) {
        Play().KillAndRestart(time);
        EnterGame(Play());
        Play().Wait(0.5);
    }

    void TapAndWait(std::string_view path, double seconds = 0.5) {
        Play().Tap(path);
        Play().Wait(seconds);
    }
    Node& ScrollTo(std::string_view path) {
        Node& node = *Play().Find(path);
        ScrollRect& list = *Shop().m_pShopScroll_Item;
        list.SetVerticalNormalizedPosition(list.NormalizedPositionOf(node).y);
        Play().RunFrames(2);
        return node;
    }
    /// Taps the place of a button in the shop's list, whether or not it takes taps.
    void TapInList(std::string_view path, int times = 1) {
        const Node& button = ScrollTo(path);
        for (; times > 0; --times) Play().Tap(button);
    }
    void Pay() { TapAndWait("StoreSheet/Accept"); }
    void DeclineToPay() {
        TapAndWait("StoreSheet/Cancel");
        EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre("IAPManager: OnPurchaseFailed"));
        Play().TapText("OK");
        Play().Wait(0.5);
    }
    void WatchAd() { TapAndWait("AdSheet/Accept"); }
    void SkipAd() { TapAndWait("AdSheet/CloseButton"); }
    /// Until the next ad has loaded.
    void WaitForAd() {
        ASSERT_TRUE(Play().WaitUntil([] { return Services().Ads().IsReady(); }));
    }

    std::string TextAt(std::string_view path) { return Play().Find(path)->GetComponent<Text>()->GetText(); }
};

}  // namespace game
