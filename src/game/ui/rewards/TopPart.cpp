/*
 * Flies reward icons to the top bar and keeps the bar on screen until the last has landed. The
 * Play methods go through Fly, which shows the bar, waits for it to slide in and starts the icon;
 * each landing refreshes its number from the player's data. Two counters, of flights begun and
 * flights landed, decide when OnDoneAllAnim sends the bar away.
 */
#include "game/ui/rewards/TopPart.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Ui.h"
#include "game/player/InfoManager.h"
#include "game/ui/hud/PlayerReadout.h"
#include "game/ui/rewards/RewardAnimation.h"

namespace game {
namespace {

constexpr double kSlideInSeconds = 0.27;
constexpr double kRollSeconds = 0.4;
constexpr double kFillSeconds = 0.7;
constexpr double kLingerSeconds = 0.7;
constexpr double kSlideOutSeconds = 0.21;

const UserData& User() {
    return *InfoManager::Instance()->UserData;
}

void RollTo(Text& label, int amount) {
    // A roll from an earlier landing may still be running, and two tweens would write to the same
    // label.
    KillTweens(label);
    TweenScrambledDigits(label, std::to_string(amount), kRollSeconds);
}

}  // namespace

void TopPart::Reset() {
    DropFlights();
    SetCurrenyText();
}

void TopPart::SetCurrenyText() {
    _level->SetNumber(User().GetLevel());
    PlayerReadout::ShowWallet(*_gold, *_energy, *_jewel);
    _infiniteEnergyOn = PlayerReadout::ShowEnergyLook(*_energyGroup, _remainTimeText->GetNode());
    _expFillArea->SetFillAmount(PlayerReadout::ExpFill());
}

void TopPart::Update() {
    PlayerReadout::ShowEnergyCountdown(*_remainTimeText, _infiniteEnergyOn);
}

Task<> TopPart::PlayGoldRewardAnim(Vec3 startPos) {
    return Fly(RewardType::Gold, _goldAnim, startPos, _goldEnd, [this] { RollTo(*_gold, User().Gold()); });
}

Task<> TopPart::PlayEnergyRewardAnim(Vec3 startPos) {
    return Fly(RewardType::Energy, _energyAnim, startPos, _energyEnd, [this] {
        RollTo(*_energy, User().Energy());
        _infiniteEnergyOn = PlayerReadout::ShowEnergyLook(*_energyGroup, _remainTimeText->GetNode());
    });
}

Task<> TopPart::PlayJewelRewardAnim(Vec3 startPos) {
    return Fly(RewardType::Jewel, _jewelAnim, startPos, _jewelEnd, [this] { RollTo(*_jewel, User().Jewel()); });
}

Task<> TopPart::PlayExpRewardAnim(Vec3 startPos, int prevLevel) {
    return Fly(RewardType::EXP, _expAnim, startPos, _levelEnd, [this, prevLevel] {
        // After a level-up the bar fills to the end, because ExpFill() then measures progress
        // within the new level.
        TweenFillAmount(*_expFillArea, User().GetLevel() == prevLevel ? PlayerReadout::ExpFill() : 1, kFillSeconds);
    });
}

void TopPart::PlayAnimReward(RewardType rewardType, int /*itemIndex*/, Vec3 startPos, Action onComplete) {
    _onComplete = std::move(onComplete);
    if (rewardType == RewardType::Jewel) PlayJewelRewardAnim(startPos).Forget();
}

Task<> TopPart::Fly(RewardType type, Ref<RewardAnimation> flight, Vec3 startPos, Ref<Node> end, Action showAmount) {
    StopHiding();
    GetNode().SetActive(true);
    // Counted before the wait, so that an icon landing meanwhile does not pass for the last: it
    // makes 1 of 2, and the bar stays.
    ++_totalAnimCount;
    // The token is taken before the wait because DropFlights replaces the source; asked
    // afterwards, the new source would not be cancelled.
    const CancellationToken dropped = _departures.Token();
    co_await Delay(kSlideInSeconds);
    if (dropped.IsCancelled()) co_return;

    // The flight whose icon is taken over will never land.
    if (flight->InUse()) --_totalAnimCount;
    flight->Play(type, startPos, end->WorldCenter(), [this, showAmount] {
        showAmount();
        if (++_completedAnimCount == _totalAnimCount) _hiding = OnDoneAllAnim();
    });
}

Task<> TopPart::OnDoneAllAnim() {
    co_await Delay(kLingerSeconds);
    _thisAnim->Play(kHideState);
    co_await Delay(kSlideOutSeconds);
    // The copy keeps the callback alive while it runs, even if it sets another through
    // PlayAnimReward.
    if (const Action onComplete = _onComplete) onComplete();
    GetNode().SetActive(false);
}

void TopPart::StopHiding() {
    _hiding.Stop();
    // Stopping the task does not bring back a bar that is already sliding out, so the show state
    // is played again.
    if (_thisAnim->CurrentState() == kHideState) _thisAnim->Play(kShowState);
}

void TopPart::OnDisable() {
    // Hidden with its popup, it would be back at the next opening with no flight left to send it away.
    if (_totalAnimCount > 0) GetNode().SetActive(false);
    DropFlights();
}

void TopPart::DropFlights() {
    StopHiding();
    // The old source is cancelled and a fresh one put in its place, so that later flights can
    // still depart.
    std::exchange(_departures, {}).Cancel();
    for (const auto& flight : {_goldAnim, _jewelAnim, _expAnim, _energyAnim}) flight->Cancel();
    // Both go back to zero together: a total left over from dropped flights could never be
    // reached, and the bar would not hide.
    _totalAnimCount = _completedAnimCount = 0;
}

}  // namespace game
