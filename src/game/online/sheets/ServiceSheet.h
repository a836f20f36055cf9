#pragma once

#include <functional>

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"

namespace game {

/// A question that a device service puts to the player, above all of the game. It answers once and is gone.
class ServiceSheet : public Component {
public:
    void Ask(std::function<void(bool accepted)> done);
    /// Withholds the accept button until the time has run out; from then on even closing the sheet accepts.
    Task<> CountDown(int seconds);

    Ref<Button> accept, decline;
    /// Only for a sheet that counts down: what shows in the accept button's place.
    Ref<Image> countdownFill;
    Ref<Text> countdownText;
    Ref<Node> countdown;

private:
    Task<> IgnoreFirstTaps();
    void Answer(bool accepted);

    std::function<void(bool)> m_done;
};

}  // namespace game
