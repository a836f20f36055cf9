/*
 * Slides a strip in, sends pooled icons to its button and slides it out once the landings match
 * the launches. Each flight goes through Fly, which reserves an icon, waits for the slide and
 * launches. All waiters share the two counters and the one _leaving task.
 */
#include "game/ui/rewards/BottomPart.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "game/ui/rewards/RewardAnimation.h"

namespace game {
namespace {

constexpr double kSlideInSeconds = 0.27;
constexpr double kSlideOutSeconds = 0.25;

}  // namespace

void BottomPart::Reset() {
    DropFlights();
    GetNode().SetActive(false);
}

Task<> BottomPart::PlayAnims(std::vector<Vec3> startPos, std::vector<int> itemIndexs) {
    Show();
    // Surplus entries in the longer list are ignored.
    for (size_t i = 0; i < std::min(startPos.size(), itemIndexs.size()); ++i)
        PlayAnim(startPos[i], itemIndexs[i]).Forget();
    co_await Delay(kSlideInSeconds);
    co_await WaitForEnd();
}

Task<> BottomPart::PlayAnim(Vec3 startPos, int itemIndex) {
    return Fly([=](RewardAnimation& icon, Vec3 endPos, Action onLanded) {
        icon.Play(itemIndex, startPos, endPos, std::move(onLanded));
    });
}

Task<> BottomPart::PlayCookBoostAnim(Vec3 startPos) {
    return Fly([=](RewardAnimation& icon, Vec3 endPos, Action onLanded) {
        icon.Play(RewardType::Time_Skip_Cooking, startPos, endPos, std::move(onLanded));
    });
}

Task<> BottomPart::Fly(Launch launch) {
    Show();
    const auto free = std::ranges::find_if(_anims, [](const auto& icon) { return !icon->InUse(); });
    if (free == _anims.end()) co_return;
    const Ref<RewardAnimation> icon = *free;
    // Reserved and counted before the wait, so that another flight cannot take this icon and the
    // strip does not leave meanwhile.
    icon->Using();
    ++_totalAnimCount;
    // Taken before the wait because DropFlights replaces _token; afterwards the member would give
    // a fresh token that was never cancelled.
    const CancellationToken dropped = _token.Token();
    co_await Delay(kSlideInSeconds);
    if (dropped.IsCancelled()) co_return;

    // The target is read only after the slide-in, when the button has arrived.
    launch(*icon, _ingameIcon->WorldCenter(), [this] { ++_completedAnimCount; });
    WaitForEnd().Forget();
}

Task<> BottomPart::WaitForEnd() {
    co_await WaitUntil([this] { return _completedAnimCount == _totalAnimCount; });
    // DropFlights sets both counters to zero, which also releases the waiters; on a strip already
    // hidden there is nothing left to slide out.
    if (!GetNode().ActiveSelf()) co_return;
    if (!_leaving.IsRunning()) _leaving = Leave();
    // Awaiting the task itself would strand the caller when a new flight stops it.
    co_await WaitUntil([this] { return !_leaving.IsRunning(); });
}

Task<> BottomPart::Leave() {
    _thisAnim->Play(kHideState);
    co_await Delay(kSlideOutSeconds);
    GetNode().SetActive(false);
}

void BottomPart::Show() {
    // Stopped first, or a departure under way would hide the strip beneath the new flight.
    _leaving.Stop();
    GetNode().SetActive(true);
    if (_thisAnim->CurrentState() == kHideState) _thisAnim->Play(kShowState);
}

void BottomPart::DropFlights() {
    std::exchange(_token, {}).Cancel();
    for (const auto& icon : _anims) icon->Cancel();
    // Cancelled icons never report a landing, so without this reset WaitForEnd would wait for them
    // forever.
    _totalAnimCount = _completedAnimCount = 0;
}

}  // namespace game
