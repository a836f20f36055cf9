/*
 * Makes the save of a late game and holds the moves that the stages repeat on it: entering a view,
 * serving orders, zooming out and opening popups. They work on a running game, through the Driver
 * and Autoplayer and through the game's own singletons. The popups are stored as actions, so
 * listing them opens nothing; a caller first enters the view that a popup belongs to and then runs
 * its action within a frame.
 */
#include "bench/game/LateGame.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "game/board_panels/InventoryManage.h"
#include "game/core/assets/AddressableManager.h"
#include "game/data/Metadata.h"
#include "game/online/SettingPopupManage.h"
#include "game/player/InfoManager.h"
#include "game/shop/review/ReviewPopup.h"
#include "game/ui/BackButtonManager.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/DataStack_InGame.h"
#include "game/ui/UIManager.h"
#include "tests/play/autoplay/Autoplayer.h"

namespace bench {

using namespace game;

namespace {

constexpr int kLateWave = 45;
/// Clear of the HUD and of the quest's bubble, which would take the wheel.
constexpr Vec2 kOpenGround{400, 1400};
constexpr int kFruitBasket = 100005, kOvenDish = 22004;

void FillBoard() {
    const Ptr<InfoManager> player = InfoManager::Instance();
    std::vector<int> wares;
    for (const auto& [index, item] : Metadata::IngameItem.infos) {
        if (item.sell_gold_price > 0) wares.push_back(index);
    }
    for (int slot = 0; slot < BoardDataItem::kSlotCount; ++slot) {
        const auto record = player->Board->GetSlotData_byKey(slot);
        // Cells that play has already filled keep their item; a cell without a record counts as
        // free.
        if (record && !record->IsEmpty()) continue;
        // Spreads the slots evenly over the whole list, multiplying before it divides: with 10
        // slots and 25 wares, slot 3 would take ware 3 * 25 / 10 = 7. The index stays below the
        // size because the slot stays below the count.
        const int ware = wares.at(static_cast<size_t>(slot) * wares.size() / BoardDataItem::kSlotCount);
        player->UserData->userDataItem->GainedItemCollections.Set(ware, true);
        player->Board->CreateSlotData_byCreateItem(slot, ware);
    }
    player->SaveAllLocalData();
}

// Looks for the component on the root nodes and throws when none has it, so callers may use the
// result unchecked. The language entry needs it to press a button inside the popup.
Ref<SettingPopupManage> OpenSettings() {
    for (const auto& root : Engine::Current().Roots()) {
        const Ref<SettingPopupManage> settings = root->GetComponent<SettingPopupManage>();
        if (!settings) continue;
        settings->SetActive(true);
        settings->Init();
        return settings;
    }
    throw std::runtime_error("the settings are not in the scene");
}

// Finds the button when the action runs and not when it is made, so the list can be built before
// the scene holds that button. The click is raised directly, without a pointer or a raycast.
Action Click(std::string buttonName) {
    return [buttonName] { Engine::Current().FindNode(buttonName)->GetComponent<Button>()->onClick.Raise(); };
}

void OpenReview() {
    AddressableManager::Instance()->InstantiateAsync("Review_Popup")->GetComponent<ReviewPopup>()->Init();
}

// Binds a singleton's method and copies of its arguments into an Action. Instance() is called only
// when the action runs, so it reaches the game that is running then. The two packs are separate so
// that an argument may convert to the method's parameter type.
template <class Singleton, class... Parameters, class... Arguments>
Action Call(void (Singleton::*method)(Parameters...), Arguments... arguments) {
    return [=] { (*Singleton::Instance().*method)(arguments...); };
}

}  // namespace

void MakeLateGameSave(const std::filesystem::path& dataFolder) {
    Driver play({.dataFolder = dataFolder});
    Autoplayer(play).PlayToWave(kLateWave);
    // Moves the clock on by the gap to the measuring day, the day on which every Session starts.
    play.Restart(kMeasuringDay - DateTime::Now());
    EnterView(play, true);
    FillBoard();
    play.Quit();
}

void EnterView(Driver& play, bool isBoard) {
    // The autoplayer plays on until no popup and no tutorial is left; only then is it time to
    // change the view.
    Autoplayer(play).PlayUntil([] {
        return BackButtonManager::Instance()->PopupCount() == 0 && !CommonUIHelper::Instance()->IsTutorialActive();
    });
    if (DataStack_InGame::Current()->IsIngame != isBoard) DataStack_InGame::Current()->ChangeGameView(isBoard);
    // Lets the frames after a change of view pass here, before a caller starts to record.
    play.Wait(1);
}

void ServeOrders(Driver& play, int count) {
    const auto ordersLeft = [] { return InfoManager::Instance()->Quest->GetAllRemainQuestIndex().size(); };
    size_t before = ordersLeft();
    Autoplayer(play).PlayUntil([&] {
        // The exchange stores the new number and hands back the old one, so a fall from 5 to 4
        // counts as an order served, and a rise, as when a new wave brings more, does not. One
        // check takes off at most one, however many orders went.
        if (std::exchange(before, ordersLeft()) > ordersLeft()) --count;
        return count <= 0;
    });
    play.Wait(3);
}

void ZoomOut(Driver& play) {
    constexpr int kNotches = 20;
    const float before = Camera::Main()->orthographicSize;
    play.MoveTo(kOpenGround);
    for (int notch = 0; notch < kNotches; ++notch) play.Wheel(-1);
    // Had something else taken the wheel, the figures would be those of a world that never zoomed.
    if (Camera::Main()->orthographicSize <= before) throw std::runtime_error("the world does not zoom");
}

// The flag is true for popups over the board and false for those over the world. The popups stage
// compares its argument with these names letter by letter, so renaming one changes what has to be
// typed.
std::vector<Popup> AllPopups() {
    using Common = CommonUIHelper;
    return {
        {"exit question", true, [] { Input::FeedKey(Key::Escape); }},
        {"item information", true, Call(&Common::OpenItemDescriptionPopup, kFruitBasket)},
        {"dish information", true, Call(&Common::OpenItemDescriptionPopup, kOvenDish)},
        {"energy", true, Call(&Common::ForceOpenEnergyPopup)},
        {"new generator", true, Call(&Common::OnCreateIngameItemLevelUpPopup, kFruitBasket)},
        {"reward stack caution", true, Call(&Common::OnCreateRewardListCautionPopup, kFruitBasket)},
        {"daily missions", true, Call(&Common::OpenDailyMissionPopup)},
        {"order wave", true, Call(&Common::OpenQuestWavePopup)},
        {"server wait", true, Call(&Common::OnCreateServerLoadingPopup)},
        {"inventory", true, [] { DataStack_InGame::Current()->InventoryManage->OpenInventory(); }},
        {"cooking help", true, Call(&UIManager::OpenCookerDescriptionPopup)},
        {"cooking boost", true, Call(&UIManager::OpenCookBoosterPopup)},
        {"shop", true, Call(&UIManager::OpenShop)},
        {"shop refresh", true, Call(&UIManager::OpenShopRefreshPopup)},
        {"level pass", true, Call(&UIManager::OpenLevelUpRewardPopup)},
        {"level pass offer", true, Call(&Common::OnCreateLevelUpRewardUnlockPopup, 1)},
        {"review", true, OpenReview},
        {"housing quest", false, Call(&Common::OpenOutGameQuestPopup)},
        {"star chest", false, Call(&UIManager::OpenOutGameWaveRewardPopup)},
        {"not enough gold", false, Call(&UIManager::OpenNotEnoughGoldPopup)},
        {"starter package", false, Call(&UIManager::OpenStarterPackagePopup)},
        {"all offers", false, Call(&UIManager::OpenAllIapPopup)},
        {"video bonus", false, Call(&UIManager::OpenVideoBonusPopup)},
        {"collection book", false, Click("Collection")},
        {"fortune cookie", false, Click("FortuneCookie")},
        {"stamp coupon", false, Call(&Common::OpenDailyRewardPopup)},
        {"settings", false, OpenSettings},
        {"language, with the settings", false, [] { OpenSettings()->m_pButton_Language->onClick.Raise(); }},
    };
}

}  // namespace bench
