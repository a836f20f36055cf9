#include "game/world/characters/CatRig.h"

#include "game/core/SpineConst.h"

namespace game::CatRig {
namespace {

/// Each new cat starts a little further into its idle loop, so that neighbours do not blink in step.
struct IdlePhase {
    float seconds = 0;
};
constexpr float kPhaseStep = 1.37f;

SpineSkinChanger& Finish(Node& node, SkeletonPlayer& player) {
    player.SetAnimationName(SpineConst::AnimKey_Idle);
    player.Advance(Engine::System<IdlePhase>().seconds += kPhaseStep);
    return node.Add<SpineSkinChanger>();
}

}  // namespace

SpineSkinChanger& AddToCanvas(Node& node) {
    return Finish(node, node.Add<SkeletonGraphic>(SkeletonData::Load(kAddress)));
}

SpineSkinChanger& AddToWorld(Node& node, int sortingOrder) {
    auto& skeleton = node.Add<SkeletonAnimation>(SkeletonData::Load(kAddress));
    skeleton.sortingOrder = sortingOrder;
    return Finish(node, skeleton);
}

}  // namespace game::CatRig
