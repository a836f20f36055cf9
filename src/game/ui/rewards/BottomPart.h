#pragma once

#include <functional>
#include <vector>

#include "game/core/Prelude.h"

namespace engine {
class Animator;
}

namespace game {

class RewardAnimation;

/// A reward popup's own copy of the board button, to which items and cooking boosts fly. It appears with the first
/// flight and leaves after the last landing. Flights for which no icon is free are left out.
class BottomPart : public Component {
public:
    static constexpr const char* kShowState = "UI_Bottom_Show";
    static constexpr const char* kHideState = "UI_Bottom_Hide";

    /// Drops all flights and hides the strip.
    void Reset();
    /// Flies each item from its start; ends when the strip has left.
    Task<> PlayAnims(std::vector<Vec3> startPos, std::vector<int> itemIndexs);
    /// These two end once the icon is on its way.
    Task<> PlayAnim(Vec3 startPos, int itemIndex);
    Task<> PlayCookBoostAnim(Vec3 startPos);
    /// Waits for the last landing and lets the strip leave, once for all who wait.
    Task<> WaitForEnd();

    Ref<Node> _ingameIcon;
    std::vector<Ref<RewardAnimation>> _anims;
    Ref<Animator> _thisAnim;

protected:
    void OnDisable() override { DropFlights(); }

private:
    using Launch = std::function<void(RewardAnimation& icon, Vec3 endPos, Action onLanded)>;

    Task<> Fly(Launch launch);
    Task<> Leave();
    void Show();
    void DropFlights();

    /// Cancels the flights that wait for the strip to slide in.
    CancellationSource _token;
    int _totalAnimCount = 0;
    int _completedAnimCount = 0;
    Task<> _leaving;
};

}  // namespace game
