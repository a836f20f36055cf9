#pragma once

#include "game/ui/gauges/ProgressBar.h"
#include "game/ui/kit/Style.h"

namespace game::kit {

struct StripedGaugeParts {
    Node& node;
    ProgressBar& bar;
    /// Across the gauge; it starts empty.
    Text& label;
};
/// A Gauge driven by a ProgressBar, whose fill turns to `completeTone` in the complete look. Its node carries the
/// UI_State_Group, so more can be added to that look.
StripedGaugeParts StripedGauge(Node& parent, std::string name, Box box, Tone tone = Tone::Leaf,
                               Tone completeTone = Tone::Honey);

}  // namespace game::kit
