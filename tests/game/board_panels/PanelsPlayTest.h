#pragma once

#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "game/board_panels/BottomDescriptionManage.h"
#include "game/online/ADManager.h"
#include "game/ui/CommonUIHelper.h"
#include "tests/play/BoardPlayTest.h"

namespace game {

/// A prepared board at an order wave by which every panel has opened, with a known wallet.
class PanelsPlayTest : public BoardPlayTest {
protected:
    static constexpr int kJewels = 100, kGold = 50;
    static constexpr int kBlueberry = 101001, kStrawberry = 101002, kApple = 101003, kBanana = 101004, kGrapes = 101005;
    static constexpr int kIce = 111001, kBasket = 100005, kChest = 1001, kBlender = 10004;
    static constexpr int kJuice = 20001, kCooler = 20002;

    void Start(const Layout& items, const Action& prepare = {}) {
        StartWith(items, [&] {
            SetOrders(23, {25, 26});
            Wallet().Jewel = kJewels;
            Wallet().Gold = kGold;
            if (prepare) prepare();
        });
    }

    void Tap(std::string_view path) {
        Play().Tap(path);
        Settle();
    }
    /// The second tap lands on whatever has taken the button's place.
    void DoubleTap(std::string_view path) {
        const Vec2 position = Driver::PositionOf(*Play().Find(path));
        Play().TapAt(position);
        Play().Wait(0.1);
        Play().TapAt(position);
        Settle();
    }
    void WatchAd(std::string_view button) {
        Tap(button);
        Tap("AdSheet/Accept");
    }
    void WaitForAd() {
        ASSERT_TRUE(Play().WaitUntil([] { return ADManager::Instance()->IsAdReady(); }));
    }
    /// Moves the clock, and lets the game notice.
    void Pass(double seconds) {
        Play().Skip(TimeSpan::FromSeconds(seconds));
        Settle();
    }

    /// The first text at or below that node.
    std::string TextOf(std::string_view path) { return Play().Find(path)->GetComponentInChildren<Text>()->GetText(); }
    bool ShowsKey(std::string_view key) { return Play().Shows(Localization::Get(key)); }

    static std::int64_t In(double seconds) { return DateTime::Now().AddSeconds(seconds).Ticks(); }
    static UserDataItem& Wallet() { return *Player().UserData->userDataItem; }
    static BottomDescriptionManage& Panel() { return *DataStack_InGame::Current()->BottomDescriptionManage; }
    static CommonUIHelper& Popups() { return *CommonUIHelper::Instance(); }
};

}  // namespace game
