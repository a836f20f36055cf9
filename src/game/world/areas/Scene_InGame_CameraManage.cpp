/*
 * Turns touches into movement and zoom of an orthographic camera, and keeps its view on the map's
 * picture. Update notes where a single finger came down and where the camera stood then.
 * FixedUpdate first restores the depth and clip plane, then passes two fingers to Pinch or one
 * moving finger to LeftMouseDrag. Both end in a clamp against AllowedCenters, which depends on the
 * current zoom.
 */
#include "game/world/areas/Scene_InGame_CameraManage.h"

#include <glm/geometric.hpp>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "game/ui/DataStack_InGame.h"
#include "platform/Services.h"

namespace game {
namespace {

constexpr float kSmallestSize = 0.05f;
constexpr float kSamePlaceDistance = 1e-5f;

/// Unlike std::clamp it allows limits that have crossed, and then tests the lower one first.
float Limit(float value, float lower, float upper) {
    // With a lower limit of 7 and an upper of 3, a value of 5 gives 7 and a value of 8 gives 3.
    // For such limits std::clamp has undefined behaviour.
    return value < lower ? lower : std::min(value, upper);
}

Vec2 Limit(Vec2 point, const Rect& box) {
    return {Limit(point.x, box.Min().x, box.Max().x), Limit(point.y, box.Min().y, box.Max().y)};
}

}  // namespace

// KeepOnMap needs the camera that Awake fetched, and spriteBounds must be set by now.
void Scene_InGame_CameraManage::Start() {
    m_pData = DataStack_InGame::Current();
    KeepOnMap();
}

void Scene_InGame_CameraManage::Update() {
    if (Input::TouchCount() != 1 || Input::GetTouch(0).phase != TouchPhase::Began) return;
    // These two anchors belong together: LeftMouseDrag measures the finger's way from the first
    // and applies it to the second.
    hit_position = Input::PointerPosition();
    camera_position = GetNode().Position();
}

void Scene_InGame_CameraManage::FixedUpdate() {
    GuardSettings();
    // Besides the lifting of the last finger, a pointer over the UI, a selected UI object or
    // BlockCameraMove also ends a pinch here.
    if (!TakesInput()) {
        m_IsPinch = false;
        return;
    }
    // Computed anew in each step that takes input, since the zoom may have changed;
    // GetCameraBounds reads this stored copy during the drag.
    m_pCameraBounds = AllowedCenters();
    if (Input::TouchCount() == 2) return Pinch();
    if (Input::TouchCount() != 1 || m_IsPinch || Input::GetTouch(0).phase != TouchPhase::Moved) return;
    current_position = Input::PointerPosition();
    LeftMouseDrag();
}

void Scene_InGame_CameraManage::GuardSettings() {
    // The exact comparison works because -10 and 5005 are whole numbers that a float holds without
    // rounding.
    if (GetNode().Position().z != kDepth) {
        platform::Services::Current().CrashLog().Log("Camera Z Position Changed");
        SetCameraPosition(GetNode().Position());
    }
    if (m_pMainCamera->farClipPlane != kFarClipPlane) {
        platform::Services::Current().CrashLog().Log("Camera far clipping Changed");
        m_pMainCamera->farClipPlane = kFarClipPlane;
    }
}

bool Scene_InGame_CameraManage::TakesInput() const {
    return Input::TouchCount() > 0 && !EventSystem::IsPointerOverUi() && !EventSystem::Selected() &&
           !m_pData->BlockCameraMove;
}

void Scene_InGame_CameraManage::Pinch() {
    m_IsPinch = true;
    const Touch first = Input::GetTouch(0), second = Input::GetTouch(1);
    // Taking off each finger's delta gives its previous position. If the gap grows from 300 to 310
    // pixels at a speed of 0.01, a size of 5 becomes 4.9, so spreading the fingers zooms in.
    const float before = glm::distance(first.position - first.delta, second.position - second.delta);
    const float now = glm::distance(first.position, second.position);
    const float size = m_pMainCamera->orthographicSize + (before - now) * orthoZoomSpeed;
    // A step that would leave the range is dropped whole, not cut to the limit: with a maximum of
    // 5.2, a step from 5.1 to 5.4 changes nothing.
    if (size < m_fMinZoomValue || size > m_fMaxZoomValue) return;
    // The floor matters when m_fMinZoomValue lies below it, as its default of 0 does; a size of 0
    // would leave no view.
    m_pMainCamera->orthographicSize = std::max(size, kSmallestSize);
    // Zooming out near an edge would show what lies beyond it. This clamp works out the bounds for
    // the new size, as m_pCameraBounds still holds those from before the zoom.
    KeepOnMap();
}

void Scene_InGame_CameraManage::LeftMouseDrag() {
    if (m_pData->IsIngame) return;
    const Ref<Camera> camera = Camera::Main();
    // Both points go through the camera as it stands now, so its own position cancels out and only
    // the finger's way in world units remains.
    const Vec3 dragged = camera->ScreenToWorldPoint(current_position) - camera->ScreenToWorldPoint(hit_position);
    // Subtracting makes the map follow the finger: with the camera at x 3 and a pan speed of 1, a
    // drag of 2 units to the right leads to x 1. Starting from the anchor keeps rounding errors
    // from adding up over the steps.
    m_pTargetPosition = camera_position - dragged * m_fPanSpeed;
    GetNode().SetPosition(GetCameraBounds());
}

Rect Scene_InGame_CameraManage::AllowedCenters() const {
    const Rect map = spriteBounds->Bounds();
    // The orthographic size is half the view's height. For a map from x 0 to 20, a size of 3 and
    // an aspect of 2, half the width is 6, so the centre may lie from x 6 to 14.
    const Vec2 half = Vec2(m_pMainCamera->Aspect(), 1) * m_pMainCamera->orthographicSize;
    return {map.x + half.x, map.y + half.y, map.width - 2 * half.x, map.height - 2 * half.y};
}

Vec3 Scene_InGame_CameraManage::ClampCamera(Vec3 targetPosition) const {
    return {Limit(Vec2(targetPosition), AllowedCenters()), targetPosition.z};
}

Vec3 Scene_InGame_CameraManage::GetCameraBounds() const {
    return {Limit(Vec2(m_pTargetPosition), m_pCameraBounds), GetNode().Position().z};
}

// ClampCamera passes z through, so the distance measures x and y alone.
bool Scene_InGame_CameraManage::CheckBoundaryInside(Vec3 vPos) const {
    return glm::distance(vPos, ClampCamera(vPos)) < kSamePlaceDistance;
}

void Scene_InGame_CameraManage::KeepOnMap() {
    GetNode().SetPosition(ClampCamera(GetNode().Position()));
}

}  // namespace game
