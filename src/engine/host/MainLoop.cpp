#include "engine/host/MainLoop.h"

#include <chrono>
#include <thread>

#include "engine/host/Display.h"
#include "engine/host/FrameTiming.h"
#include "engine/host/QuitSignals.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// A stall, or a machine that slept, counts as no more than this many seconds of play.
constexpr double kLongestFrame = 1.0 / 3;

}  // namespace

void RunMainLoop(Display& display) {
    Engine& engine = Engine::Current();
    SteadyClock::time_point previous = SteadyClock::now(), due = previous;
    while (!engine.HasQuit()) {
        if (QuitSignals::HaveCome()) engine.Quit();
        display.PollEvents();
        const SteadyClock::time_point now = SteadyClock::now();
        const std::chrono::duration<double> elapsed = now - std::exchange(previous, now);
        Engine::System<FrameTiming>().logic =
            MillisecondsOf([&] { engine.RunFrame(std::min(elapsed.count(), kLongestFrame)); });
        // Drawing is most of the cost, above all without a graphics card, so a window in the background does half.
        if (engine.HasFocus() || Time::FrameCount() % 2 == 0) display.Present();

        const auto period =
            SteadyClock::duration(std::chrono::seconds(1)) / std::max(engine.settings.targetFrameRate, 1);
        due = std::max(due + period, SteadyClock::now());
        std::this_thread::sleep_until(due);
    }
}

}  // namespace engine
