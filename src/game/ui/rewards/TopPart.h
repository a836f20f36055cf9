#pragma once

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"
#include "game/core/RewardType.h"

namespace engine {
class Animator;
}

namespace game {

class RewardAnimation;
class UI_State_Group;

/// A reward popup's own copy of the top bar. It appears with the first icon that flies to it, shows each new amount as
/// its icon lands, and leaves after the last. Start positions are in the world; nobody needs to await a flight.
class TopPart : public Component {
public:
    static constexpr const char* kShowState = "UI_Top_Show";
    static constexpr const char* kHideState = "UI_Top_Hide";

    /// Drops all flights and shows the player's present numbers.
    void Reset();
    void SetCurrenyText();

    Task<> PlayGoldRewardAnim(Vec3 startPos);
    Task<> PlayEnergyRewardAnim(Vec3 startPos);
    Task<> PlayJewelRewardAnim(Vec3 startPos);
    /// `prevLevel` is the level before the experience was added.
    Task<> PlayExpRewardAnim(Vec3 startPos, int prevLevel);
    /// Only jewels fly. `onComplete` runs at the end of this and every later hide.
    void PlayAnimReward(RewardType rewardType, int itemIndex, Vec3 startPos, Action onComplete);
    Task<> OnDoneAllAnim();
    static float GetDuration(float distance, float speed) { return distance / speed / 1000; }

    Ref<Text> _level;
    Ref<Image> _expFillArea;
    Ref<UI_State_Group> _energyGroup;
    Ref<Text> _energy, _remainTimeText, _gold, _jewel;
    Ref<Node> _levelEnd, _energyEnd, _goldEnd, _jewelEnd;
    Ref<RewardAnimation> _goldAnim, _jewelAnim, _expAnim, _energyAnim;
    float speed = 1;
    Ref<Animator> _thisAnim;

protected:
    void Update() override;
    void OnDisable() override;

private:
    Task<> Fly(RewardType type, Ref<RewardAnimation> flight, Vec3 startPos, Ref<Node> end, Action showAmount);
    void StopHiding();
    void DropFlights();

    bool _infiniteEnergyOn = false;
    int _totalAnimCount = 0;
    int _completedAnimCount = 0;
    Action _onComplete;
    /// Cancels the flights that wait for the bar to slide in.
    CancellationSource _departures;
    Task<> _hiding;
};

}  // namespace game
