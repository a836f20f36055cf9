/*
 * Flies a reward icon along a cubic curve and reports the landing. Both Play overloads find a
 * sprite and pass it to Launch, which places the icon and has MakeBezier build the curve. Update
 * then advances the curve and moves the icon, until the curve's callback calls Land.
 */
#include "game/ui/rewards/BezierAnimation.h"

#include "engine/ui/Image.h"
#include "game/core/assets/SpriteManager.h"
#include "game/core/assets/SpritePathConst.h"
#include "game/data/GameDefine.h"

namespace game {
namespace {

constexpr double kFlightSeconds = 1;
constexpr float kShortestNormal = 0.00001f;

Vec3 UnitNormal(Vec3 a, Vec3 b) {
    // The positions are taken as vectors from the origin, and the result is perpendicular to both:
    // (1,0,0) and (0,2,0) give (0,0,2), shortened to (0,0,1). Parallel or zero vectors have no
    // normal; returning zero avoids a division by zero and leaves the curve without a bulge.
    const Vec3 normal = glm::cross(a, b);
    const float length = glm::length(normal);
    return length > kShortestNormal ? normal / length : Vec3(0);
}

}  // namespace

void BezierAnimation::Play(RewardType rewardType, const Node& startPoint, Node& endPoint) {
    Launch(SpriteManager::Instance()->GetSprite(SpritePathConst::GetSpritePath(rewardType)), startPoint, endPoint);
}

void BezierAnimation::Play(int rewardItemIdx, const Node& startPoint, Node& endPoint) {
    Launch(SpriteManager::Instance()->GetSprite(RewardType::Item, rewardItemIdx), startPoint, endPoint);
}

void BezierAnimation::Launch(const Sprite& icon, const Node& startPoint, Node& endPoint) {
    _endPoint = endPoint;
    _rewardImage->SetSprite(icon).GetNode().SetActive(true).SetPosition(startPoint.Position());
    GetNode().SetActive(true);
    MakeBezier();
}

Shared<Transformer_Bazier4> BezierAnimation::StartCurve(Vec3 start, Vec3 end) {
    const Vec3 bulge = UnitNormal(start, end) * GameDefine::m_fCreateItem_vCrossValue;
    auto curve = MakeShared<Transformer_Bazier4>(start);
    // The two inner control points are the ends moved by the same bulge, so the curve leaves and
    // arrives on the same side.
    curve->AddEvent(TransformerEvent_Vector3(0, start + bulge));
    curve->AddEvent(TransformerEvent_Vector3(0, end + bulge));
    curve->AddEvent(TransformerEvent_Vector3(kFlightSeconds, end));
    curve->OnPlay();
    return curve;
}

void BezierAnimation::MakeBezier() {
    // Reads the icon's current position as the start, so Launch must place the icon and store
    // _endPoint first. The target is read once; the curve does not follow it if it moves.
    _bezierTransfomer = StartCurve(_rewardImage->GetNode().Position(), _endPoint->WorldCenter());
    _bezierTransfomer->SetCallback(nullptr, [this](const TransformerEvent&) { Land(); });
}

void BezierAnimation::Update() {
    if (!_bezierTransfomer->IsPlaying()) return;
    _bezierTransfomer->Update(Time::DeltaTime());
    _rewardImage->GetNode().SetPosition(_bezierTransfomer->GetCurVector3());
}

void BezierAnimation::Land() {
    // Hidden before the signal is raised, so that a flight started by a subscriber is not hidden
    // again.
    GetNode().SetActive(false);
    // Emptied first, so that a subscriber can start the next flight and subscribe to that.
    std::exchange(OnAnimationComplete, {}).Raise();
}

}  // namespace game
