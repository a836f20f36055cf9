/*
 * Start turns the route into a looping timeline, and Update plays it back. Each frame's position
 * comes from the timer, while animation and facing are derived from how x has changed since the
 * frame before.
 */
#include "game/world/characters/CharacterPatrolManage.h"

#include "engine/animation/skeleton/SkeletonAnimation.h"

namespace game {
namespace {

constexpr float kRestSeconds = 2;
constexpr const char* kWalk = "walk";
constexpr const char* kRest = "Idle";

}  // namespace

void CharacterPatrolManage::Start() {
    m_vLocalScale = GetNode().LocalScale();
    // Without a route or a positive speed, the timer from the field's initialiser stays and is not
    // started, so Update has an object to ask.
    if (m_pPositionList.empty() || m_fSpeed <= 0) return;

    GetNode().SetPosition(m_pStartPos);
    m_vBeforePosition = m_pStartPos;
    m_pTimer = std::make_unique<Transformer_Vector3>(m_pStartPos);
    Vec3 previous = m_pStartPos;
    for (const Vec3& point : m_pPositionList) {
        // Each point is entered twice, for arrival and departure, which makes the rest. From x 0
        // at speed 2, a point at x 4 is reached at 2 seconds and left at 4; one at x 10 follows at
        // 7 and is left at 9.
        m_fTime += glm::distance(Vec2(previous), Vec2(point)) / m_fSpeed;
        m_pTimer->AddEvent(TransformerEvent_Vector3(m_fTime, point));
        m_fTime += kRestSeconds;
        m_pTimer->AddEvent(TransformerEvent_Vector3(m_fTime, point));
        previous = point;
    }
    m_pTimer->SetLoop(true);
    m_pTimer->OnPlay();
    Play(kWalk);
}

void CharacterPatrolManage::Update() {
    if (!m_pTimer->IsPlaying()) return;
    m_pTimer->Update(Time::DeltaTime());
    const Vec3 position(Vec2(m_pTimer->GetCurVector3()), 0);
    GetNode().SetPosition(position);

    const bool isWalking = position.x != m_vBeforePosition.x;
    // Changed only while x changes, so a resting character keeps facing the way it came.
    if (isWalking) m_IsFlip = position.x > m_vBeforePosition.x;
    Play(isWalking ? kWalk : kRest);
    // Built from the scale saved in Start, because mirroring the current scale would turn the
    // character round again in each frame.
    GetNode().SetLocalScale(m_vLocalScale * Vec3(m_IsFlip ? -1 : 1, 1, 1));
    m_vBeforePosition = position;
}

void CharacterPatrolManage::Play(const char* animation) const {
    GetComponent<SkeletonAnimation>()->SetAnimationName(animation);
}

}  // namespace game
