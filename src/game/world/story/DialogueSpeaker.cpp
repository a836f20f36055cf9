/*
 * Dresses, places, fades and animates one actor of a cutscene. SetDialogueSpeaker changes skin,
 * place and facing but not visibility, which is left to SetActive. The two share no state except
 * the node, while _fadeTweener holds the one fade that may be running.
 */
#include "game/world/story/DialogueSpeaker.h"

#include "game/core/SpineConst.h"
#include "game/data/Metadata.h"
#include "game/world/characters/SpineExtensions.h"
#include "game/world/characters/SpineSkinChanger.h"

namespace game {
namespace {

constexpr double kFadeSeconds = 0.7;

}  // namespace

void DialogueSpeaker::Awake() {
    _spineSkinChanger = GetComponent<SpineSkinChanger>();
    _skeletonAnimation = GetComponent<SkeletonAnimation>();
    // The absolute value drops any mirroring, so that SetDirection alone decides the facing: a
    // scale of -1.12 is kept as 1.12.
    _originScale = {glm::abs(Vec2(GetNode().LocalScale())), 1};
}

void DialogueSpeaker::SetDialogueSpeaker(int characterIdx, Vec3 position, int direction) {
    _characterIdx = characterIdx;
    _spineSkinChanger->SetCharacterSkin(Metadata::Character.GetInfo(characterIdx)->preset_idx);
    SetPosition(position);
    SetDirection(direction);
}

void DialogueSpeaker::SetDirection(int direction) {
    GetNode().SetLocalScale(_originScale * Vec3(direction == kAsSetUp ? 1 : -1, 1, 1));
}

void DialogueSpeaker::SetActive(bool active, bool withFade) {
    // A fade-out left running would deactivate the speaker after it had been shown again.
    _fadeTweener.Kill();
    if (!withFade) {
        _skeletonAnimation->GetSkeleton().SetAlpha(active ? 1 : 0);
        GetNode().SetActive(active);
    } else if (active) {
        // Cleared before the node wakes, or the actor could flash up opaque ahead of the fade.
        _skeletonAnimation->GetSkeleton().SetAlpha(0);
        GetNode().SetActive(true);
        _fadeTweener = Fade(0, 1);
    } else {
        _fadeTweener = Fade(1, 0).OnComplete([this] { GetNode().SetActive(false); });
    }
    // Keeps PlayIdleAnimation from restarting an idle loop that is already set.
    if (active && _skeletonAnimation->AnimationName() == SpineConst::AnimKey_Idle) _playingIdle = true;
}

Tween DialogueSpeaker::Fade(float from, float to) {
    return Tween(*this, kFadeSeconds,
                 [=, this](float t) { _skeletonAnimation->GetSkeleton().SetAlpha(Lerp(from, to, t)); });
}

void DialogueSpeaker::Reset() {
    _characterIdx = kNobody;
    _spineSkinChanger->Reset();
    SetActive(false, false);
}

void DialogueSpeaker::PlayAnimation(std::string_view animName) {
    if (!_skeletonAnimation) return;
    SpineExtensions::InsertAnimation(_skeletonAnimation->State(), 0, animName, true);
    // Lets the next PlayIdleAnimation through, which would otherwise return early.
    _playingIdle = false;
}

void DialogueSpeaker::PlayIdleAnimation() {
    if (_playingIdle || !_skeletonAnimation) return;
    _skeletonAnimation->State().SetAnimation(0, SpineConst::AnimKey_Idle, true);
    _playingIdle = true;
}

}  // namespace game
