#pragma once

#include <string>

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"

namespace game {

class AnimationEvent;

/// The picture story that explains cooking tools. It can be closed once it has played to its end, and stands in for
/// the tutorial step Cooker4.
class CookerTutorialPopup : public Component {
public:
    static constexpr const char* kEndEvent = "end";

    void OnCustomAnimationEvent(const std::string& eventName);
    void Close();

    Ref<Button> _bgButton;
    Ref<AnimationEvent> _animationEvent;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
