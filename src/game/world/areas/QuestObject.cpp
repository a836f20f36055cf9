/*
 * Switches a map spot between its two nodes, either at once or as an animated cross-fade. Init
 * asks the quest record which look applies, and ShowLook keeps exactly one node active.
 * PlayChangeAreaAnim runs two coroutines side by side: one lifts and shrinks the pieces, the other
 * fades both looks and ends in ShowLook(true). Each has its own cancellation source, so a new call
 * can stop the earlier run.
 */
#include "game/world/areas/QuestObject.h"

#include "engine/animation/Curve.h"
#include "engine/animation/Tween.h"
#include "game/core/Debug.h"
#include "game/player/InfoManager.h"

namespace game {
namespace {

constexpr double kRiseSeconds = 2;
constexpr double kShrinkSeconds = 1.5;
constexpr double kRiseStaggerSeconds = 0.1;

void SetAlpha(const std::vector<Ref<SpriteRenderer>>& sprites, float alpha, const char* errorIfMissing) {
    for (const Ref<SpriteRenderer>& sprite : sprites) {
        sprite ? sprite->SetAlpha(alpha) : Debug::LogError(errorIfMissing);
    }
}

// The fresh source is in place before the old one is cancelled, so the returned token belongs to
// the new run and starts out uncancelled.
CancellationToken Restart(CancellationSource& source) {
    std::exchange(source, {}).Cancel();
    return source.Token();
}

}  // namespace

void QuestObject::Init() {
    ShowLook(InfoManager::Instance()->OutGameQuest->IsQuestDone(AreaName, questOrder));
}

void QuestObject::ShowLook(bool isRestored) {
    Before->SetActive(!isRestored);
    After->SetActive(isRestored);
}

Task<> QuestObject::PlayChangeAreaAnim() {
    changing.Raise();
    // Only the fade is awaited, so the caller's wait does not depend on how many pieces there are
    // to lift.
    PlayMoveAsync(Restart(moveCancelToken)).Forget();
    co_await PlayAlphaAsync(Restart(alphaCancelToken));
}

Task<> QuestObject::PlayMoveAsync(CancellationToken token) {
    // The dip below zero makes each piece swell before it shrinks away.
    const Curve<float> swell{{0, 0}, {0.25f, -0.2f}, {1, 1}};
    // The loop walks a copy, because the coroutine suspends inside it and a change to
    // BeforeSprites meanwhile would invalidate the iterators.
    for (const Ref<SpriteRenderer>& sprite : std::vector(BeforeSprites)) {
        if (!sprite) continue;
        Node& piece = sprite->GetNode();
        TweenMove(piece, {piece.Position().x, piece.Position().y + offsetY, 0}, kRiseSeconds);
        TweenScale(piece, 0.0f, kShrinkSeconds).SetEase([swell](float t) { return swell.Evaluate(t); });
        // Pieces start one after another: the eleventh sets off a second after the first. The
        // token reaches only this wait, not the tweens already started.
        co_await Delay(kRiseStaggerSeconds, token);
    }
}

Task<> QuestObject::PlayAlphaAsync(CancellationToken token) {
    Before->SetActive(true);
    After->SetActive(true);
    // After 0.5 of the 2 seconds, the ruin stands at alpha 0.75 and the restored look at 0.25.
    for (float elapsed = 0; elapsed <= fadeinoutTime; elapsed += Time::Delta()) {
        SetAlpha(BeforeSprites, 1 - elapsed / fadeinoutTime, "Play Before Alpha Error");
        SetAlpha(AfterSprites, elapsed / fadeinoutTime, "Play After Alpha error");
        co_await NextFrame();
        // Tested straight after the wait, so that a superseded run writes no more alphas over
        // those of its successor and does not hide the ruin early.
        if (token.IsCancelled()) co_return;
    }
    // A long last frame would otherwise leave the spot see-through.
    SetAlpha(AfterSprites, 1, "Play After Alpha error");
    ShowLook(true);
}

}  // namespace game
