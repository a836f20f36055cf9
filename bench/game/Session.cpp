/*
 * Hangs a stopwatch on every frame that the driver runs. The driver calls Measure with the game's
 * frame as an action, and Measure times that, then the batches, then the showing. Members that
 * Measure reads before the window exists are declared ahead of driver_, so they are ready if the
 * hook is called while the driver is being built.
 */
#include "bench/game/Session.h"

#include "bench/game/LateGame.h"
#include "engine/audio/Mixer.h"

namespace bench {

using namespace engine;

Session::Session(const std::filesystem::path& dataFolder, Options options)
    : options_(options),
      driver_({.dataFolder = dataFolder, .now = kMeasuringDay, .aroundFrame = [this](const Action& frame) {
                   Measure(frame);
               }}) {
    display_.emplace(Display::Options{.title = "Quindlebrook", .size = kWindowSize});
    Engine::System<Mixer>().OpenDevice();
    if (options.withBareLoop) bareLoop_.emplace(kWindowSize);
    hasWindow_ = true;
}

Frames Session::Record(const Action& steps) {
    recording_.emplace();
    steps();
    return *std::exchange(recording_, std::nullopt);
}

void Session::RunFrameWith(Action action) {
    pending_ = std::move(action);
    driver_.RunFrames();
}

void Session::Measure(const Action& runFrame) {
    // The count moves only once the window is there: with showEvery at 10, frames 0, 10 and 20 are
    // shown.
    const bool isShown = hasWindow_ && frameCount_++ % options_.showEvery == 0;
    if (!hasWindow_ || !(isShown || options_.composesUnshown)) return runFrame();

    Frame frame;
    frame.logic = Times::Of([&] {
        // Emptied before it runs, so the action happens once, and its cost counts as logic.
        if (pending_) std::exchange(pending_, {})();
        runFrame();
    });
    Ptr<const DrawList> list;
    frame.batches = Times::Of([&] { list = &display_->Compose(); });
    frame.drawCalls = display_->DrawCalls();
    if (isShown) frame.showing = Times::Of([&] { display_->Show(); });
    if (isShown && bareLoop_) {
        bareLoop_->Prepare(*list);
        frame.bare = Times::Of([&] { bareLoop_->Show(*list); });
    }
    if (recording_) recording_->push_back(frame);
}

}  // namespace bench
