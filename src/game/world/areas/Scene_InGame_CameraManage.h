#pragma once

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Prelude.h"

namespace game {

class DataStack_InGame;

/// Lets one finger drag the world map and two fingers zoom it, without ever showing what lies beyond its picture.
/// It sits on the camera's node.
class Scene_InGame_CameraManage : public Component {
public:
    static constexpr float kDepth = -10;
    static constexpr float kFarClipPlane = 5005;

    /// The nearest position from which only the map is in view.
    Vec3 ClampCamera(Vec3 targetPosition) const;
    bool CheckBoundaryInside(Vec3 vPos) const;
    void KeepOnMap();
    void SetCameraPosition(Vec3 pos) { GetNode().SetPosition({pos.x, pos.y, kDepth}); }
    /// The pan's target, held within the bounds of this step.
    Vec3 GetCameraBounds() const;
    /// Follows the finger by its whole way since it came down.
    void LeftMouseDrag();

    /// The change in size for each pixel of a pinch.
    float orthoZoomSpeed = 1;
    float m_fPanSpeed = 1;
    /// The range of the camera's size.
    float m_fMinZoomValue = 0, m_fMaxZoomValue = 0;
    /// The map's picture.
    Ref<SpriteRenderer> spriteBounds;

protected:
    void Awake() override { m_pMainCamera = GetComponent<Camera>(); }
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void GuardSettings();
    bool TakesInput() const;
    /// Where the camera's centre may lie. Its size is negative along an axis on which the view exceeds the map.
    Rect AllowedCenters() const;
    void Pinch();

    Ref<Camera> m_pMainCamera;
    Shared<DataStack_InGame> m_pData;
    /// On the screen: where the finger came down, and where it is.
    Vec2 hit_position{0, 0}, current_position{0, 0};
    /// Where the camera stood when the finger came down.
    Vec3 camera_position{0, 0, 0};
    Vec3 m_pTargetPosition{0, 0, 0};
    Rect m_pCameraBounds;
    /// Lasts until every finger has lifted, so that one left over from a pinch does not pan.
    bool m_IsPinch = false;
};

}  // namespace game
