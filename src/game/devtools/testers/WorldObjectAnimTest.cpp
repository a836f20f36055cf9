/*
 * Runs two routines side by side on the same sprites. LiftRuins starts a move and a scale tween
 * for one ruin after another, while CrossFade writes the alphas of both groups frame by frame, so
 * neither touches what the other drives. ResetWorldObject relies on the rise having finished.
 */
#include "game/devtools/testers/WorldObjectAnimTest.h"

#include "engine/animation/Curve.h"
#include "engine/animation/Tween.h"
#include "game/core/Debug.h"

namespace game::devtools {
namespace {

constexpr float kRise = 2;
constexpr double kRiseSeconds = 2, kShrinkSeconds = 1.5, kStaggerSeconds = 0.1;
constexpr float kFadeSeconds = 2;

// Puts z at 0, whatever it was.
Vec3 Raised(const Node& node, float height) {
    return {node.Position().x, node.Position().y + height, 0};
}

void SetAlphas(const std::vector<Ref<SpriteRenderer>>& sprites, float alpha, const char* errorIfMissing) {
    for (const Ref<SpriteRenderer>& sprite : sprites)
        sprite ? sprite->SetAlpha(alpha) : Debug::LogError(errorIfMissing);
}

}  // namespace

void WorldObjectAnimTest::ResetWorldObject() {
    GoBefore->SetActive(true);
    GoAfter->SetActive(false);
    for (const Ref<SpriteRenderer>& sprite : BeforeSprites) {
        sprite->SetAlpha(1);
        // The lowering is relative to where the ruin is now: it takes off the 2 units that a
        // finished rise added.
        sprite->GetNode().SetPosition(Raised(sprite->GetNode(), -kRise)).SetLocalScale(1);
    }
    for (const Ref<SpriteRenderer>& sprite : AfterSprites) sprite->SetAlpha(0);
}

void WorldObjectAnimTest::PlayChangeAreaAnim() {
    StopAllRoutines();
    StartRoutine(LiftRuins());
    StartRoutine(CrossFade());
}

Task<> WorldObjectAnimTest::LiftRuins() {
    // The dip makes a ruin swell before it shrinks.
    const Curve<float> shrinking{{0, 0}, {0.25f, -0.2f}, {1, 1}};
    for (const Ref<SpriteRenderer>& sprite : BeforeSprites) {
        if (!sprite) continue;
        Node& ruin = sprite->GetNode();
        TweenMove(ruin, Raised(ruin, kRise), kRiseSeconds);
        // The curve is captured by value because the tween still runs when this routine has ended.
        // At a quarter of the time it gives -0.2, which takes a scale of 1 to 1.2.
        TweenScale(ruin, 0, kShrinkSeconds).SetEase([shrinking](float t) { return shrinking.Evaluate(t); });
        // Staggers the starts: the fourth ruin sets off 0.3 seconds after the first. A missing
        // sprite costs no wait.
        co_await Delay(kStaggerSeconds);
    }
}

Task<> WorldObjectAnimTest::CrossFade() {
    GoBefore->SetActive(true);
    GoAfter->SetActive(true);
    for (float elapsed = Time::Delta(); elapsed <= kFadeSeconds; elapsed += Time::Delta()) {
        // After 0.5 of the 2 seconds the ruins are at 0.75 and the restored spots at 0.25.
        SetAlphas(BeforeSprites, 1 - elapsed / kFadeSeconds, "Play Before Alpha Error");
        SetAlphas(AfterSprites, elapsed / kFadeSeconds, "Play After Alpha error");
        co_await NextFrame();
    }
    GoBefore->SetActive(false);
    GoAfter->SetActive(true);
}

}  // namespace game::devtools
