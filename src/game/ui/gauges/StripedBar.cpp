/*
 * Advances two timers each frame: one slides the stripe by half its length over and over, the
 * other carries a ratio to 1 and hands it to the subclass's ShowFill. Init lets the subclass place
 * the stripe first, since SetTimer takes its start and distance from the placed node.
 */
#include "game/ui/gauges/StripedBar.h"

#include "game/ui/states/UI_State_Group.h"

namespace game {
namespace {

constexpr float kLengthStep = 100;

/// Twice the bar, in whole sprites, so that sliding by half of it never uncovers the bar.
float StripeLength(float barWidth, float spriteWidth) {
    float length = 2 * barWidth;
    // A bar of 150 with a sprite of 64 gives 300, which is raised to 320, five sprites. A sprite
    // width of 0 skips the rounding, as fmod has no result for it.
    if (const float rest = spriteWidth > 0 ? std::fmod(length, spriteWidth) : 0; rest != 0)
        length += spriteWidth - rest;
    // A bar of 150 with a sprite of 100 goes from 300 to 400, so that the half is 200, two whole
    // sprites, and the loop restarts on the same picture.
    return std::fmod(length / kLengthStep, 2.0f) != 0 ? length + kLengthStep : length;
}

}  // namespace

void StripedBar::Init() {
    SetPosition();
    SetTimer();
}

void StripedBar::PlaceStripe(Node& stripe, float spriteWidth) {
    const Vec2 bar = m_pBG->Size();
    m_pSlidingNode = stripe;
    m_fSpriteImageWidthSize = spriteWidth;
    stripe.SetSize({StripeLength(bar.x, m_fSpriteImageWidthSize), bar.y});
    stripe.SetLocalPosition({m_IsAnimationRight ? 0 : bar.x, 0, 0});
}

void StripedBar::SetTimer() {
    const Vec2 start(m_pSlidingNode->LocalPosition());
    const float distance = m_pSlidingNode->Size().x / 2;
    m_pTimer_Loop = MakeShared<Transformer_Vector2>(start);
    // Without a positive speed the new timer stays unplayed, which drops an earlier loop and
    // avoids a division by zero.
    if (m_fAnimationSpeed <= 0) return;
    const Vec2 target{start.x + (m_IsAnimationRight ? distance : -distance), 0};
    // A stripe of 400 slides 200 pixels, which takes 2 seconds at a speed of 100.
    m_pTimer_Loop->AddEvent(TransformerEvent_Vector2(distance / m_fAnimationSpeed, target));
    m_pTimer_Loop->SetLoop(true);
    m_pTimer_Loop->OnPlay();
}

void StripedBar::SetImageComplete(bool IsComplete) {
    GetComponent<UI_State_Group>()->ChangeState(IsComplete ? eStateList::Complete : eStateList::Normal);
}

void StripedBar::RunFill(float from, float seconds, OnCompleteEventDone onFull) {
    // A new timer takes the place of a running one, so a second fill starts from its own ratio.
    m_pTimer_Scalar = MakeShared<Transformer_Scalar>(from);
    m_pTimer_Scalar->AddEvent(TransformerEvent_Scalar(seconds, 1));
    // The callback has to be set before OnPlay, because a fill without duration ends there.
    m_pTimer_Scalar->SetCallback(nullptr, std::move(onFull));
    m_pTimer_Scalar->OnPlay();
    // A fill without duration is over already and gets no frame in which to show.
    ShowFill(m_pTimer_Scalar->GetCurScalar());
}

void StripedBar::Update() {
    if (m_pTimer_Loop->IsPlaying()) {
        m_pTimer_Loop->Update(Time::DeltaTime());
        m_pSlidingNode->SetLocalPosition({m_pTimer_Loop->GetCurVector2(), 0});
    }
    if (m_pTimer_Scalar->IsPlaying()) {
        m_pTimer_Scalar->Update(Time::DeltaTime());
        ShowFill(m_pTimer_Scalar->GetCurScalar());
    }
}

}  // namespace game
