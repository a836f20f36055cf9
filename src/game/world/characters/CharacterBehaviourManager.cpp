/*
 * Collects the behaviours of the guest manager's cats and answers for them as a group. Init finds
 * that manager and hands it to OnCharacterGuestInitialized, which fills the lists and sets the
 * flag that MakeSitCharacters tests. Reset clears only this flag, so the old references stay until
 * the next gathering.
 */
#include "game/world/characters/CharacterBehaviourManager.h"

#include "game/world/characters/CharacterBehaviour.h"
#include "game/world/characters/CharacterGuestManage.h"
#include "game/world/characters/SpineSkinChanger.h"

namespace game {

void CharacterBehaviourManager::Init() {
    OnCharacterGuestInitialized(*Engine::Current().FindComponent<CharacterGuestManage>());
}

// The guest manager must have spawned its cats, the standing one included, since that one is
// dereferenced here.
void CharacterBehaviourManager::OnCharacterGuestInitialized(const CharacterGuestManage& guests) {
    _characters.clear();
    for (const auto& guest : guests.GetCharacters()) _characters.push_back(guest->GetComponent<CharacterBehaviour>());
    _standCharacters = guests.GetStandSpineCharacters()->GetComponent<CharacterBehaviour>();
    _activatedCharacters.emplace();
    _isInitialized = true;
}

void CharacterBehaviourManager::MakeSitCharacters(bool /*shouldSortScene*/) {
    if (!_stopArranging && !_isInitialized) Init();
}

std::optional<std::vector<Ref<Node>>> CharacterBehaviourManager::GetActiveCharacters() const {
    // Callers can tell two cases apart: no value means that no guests were gathered, while an
    // empty list means that they are there but hidden.
    if (_characters.empty()) return std::nullopt;
    std::vector<Ref<Node>> active;
    for (const auto& character : _characters) {
        if (character->GetNode().ActiveInHierarchy()) active.emplace_back(character->GetNode());
    }
    return active;
}

Ref<Node> CharacterBehaviourManager::GetStandCharacters() const {
    return _standCharacters ? &_standCharacters->GetNode() : nullptr;
}

void CharacterBehaviourManager::SetActiveSitCharacters(bool active) {
    // Before the first gathering _standCharacters is null as well, so this return also guards the
    // last line.
    if (!_activatedCharacters) return;
    for (const auto& character : *_activatedCharacters) character->SetActive(active);
    _standCharacters->GetNode().SetActive(active);
}

}  // namespace game
