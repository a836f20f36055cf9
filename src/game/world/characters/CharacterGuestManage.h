#pragma once

#include <vector>

#include "game/core/Prelude.h"

namespace game {

class SpineSkinChanger;

/// Keeps one hidden cat for each order that a wave can show, dressed as that order's guest.
class CharacterGuestManage : public Component {
public:
    static constexpr const char* kGuestTemplate = "SpineCharacter";

    /// The places of the queue.
    std::vector<Ref<Node>> _positions;

    void SpawnCharacters();
    void SetWaveGuestCharacters();
    void OnCharacterGuestUpdate() { SetWaveGuestCharacters(); }

    const std::vector<Ref<SpineSkinChanger>>& GetCharacters() const { return _spineCharacters; }
    bool IsInitialzed() const { return _isInitialized; }
    const std::vector<Ref<Node>>& GetLinedPositions() const { return _positions; }
    Ref<SpineSkinChanger> GetStandSpineCharacters() const { return _standSpineCharacters; }

protected:
    void Start() override;

private:
    Ref<SpineSkinChanger> SpawnHidden();

    std::vector<Ref<SpineSkinChanger>> _spineCharacters;
    Ref<SpineSkinChanger> _standSpineCharacters;
    bool _isInitialized = false;
};

}  // namespace game
