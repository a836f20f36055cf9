/*
 * Ties the end of a particle system to the release call of a pool. The type given at construction
 * picks the call, so it has to fit the pool that the node came from.
 */
#include "game/board/effects/StopActionHandler.h"

#include "engine/animation/ParticleSystem.h"
#include "game/board/BoardContext.h"

namespace game {

void StopActionHandler::Start() {
    const Ref<ParticleSystem> particles = GetComponent<ParticleSystem>();
    // A looping system would not run out by itself, and its node would then not go back to the
    // pool.
    particles->settings.loop = false;
    particles->stopped.Add(this, &StopActionHandler::ReleaseEffect);
}

void StopActionHandler::ReleaseEffect() {
    auto& pool = board_context::Pool();
    switch (_effectType) {
        case EffectType::Broken: return pool.ReleaseDestroyEffect(GetNode());
        case EffectType::BrokenBox: return pool.ReleaseBoxDestroyEffect(GetNode());
        case EffectType::Bubble: return pool.ReleaseBubbleEffect(GetNode());
        case EffectType::MakeItem: return pool.ReleaseMakeEffect(GetNode());
        case EffectType::Storage: return pool.ReleaseStorageEffect(GetNode());
    }
}

}  // namespace game
