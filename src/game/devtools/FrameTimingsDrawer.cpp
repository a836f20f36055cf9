/*
 * Writes the engine's latest frame times into the label on each update, after Awake has given it
 * its font size and colour.
 */
#include "game/devtools/FrameTimingsDrawer.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"

namespace game::devtools {
namespace {

constexpr float kFontSize = 20;

}  // namespace

void FrameTimingsDrawer::Awake() {
    m_Style = label->Style();
    m_Style.size = kFontSize;
    label->SetStyle(m_Style).SetColor(Color::White());
}

void FrameTimingsDrawer::Update() {
    m_FrameTimings = Engine::System<FrameTiming>();
    const auto [logic, drawing, presenting] = m_FrameTimings;
    // At least five characters with zeros in front: 4.2 shows as 04.20, so the width stays the
    // same below 100.
    label->SetText(fmt::format("\nCPU: {:05.2f}\nMain Thread: {:05.2f}\nRender Thread: {:05.2f}\nGPU: {:05.2f}",
                               logic + drawing + presenting, logic, drawing, presenting));
}

}  // namespace game::devtools
