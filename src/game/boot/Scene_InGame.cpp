/*
 * Starts the in-game scene behind a loading screen, picks the first thing the player sees, and
 * rolls the game over to a new day. Awake publishes the shared context, Init then runs the set-up
 * steps one per frame, and the last step starts a separate routine that leads to the cutscene, the
 * tutorial or the normal view. Later steps rely on the context and panels that earlier ones
 * filled. Once the day is set up, a timer and the per-frame update both watch for midnight and end
 * in the same handler.
 */
#include "game/boot/Scene_InGame.h"

#include "game/board/PanelManage.h"
#include "game/board/PickingComponent.h"
#include "game/board_panels/BottomDescriptionManage.h"
#include "game/board_panels/Bottom_HomeButtonManage.h"
#include "game/board_panels/InventoryManage.h"
#include "game/board_panels/UI_DimBoardManage.h"
#include "game/boot/AppInstance.h"
#include "game/boot/LoadingManage.h"
#include "game/core/DataStackManager.h"
#include "game/core/EventDelegateManager.h"
#include "game/core/TimerManager.h"
#include "game/core/pools/ObjectPool.h"
#include "game/online/ADManager.h"
#include "game/online/FirebaseManager.h"
#include "game/online/IAPManager.h"
#include "game/online/ServerMetadata.h"
#include "game/orders/Quest_QuestManage.h"
#include "game/orders/tutorial/RegularHintManager.h"
#include "game/orders/tutorial/TutorialItems.h"
#include "game/player/InfoManager.h"
#include "game/shop/level_pass/UI_UserLevelUpRewardPopup.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/DataStack_InGame.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/CommonUIManage.h"
#include "game/ui/hud/UI_TopManage.h"
#include "game/world/areas/AreaManager.h"
#include "game/world/story/CutSceneManager.h"
#include "platform/Services.h"

namespace game {
namespace {

constexpr int kFirstWorld = 1;
constexpr double kLoadingLingerSeconds = 1;
/// Lets a reopened popup settle before the tutorial points into it.
constexpr double kTutorialResumeSeconds = 1;

}  // namespace

// Both ends count as inside. ResumeTutorial uses the answer to choose between the board and the
// world view.
bool Scene_InGame::IsIngameTutorial(int lastTutorialIdx) {
    const TutorialType step{lastTutorialIdx};
    return step >= TutorialType::StartIngame && step <= TutorialType::QuestComplete10;
}

// The context must be current, and its world index set, before the player's state is told to pick
// it up.
void Scene_InGame::Awake() {
    _dataStack = MakeShared<DataStack_InGame>();
    DataStackManager::Instance()->Push(_dataStack);
    CommonUIHelper::Instance()->SetDataStack(_dataStack);
    _dataStack->CurrentWorldIndex = kFirstWorld;
    InfoManager::Instance()->SetDataStack();
}

void Scene_InGame::Destroy() {
    // The hint manager is made late in Init, so a scene that ends early may have none.
    if (const auto hints = RegularHintManager::Instance()) hints->OnDestroy();
}

Task<> Scene_InGame::Init() {
    struct Step {
        const char* name;
        void (Scene_InGame::*run)();
    };
    // The order matters: the context is filled before the panels read it, and the panels are ready
    // before the board and the shop use them. A null entry does no work and only gives up a frame.
    static constexpr std::array<Step, 9> kSteps{{
        {"context", &Scene_InGame::FillContext},
        {"pause", nullptr},
        {"pools", &Scene_InGame::InitPicking},
        {"panels", &Scene_InGame::InitPanels},
        {"board", &Scene_InGame::InitBoardAndWorld},
        {"shop", &Scene_InGame::InitShopAndHints},
        {"daily resets", &Scene_InGame::InitDay},
        {"session", &Scene_InGame::InitSession},
        {"loading screen", &Scene_InGame::FinishLoading},
    }};
    static constexpr std::array kDots{&LoadingManage::AddOneDot, &LoadingManage::AddTwoDot,
                                      &LoadingManage::AddThreeDot};

    // The dots follow i % 3: steps 0, 3 and 6 show one dot, and the last, step 8, shows three.
    // Waiting a frame after each step lets the loading line be redrawn.
    for (size_t i = 0; i < kSteps.size(); ++i) {
        const Step& step = kSteps.at(i);
        try {
            if (step.run) std::invoke(step.run, this);
            std::invoke(kDots.at(i % kDots.size()), *m_pObject_CanvasLoading->GetComponent<LoadingManage>());
        } catch (const std::exception& error) {
            // Leaves the loop at the first failure, so no later step runs on a half-made scene,
            // and the loading screen is not taken away.
            co_return AppInstance::Instance()->FailStartup(step.name, error);
        }
        co_await NextFrame();
    }
}

void Scene_InGame::FillContext() {
    _dataStack->TopLayer_ForQuest = m_pTopLayer_ForQuest;
    _dataStack->InventoryButtonPanel = m_pObject_Inventory;
    _dataStack->Canvas_Board = m_pObject_CanvasBoard;
}

void Scene_InGame::InitPicking() {
    m_pObject_CanvasBoard->GetComponent<PickingComponent>()->Init();
    _dataStack->ObjectPool->Init();
}

void Scene_InGame::InitPanels() {
    _dataStack->DimBoardManage->Init();

    _dataStack->QuestManage->Init();

    _dataStack->BottomDescriptionManage->Init();
    _dataStack->InventoryManage->Init();
    _dataStack->CommonUIManage->Init();
    m_pObject_Home->GetComponent<Bottom_HomeButtonManage>()->Init();
}

void Scene_InGame::InitBoardAndWorld() {
    m_pPannelManageObject->GetComponent<PanelManage>()->Init();

    _dataStack->QuestManage->UpdateQuestList();

    UIManager::Instance()->LevelUpRewardPopup->Init();
    CommonUIHelper::Instance()->OnCreateCollectionBook();
    InfoManager::Instance()->Quest->CheckNewQuestData();
    AreaManager::Instance()->Init();
    AreaManager::Instance()->SetQuestMark();
}

void Scene_InGame::InitShopAndHints() {
    const Shared<UserData_Shop> shop = InfoManager::Instance()->Shop;
    // Read once, so that the timer, the top bar and the shop screen all follow the same answer.
    const bool isShopOpen = shop->IsShopDataAvailable();
    if (isShopOpen) shop->CheckShopDataTimer();
    _dataStack->TopManage->ActiveShop(isShopOpen);
    if (isShopOpen) UIManager::Instance()->InitShop();

    RegularHintManager::CreateInstance()->Init();
}

// Covers a day that changed while the game was closed; the timer armed here covers one that
// changes during play. Missions and video rewards are tested separately, as either can be due
// without the other.
void Scene_InGame::InitDay() {
    const Ptr<InfoManager> player = InfoManager::Instance();
    ArmNewDayTimer();
    ServerMetadata::Init();
    CommonUIHelper::Instance()->InitDailyMissionPopup();
    if (player->DailyQuest->ShouldReset()) {
        player->DailyQuest->ResetAll();
        // The icon was set up from yesterday's missions.
        EventDelegateManager::Instance()->DailyMissionCountChanged(nullptr);
    }
    if (player->Shop->ShouldResetVideoRewards()) player->Shop->ResetVideoBonus();
    // Lets Inner_Update begin its checks. Without it, an update during the earlier steps could
    // roll the day over before the panels were ready.
    _hasDayStarted = true;
}

void Scene_InGame::InitSession() {
    InfoManager::Instance()->DailyQuest->StartDailyQuestTimer();
    // Empty when nobody is signed in, and is then passed on as it is.
    const std::string userId = SignedInUserId();
    platform::Services::Current().Analytics().SetUserId(userId);
    platform::Services::Current().CrashLog().SetUserId(userId);
}

void Scene_InGame::FinishLoading() {
    // Init does not wait for this routine, which is why WaitForLoading catches its own errors.
    StartRoutine(WaitForLoading());
}

Task<> Scene_InGame::WaitForLoading() {
    co_await Delay(kLoadingLingerSeconds);
    try {
        FirebaseManager::LogEvent("INITIAL_LAUNCH_FUNNEL", "STEP", "Loading Finished");
        UIManager::Instance()->Init();
        UIManager::Instance()->CloseLevelUpRewardPopup();
        co_await PayMissedStarWave();
        co_await ShowFirstScreen();
        // Comes after the first view has been chosen, so the player does not see the scene switch.
        // After a missed reward the screen is already hidden, and this changes nothing.
        m_pObject_CanvasLoading->SetActive(false);
        IAPManager::Instance()->OnInGameReady();
    } catch (const std::exception& error) {
        AppInstance::Instance()->FailStartup("first screen", error);
    }
}

// Returns at once when no wave is due. Otherwise the other actions are locked before the loading
// screen goes, because the reward plays in plain view while the start is still under way.
Task<> Scene_InGame::PayMissedStarWave() {
    if (!InfoManager::Instance()->OutGameQuest->CanWaveBeClear()) co_return;
    AreaManager::Instance()->LockOtherAction();
    OpenFirstView(false);
    m_pObject_CanvasLoading->SetActive(false);
    co_await AreaManager::Instance()->ShowMissedWaveReward();
}

// The tests run from the newest player to the furthest. No opening seen yet: play it. Tutorial
// complete: normal view. Some step done, say 7: resume. Opening seen but last step 0: start the
// tutorial from its beginning.
Task<> Scene_InGame::ShowFirstScreen() {
    const Shared<UserData> user = InfoManager::Instance()->UserData;
    if (!user->CutScenePlayed()) {
        StartOpening();
    } else if (user->IsIngameTutorialAllDone()) {
        OpenFirstView(false);
        CheckForDailyReward();
    } else if (const int lastStep = user->GetLastCompletedIngameTutorial(); lastStep > 0) {
        co_await ResumeTutorial(lastStep);
    } else {
        StartTutorial();
    }
}

void Scene_InGame::StartOpening() {
    constexpr int kOpeningStory = 1;
    // Returns without waiting for the story to end, so the rest of the loading goes on meanwhile;
    // the tutorial starts from the callback.
    CutSceneManager::Instance()->StartCutScene(kOpeningStory,
                                               [self = Ref<Scene_InGame>(this)] { self->StartTutorial(); });
}

void Scene_InGame::StartTutorial() {
    OpenFirstView(false);
    CommonUIHelper::Instance()->OnCreateTutorialPopup(TutorialType::StartIngame);
}

// Rebuilds the place where the player left off. After step 7 the popup belonging to 7 is opened
// again, and a second later the tutorial goes on with step 8.
Task<> Scene_InGame::ResumeTutorial(int lastTutorialIndex) {
    OpenFirstView(IsIngameTutorial(lastTutorialIndex));
    CheckAndShowPopup(lastTutorialIndex);
    co_await Delay(kTutorialResumeSeconds);
    CommonUIHelper::Instance()->OnCreateTutorialPopup(TutorialType{lastTutorialIndex + 1});
}

void Scene_InGame::OpenFirstView(bool isBoard) {
    // Asking for the world view still gives the board when the context refuses the world, so
    // callers need not check that first.
    _dataStack->ChangeGameView(isBoard || _dataStack->IsWorldViewRefused());
}

// Lists only the steps that leave a popup open for the next one; after the others the view alone
// is enough.
void Scene_InGame::CheckAndShowPopup(int lastTutorialIndex) {
    using enum TutorialType;
    const Ref<CommonUIHelper> popups = CommonUIHelper::Instance();
    switch (TutorialType{lastTutorialIndex}) {
        case MergeGenerator1_3: return popups->OnCreateIngameItemLevelUpPopup(TutorialItems::kBasket);
        case OpenItemInfo1_1:
        case OpenItemInfo1_2: return popups->OpenItemDescriptionPopup(TutorialItems::kBananas);
        case OutMeta1_1:
        case OutMeta2_1:
        case OutMeta3_1:
        case OutMeta4_1:
        case OutMeta5_1: return popups->OpenOutGameQuestPopup();
        case BottomDesc1:
        case GeneratorInfo2_1: return popups->OpenItemDescriptionPopup(TutorialItems::kDispenser);
        default: return;
    }
}

void Scene_InGame::CheckForDailyReward() {
    if (ADManager::Instance()->IsAdReady()) _dataStack->OfferDailyPopup();
}

void Scene_InGame::Inner_Update() {
    // The new-day timer counts frames, so it misses a midnight that the device sleeps through.
    const Shared<UserData_DailyQuest> missions = InfoManager::Instance()->DailyQuest;
    // Hands over the day the missions date from, not today: the handler returns early when the
    // given day is still the current one.
    if (_hasDayStarted && missions->ShouldReset()) OnDone_NewDay(missions->DailyQuestDataItem->questDate.Date());
}

// The callback keeps the day it was armed on. Armed on the 4th, it is set for the start of the 5th
// and passes the 4th to the handler.
void Scene_InGame::ArmNewDayTimer() {
    const DateTime today = DateTime::Today();
    TimerManager::Instance()->AddTimer(TimerType::NewDay, today.AddDays(1),
                                       [today](const TransformerEvent&) { OnDone_NewDay(today); });
}

void Scene_InGame::OnDone_NewDay(DateTime armedOn) {
    // Armed again before the early return, so a timer that fires slightly too soon, with the clock
    // still on the 4th, gets another try.
    ArmNewDayTimer();
    // Frame time can run ahead of the clock.
    if (DateTime::Today() == armedOn) return;

    const Ptr<InfoManager> player = InfoManager::Instance();
    // The energy and mission data are reset before the event goes out, so its listeners read the
    // new day's values. The video bonus is reset before the popup and side panel are redrawn from
    // it.
    player->UserData->ResetDaily();
    player->DailyQuest->ResetAll();
    EventDelegateManager::Instance()->DayChanged();
    player->Shop->ResetVideoBonus();
    UIManager::Instance()->RefreshVideoBonusPopup();
    UIManager::Instance()->RefreshLeftSidePanel();
}

}  // namespace game
