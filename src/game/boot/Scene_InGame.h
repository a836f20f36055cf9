#pragma once

#include "game/core/scene/CScene.h"

namespace game {

class DataStack_InGame;

/// The root of the in-game scene. Behind the loading screen it sets the scene's parts up, one step a frame, and then
/// chooses what the player sees first. It also starts each new day.
class Scene_InGame : public CScene {
public:
    /// Whether a player whose last finished step was this one goes on at the board.
    static bool IsIngameTutorial(int lastTutorialIdx);

    Ref<Node> m_pPannelManageObject;
    Ref<Node> m_pObject_CanvasBoard;
    Ref<Node> m_pTopLayer_ForQuest;
    Ref<Node> m_pObject_Inventory;
    Ref<Node> m_pObject_CanvasLoading;
    Ref<Node> m_pObject_Home;

protected:
    void Awake() override;
    void Initialize() override { Init().Forget(); }
    void Destroy() override;
    void Inner_Update() override;
    void Inner_FixedUpdate() override {}

private:
    Task<> Init();
    // The steps of Init, in order.
    void FillContext();
    void InitPicking();
    void InitPanels();
    void InitBoardAndWorld();
    void InitShopAndHints();
    void InitDay();
    void InitSession();
    void FinishLoading();

    Task<> WaitForLoading();
    /// Comes before the first screen, so that no tutorial step or daily popup lies across it.
    Task<> PayMissedStarWave();
    Task<> ShowFirstScreen();
    void StartOpening();
    void StartTutorial();
    Task<> ResumeTutorial(int lastTutorialIndex);
    /// Opens the board instead of a world that stays shut.
    void OpenFirstView(bool isBoard);
    /// Reopens the popup in which the tutorial was interrupted.
    void CheckAndShowPopup(int lastTutorialIndex);
    void CheckForDailyReward();

    static void ArmNewDayTimer();
    static void OnDone_NewDay(DateTime armedOn);

    Shared<DataStack_InGame> _dataStack;
    bool _hasDayStarted = false;
};

}  // namespace game
