/*
 * Keeps a pool of cats, one for each order of the largest wave, and a standing cat beside it.
 * Start subscribes to finished quests, spawns the cats and resets the behaviour manager. Each
 * finished quest then dresses the same pool again for the orders that remain, without spawning
 * more.
 */
#include "game/world/characters/CharacterGuestManage.h"

#include "game/core/EventDelegateManager.h"
#include "game/core/assets/AddressableManager.h"
#include "game/data/Metadata.h"
#include "game/player/InfoManager.h"
#include "game/world/characters/CharacterBehaviour.h"
#include "game/world/characters/CharacterBehaviourManager.h"
#include "game/world/characters/SpineSkinChanger.h"

namespace game {
namespace {

constexpr int kStandingPreset = 0;

}  // namespace

void CharacterGuestManage::Start() {
    // The subscription ends with this component.
    EventDelegateManager::Instance()->OnQuestDoneEvent.Add(this, &CharacterGuestManage::OnCharacterGuestUpdate);
    SpawnCharacters();
    // Comes after the spawning, so that the next MakeSitCharacters gathers the new cats instead of
    // keeping its old references.
    CharacterBehaviourManager::Instance()->Reset();
}

void CharacterGuestManage::SpawnCharacters() {
    const int count = Metadata::IngameQuestWave.GetMaxQuestCount();
    for (int i = 0; i < count; ++i) _spineCharacters.push_back(SpawnHidden());
    // Needs the filled pool. The standing cat is created later and stays out of _spineCharacters,
    // so a wave update does not change its skin.
    SetWaveGuestCharacters();
    _isInitialized = true;

    _standSpineCharacters = SpawnHidden();
    _standSpineCharacters->SetCharacterSkin(kStandingPreset);
}

Ref<SpineSkinChanger> CharacterGuestManage::SpawnHidden() {
    const Ref<Node> guest = AddressableManager::Instance()->InstantiateAsync(kGuestTemplate, GetNode(), true);
    guest->SetActive(false).SetPosition(Vec3(0));
    return guest->GetComponent<SpineSkinChanger>();
}

void CharacterGuestManage::SetWaveGuestCharacters() {
    const std::vector<int> orders = InfoManager::Instance()->Quest->GetQuestDataItem()->RemainQuest;
    for (size_t i = 0; i < _spineCharacters.size(); ++i) {
        SpineSkinChanger& guest = *_spineCharacters[i];
        guest.Reset();
        // Even a cat with an order is hidden by an update, so whoever shows the cats has to do so
        // again afterwards.
        guest.GetNode().SetActive(false);

        // With five cats and three orders, the last two cats get no order; an index that the quest
        // table lacks counts the same. Such a cat is not dressed and is no current guest.
        const auto order = i < orders.size() ? Metadata::IngameQuest.GetInfo(orders[i]) : nullptr;
        if (order) guest.SetCharacterSkin(order->guest_idx);
        guest.GetComponent<CharacterBehaviour>()->SetCurrentGuest(static_cast<bool>(order));
    }
}

}  // namespace game
