/*
 * Stages the restoration of a spot on the world map and what follows it. FocusQuestAndPlay blocks
 * touches and hides the mark, FlyToAndPlay moves the camera and lets the area play its change, and
 * FinishRestoration undoes the block, offers the popups that are due and sets the mark for the
 * next quest. A quest without a spot skips straight to the last step, so the block is lifted on
 * that path too.
 */
#include "game/world/areas/AreaManager.h"

#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "game/core/Debug.h"
#include "game/data/Metadata.h"
#include "game/orders/tutorial/TutorialItems.h"
#include "game/player/InfoManager.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/UIManager.h"
#include "game/world/areas/AreaObject.h"
#include "game/world/areas/AreaQuestIcon.h"
#include "game/world/areas/Scene_InGame_CameraManage.h"
#include "game/world/quests/OutGameQuestWaveRewardPopup.h"

namespace game {
namespace {

constexpr double kZoomSeconds = 0.7;
constexpr double kFlightSeconds = 1;
constexpr int kAttendanceLevel = 5;

}  // namespace

void AreaManager::Awake() {
    MonoSingleton::Awake();
    // The areas are gathered once, so Init and FindArea know only those below this node at this
    // moment.
    _areaObjects = GetNode().GetComponentsInChildren<AreaObject>();
}

void AreaManager::Init() {
    for (const Ref<AreaObject>& area : _areaObjects) area->Init();
    SetQuestMark();
}

void AreaManager::SetQuestMark() {
    const std::string category = InfoManager::Instance()->OutGameQuest->GetCurrentCategory();
    // With no current category the mark is left as it is. After the last restoration it therefore
    // stays hidden, as FocusQuestAndPlay left it.
    if (category.empty()) return;
    if (const Ref<AreaObject> area = FindArea(category)) _areaQuestIcon->SetIcon(area);
}

Ref<AreaObject> AreaManager::FindArea(const std::string& category) const {
    for (const Ref<AreaObject>& area : _areaObjects) {
        if (area->GetAreaName() == category) return area;
    }
    Debug::LogError("[" + category + "]에 해당하는 area object를 찾지 못했습니다.");
    return nullptr;
}

void AreaManager::FocusQuestAndPlay(int questIndex) {
    _isPlaying = true;
    _areaQuestIcon->GetNode().SetActive(false);
    CommonUIHelper::Instance()->BlockFullTouch(true);

    const auto quest = Metadata::OutGameQuest.GetInfo(questIndex);
    const Ref<AreaObject> area = quest ? FindArea(quest->category) : nullptr;
    // Checked before the flight, because GetQuestMarkPos answers zero for a missing spot and the
    // camera would fly to the middle of the world.
    if (!area || !area->FindQuestObject(questIndex)) return FinishRestoration();
    FlyToAndPlay(area, questIndex).Forget();
}

Task<> AreaManager::FlyToAndPlay(Ref<AreaObject> area, int questIndex) {
    const Ref<Camera> camera = Camera::Main();
    // The zoom is started but not awaited, so it runs beside the flight. It takes 0.7 seconds
    // against the flight's 1, and is over when the spot begins to change.
    TweenValue(
        *camera, [camera] { return camera->orthographicSize; },
        [camera](float size) { camera->orthographicSize = size; }, kFocusSize, kZoomSeconds)
        .SetEase(Ease::Linear);
    // Only x and y come from the mark; the depth is the camera's own.
    const Vec3 target(Vec2(area->GetQuestMarkPos(questIndex)), Scene_InGame_CameraManage::kDepth);
    // The flight outruns the zoom, and from a wide view would show what lies beyond the map.
    const Action keepOnMap = [keeper = camera->GetComponent<Scene_InGame_CameraManage>()] { keeper->KeepOnMap(); };
    co_await TweenMove(camera->GetNode(), target, kFlightSeconds).OnUpdate(keepOnMap);
    area->Play(questIndex, [self = Ref<AreaManager>(this)] { self->FinishRestoration(); }).Forget();
}

void AreaManager::FinishRestoration() {
    // First, so that a popup which fails to open cannot leave the game deaf to touches.
    _isPlaying = false;
    _lockOtherLobbyAction = false;
    CommonUIHelper::Instance()->BlockFullTouch(false);

    // The tutorial goes first, and the attendance popup is offered only when no tutorial was
    // started.
    if (!CheckTutorial()) ShowAttendanceReward();
    SetQuestMark();
    if (InfoManager::Instance()->OutGameQuest->CanWaveBeClear()) UIManager::Instance()->OpenOutGameWaveRewardPopup();
}

// Looks once per frame whether the popup is still active, and releases the lobby lock only after
// it has closed.
Task<> AreaManager::ShowMissedWaveReward() {
    UIManager::Instance()->OpenOutGameWaveRewardPopup();
    const Ref<Node> popup = UIManager::Instance()->_outgameWaveRewardPopup->UIContainer();
    while (popup->ActiveSelf()) co_await NextFrame();
    _lockOtherLobbyAction = false;
}

void AreaManager::ShowAttendanceReward() {
    const Ptr<InfoManager> player = InfoManager::Instance();
    // The level must match exactly: a player at level 6 is not offered the popup here, even with
    // no stamp taken.
    if (player->DailyReward->IsAttendaceRewarded() || player->UserData->GetLevel() != kAttendanceLevel) return;
    CommonUIHelper::Instance()->OpenDailyRewardPopup();
}

bool AreaManager::CheckTutorial() {
    const Shared<UserData> user = InfoManager::Instance()->UserData;
    if (user->IsTutorialDone(TutorialType::LevelUp1) || user->GetLevel() != TutorialItems::kFirstRewardLevel)
        return false;
    CommonUIHelper::Instance()->OnCreateTutorialPopup(TutorialType::LevelUp1);
    return true;
}

}  // namespace game
