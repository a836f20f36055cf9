#pragma once

#include "engine/host/FrameTiming.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"

namespace game::devtools {

/// Shows where the last frame spent its time, in milliseconds. The engine has one thread, so "Main Thread" is the
/// game's logic, "Render Thread" the drawing after it, "GPU" the wait for the driver and "CPU" the whole frame.
class FrameTimingsDrawer : public Component {
public:
    Ref<Text> label;

protected:
    void Awake() override;
    void Start() override { GetNode().DontDestroyOnLoad(); }
    void Update() override;

private:
    TextStyle m_Style;
    FrameTiming m_FrameTimings;
};

}  // namespace game::devtools
