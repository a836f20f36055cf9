/*
 * Keeps a cursor into a fixed list of icons: the constructor hides them all, and each successful
 * Add shows and fills the next one. Nothing moves the cursor back, so a row object is filled once.
 */
#include "game/world/quests/RewardRow.h"

#include "game/ui/rewards/SimpleRewardItemIcon.h"

namespace game {

RewardRow::RewardRow(std::vector<Ref<SimpleRewardItemIcon>> icons) : _icons(std::move(icons)) {
    for (const Ref<SimpleRewardItemIcon>& icon : _icons) icon->GetNode().SetActive(false);
}

Ref<SimpleRewardItemIcon> RewardRow::Add(RewardType type, int amount, int itemIndex) {
    // A zero reward returns before the cursor moves, so it leaves no gap.
    if (amount <= 0 || _used == _icons.size()) return nullptr;
    const Ref<SimpleRewardItemIcon> icon = _icons.at(_used++);
    icon->GetNode().SetActive(true);
    icon->SetIcon(type, itemIndex, amount);
    return icon;
}

RewardRow::WaveIcons RewardRow::AddWave(const OutGameQuestWaveInfo::Info& wave) {
    // Braced initializers run in order: with jewel 5, energy 0 and skip 2, the skip takes the
    // second icon.
    return {
        .jewel = Add(RewardType::Jewel, wave.reward_jewel),
        .energy = Add(RewardType::Energy, wave.reward_energy),
        .cookBoost = Add(RewardType::Time_Skip_Cooking, wave.reward_skip),
        .item = Add(RewardType::Item, wave.reward_item > 0 ? 1 : 0, wave.reward_item),
    };
}

}  // namespace game
