#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"
#include "game/core/RewardType.h"
#include "game/core/transformer/Transformer_Bazier4.h"

namespace game {

/// An icon that flies from one node to the centre of another along a cubic curve, in one second.
class BezierAnimation : public Component {
public:
    using AnimationCompleteHandler = Action;

    void Play(RewardType rewardType, const Node& startPoint, Node& endPoint);
    void Play(int rewardItemIdx, const Node& startPoint, Node& endPoint);
    void MakeBezier();
    /// The curve of a flight, already playing, for those who move an icon of their own.
    static Shared<Transformer_Bazier4> StartCurve(Vec3 start, Vec3 end);

    Ref<Image> _rewardImage;
    /// A subscription lasts one flight.
    Signal<> OnAnimationComplete;

protected:
    void Update() override;

private:
    void Launch(const Sprite& icon, const Node& startPoint, Node& endPoint);
    void Land();

    Ref<Node> _endPoint;
    Shared<Transformer_Bazier4> _bezierTransfomer = MakeShared<Transformer_Bazier4>(Vec3(0));
};

}  // namespace game
