#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"
#include "game/core/UniTimer.h"

namespace game::devtools {

/// Small trials: swapping a sprite, a reward's flight, a timer, rolling digits and the log.
class SImpleTest : public Component {
public:
    void ToFirst();
    void ToSecond();
    void PlayReward();
    /// In seconds; a speed of 1 is a thousand pixels a second.
    static float GetDuration(float distance, float speed) { return distance / speed / 1000; }
    void StartTimer();
    void StopTimer();
    /// Rolls the label to a random number.
    void DoText();
    static void LogList(const std::vector<std::string>& entries);

    Ref<Image> target;
    /// Addresses; one that is no sprite's clears the image.
    std::string first, second;
    float speed = 1;
    Ref<Node> reward, rewardEndPos;
    Shared<UniTimer> _uniTimer;
    Ref<Text> _animText;

protected:
    void Start() override;
};

}  // namespace game::devtools
