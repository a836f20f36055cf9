#pragma once

#include <string>

#include "engine/input/EventHandlers.h"
#include "game/core/SoundManager.h"

namespace game {

/// Plays an effect whenever its element is pressed.
class ButtonSoundPlayer : public Component, public IPointerDownHandler {
public:
    void OnPointerDown(const PointerEventData& /*event*/) override {
        if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlayOneShot(_sfxName);
    }

    std::string _sfxName = "common_button_touch";
};

}  // namespace game
