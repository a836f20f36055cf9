/*
 * Moves an icon in a straight line, reports the landing and frees the icon for reuse. The Play
 * overloads differ only in how they find the sprite and the points; all end in Launch, which
 * places the icon and starts DoAnimation without waiting for it. The _inUse flag tells owners of a
 * pool which icons are taken, and _flightNumber tells a landing whether it still belongs to the
 * latest flight.
 */
#include "game/ui/rewards/RewardAnimation.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/assets/SpriteManager.h"
#include "game/core/assets/SpritePathConst.h"

namespace game {
namespace {

constexpr double kFlightSeconds = 1;

}  // namespace

void RewardAnimation::Play(RewardType rewardType, Vec3 startPos, Vec3 endPos, Action onComplete,
                           std::optional<Vec2> startSize) {
    // Without a start size the icon keeps the size it has, including one left by an earlier
    // flight.
    if (startSize) GetNode().SetSize(*startSize);
    const Sprite icon = SpriteManager::Instance()->GetSprite(SpritePathConst::GetSpritePath(rewardType));
    Launch(icon, startPos, endPos, std::move(onComplete));
}

void RewardAnimation::Play(RewardType rewardType, const Node& start, Vec3 endPos, Action onComplete) {
    Play(rewardType, start.Position(), endPos, std::move(onComplete));
}

void RewardAnimation::Play(RewardType rewardType, const Node& start, const Node& end, Action onComplete) {
    Play(rewardType, start.Position(), end.Position(), std::move(onComplete));
}

void RewardAnimation::Play(int itemIndex, Vec3 startPos, Vec3 endPos, Action onComplete) {
    Launch(SpriteManager::Instance()->GetSprite(RewardType::Item, itemIndex), startPos, endPos, std::move(onComplete));
}

void RewardAnimation::Play(int itemIndex, const Node& start, const Node& end, Action onComplete) {
    Play(itemIndex, start.Position(), end.Position(), std::move(onComplete));
}

void RewardAnimation::Play(const std::string& spriteName, const Node& start, const Node& end, Action onComplete) {
    Play(spriteName, start, end.Position(), std::move(onComplete));
}

void RewardAnimation::Play(const std::string& spriteName, const Node& start, Vec3 endPos, Action onComplete) {
    Launch(SpriteManager::Instance()->GetSprite(spriteName), start.Position(), endPos, std::move(onComplete));
}

void RewardAnimation::Launch(const Sprite& icon, Vec3 startPos, Vec3 endPos, Action onComplete) {
    _rewardImage->SetSprite(icon).GetNode().SetPosition(startPos);
    DoAnimation(endPos, std::move(onComplete)).Forget();
}

Task<> RewardAnimation::DoAnimation(Vec3 endPos, Action onComplete) {
    _inUse = true;
    const int flight = ++_flightNumber;
    // Stops the previous move before the new one starts, so that two tweens do not pull the same
    // node and the old landing is not reported.
    KillTweens(GetNode());
    GetNode().SetActive(true);
    co_await TweenMove(GetNode(), endPos, kFlightSeconds).OnComplete([this, flight, onComplete] {
        // Runs while the icon is still marked as in use. If flight 1 reports and the callback
        // calls Play, _flightNumber becomes 2; the check below then sees 1 against 2 and leaves
        // the icon visible and taken.
        if (onComplete) onComplete();
        // The report may have sent the icon on its next flight.
        if (flight != _flightNumber) return;
        GetNode().SetActive(false);
        _inUse = false;
    });
}

void RewardAnimation::PlaySizeTween(Vec2 startSize, Vec2 endSize) {
    _inUse = true;
    // Lasts as long as the flight, so a size change started right after Play ends together with
    // the move.
    TweenSizeDelta(GetNode().SetSizeDelta(startSize), endSize, kFlightSeconds).SetEase(Ease::Linear).OnComplete([this] {
        _inUse = false;
    });
}

void RewardAnimation::Cancel() {
    KillTweens(GetNode());
    GetNode().SetActive(false);
    // Cleared by hand, because the killed tweens no longer reach the callbacks that would do it.
    _inUse = false;
}

}  // namespace game
