/*
 * Picks a one-shot sound by reward type: jewels, gold and energy have their own, other types share
 * "reward_item", and without a SoundManager nothing happens.
 */
#include "game/player/RewardSound.h"

#include "game/core/SoundManager.h"

namespace game {

void PlayRewardSound(RewardType type) {
    const auto sound = SoundManager::Instance();
    if (!sound) return;
    switch (type) {
        case RewardType::Jewel: return sound->PlayOneShot("reward_jewel");
        case RewardType::Gold: return sound->PlayOneShot("reward_coin");
        case RewardType::Energy: return sound->PlayOneShot("reward_energy");
        default: return sound->PlayOneShot("reward_item");
    }
}

}  // namespace game
