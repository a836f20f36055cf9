#pragma once

#include <string>

#include "game/core/Prelude.h"

namespace game {

/// The moments that a popup's opening and closing clips report.
enum class eUiAnimationEvent : int { Enable_Start = 0, Enable_Complete = 1, Disable_Start = 2, Disable_Complete = 3 };

/// Sits beside a popup's animator and passes the events of its clips on to the popup.
class AnimationEvent : public Component {
public:
    void OnEvent(eUiAnimationEvent animEvent) { AnimationEventHandler.Raise(animEvent); }
    void OnCustomEvent(const std::string& customUiEvent) { CustomAnimationEventHandler.Raise(customUiEvent); }

    Signal<eUiAnimationEvent> AnimationEventHandler;
    Signal<const std::string&> CustomAnimationEventHandler;
};

}  // namespace game
