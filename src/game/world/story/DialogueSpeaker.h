#pragma once

#include <string_view>

#include "engine/animation/Tween.h"
#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "game/core/Prelude.h"

namespace game {

class SpineSkinChanger;

/// One actor of the cutscene's pool, who is dressed as whichever character a shot needs.
class DialogueSpeaker : public Component {
public:
    static constexpr int kNobody = -1;
    /// The direction that leaves a speaker as set up; any other mirrors.
    static constexpr int kAsSetUp = 1;

    int CharacterIdx() const { return _characterIdx; }
    /// The character must have a row in the table.
    void SetDialogueSpeaker(int characterIdx, Vec3 position, int direction);
    void SetPosition(Vec3 position) { GetNode().SetPosition(position); }
    void SetDirection(int direction);
    /// A speaker who fades out stays active until the fade is over.
    void SetActive(bool active, bool withFade);
    /// Hides at once and stands for nobody.
    void Reset();
    /// In the world.
    Rect GetBounds() const { return _skeletonAnimation->Bounds(); }

    /// Plays it once and then idles again.
    void PlayAnimation(std::string_view animName);
    void PlayIdleAnimation();

protected:
    void Awake() override;

private:
    Tween Fade(float from, float to);

    int _characterIdx = kNobody;
    Ref<SpineSkinChanger> _spineSkinChanger;
    Ref<SkeletonAnimation> _skeletonAnimation;
    Vec3 _originScale{1, 1, 1};
    bool _playingIdle = false;
    Tween _fadeTweener;
};

}  // namespace game
