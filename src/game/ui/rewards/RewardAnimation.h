#pragma once

#include <optional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"
#include "game/core/RewardType.h"

namespace game {

/// An icon that flies straight to a point in one second, reports its landing and hides. A new flight takes the icon
/// over, and the interrupted one never reports. Points are world positions; of a node, its position is used.
class RewardAnimation : public Component {
public:
    bool InUse() const { return _inUse; }
    void Using() { _inUse = true; }
    /// Hides the icon and frees it, without reporting.
    void Cancel();

    void Play(RewardType rewardType, Vec3 startPos, Vec3 endPos, Action onComplete = {},
              std::optional<Vec2> startSize = {});
    void Play(RewardType rewardType, const Node& start, Vec3 endPos, Action onComplete = {});
    void Play(RewardType rewardType, const Node& start, const Node& end, Action onComplete = {});
    void Play(int itemIndex, Vec3 startPos, Vec3 endPos, Action onComplete = {});
    void Play(int itemIndex, const Node& start, const Node& end, Action onComplete = {});
    void Play(const std::string& spriteName, const Node& start, const Node& end, Action onComplete = {});
    void Play(const std::string& spriteName, const Node& start, Vec3 endPos, Action onComplete = {});
    Task<> DoAnimation(Vec3 endPos, Action onComplete);
    /// Call it after Play, which stops it.
    void PlaySizeTween(Vec2 startSize, Vec2 endSize);

    /// On this component's own node.
    Ref<Image> _rewardImage;

private:
    void Launch(const Sprite& icon, Vec3 startPos, Vec3 endPos, Action onComplete);

    bool _inUse = false;
    int _flightNumber = 0;
};

}  // namespace game
