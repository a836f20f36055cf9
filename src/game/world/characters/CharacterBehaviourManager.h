#pragma once

#include <optional>
#include <vector>

#include "game/core/MonoSingleton.h"

namespace game {

class CharacterBehaviour;
class CharacterGuestManage;

/// The cafe's guests as a group, for whoever arranges them in the room.
class CharacterBehaviourManager : public MonoSingleton<CharacterBehaviourManager> {
public:
    /// Takes the guests from the guest manager of the loaded scenes.
    void Init();
    void OnCharacterGuestInitialized(const CharacterGuestManage& guests);
    /// Gathers the guests if that is still to do, unless arranging is switched off.
    void MakeSitCharacters(bool shouldSortScene);

    /// The guests that are in view; nothing at all while there are no guests.
    std::optional<std::vector<Ref<Node>>> GetActiveCharacters() const;
    Ref<Node> GetStandCharacters() const;
    void SetActiveSitCharacters(bool active);
    void SetActiveArranging(bool active) { _stopArranging = !active; }
    void Reset() { _isInitialized = false; }

private:
    std::vector<Ref<CharacterBehaviour>> _characters;
    /// Those that have been given a seat; absent until the guests are gathered.
    std::optional<std::vector<Ref<Node>>> _activatedCharacters;
    Ref<CharacterBehaviour> _standCharacters;
    bool _isInitialized = false;
    bool _stopArranging = false;
};

}  // namespace game
