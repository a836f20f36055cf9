#pragma once

#include <optional>

#include "bench/game/BareLoop.h"
#include "bench/game/Usage.h"
#include "tests/play/Driver.h"

namespace bench {

inline constexpr glm::ivec2 kWindowSize{540, 960};

/// What one frame cost.
struct Frame {
    /// Logic, layout and the commit of the save.
    Times logic;
    /// Building the batches, with sizing the pictures and glyphs that are new and starting to make their pixels.
    Times batches;
    /// Waiting for those pixels, uploading and rasterising; nothing for a frame that was not shown.
    Times showing;
    /// The same triangles in the bare loop, when there is one.
    Times bare;
    int drawCalls = 0;

    Times Work() const { return logic + batches; }
    Times Whole() const { return Work() + showing; }
};
using Frames = std::vector<Frame>;

/// One run of the real game in a window, with sound, on the driver's virtual clock. It times every frame.
class Session {
public:
    struct Options {
        /// A software rasteriser takes most of the time, so long runs show only one frame in this many.
        int showEvery = 10;
        /// And the longest ones skip the batches too.
        bool composesUnshown = true;
        bool withBareLoop = false;
    };

    /// Plays on in this data folder, which may be empty.
    Session(const std::filesystem::path& dataFolder, Options options);

    game::Driver& Play() { return driver_; }
    engine::Display& Window() { return *display_; }
    /// The frames that the steps ran.
    Frames Record(const engine::Action& steps);
    /// Runs a frame that begins with this, as if a tap had asked for it.
    void RunFrameWith(engine::Action action);

private:
    void Measure(const engine::Action& runFrame);

    Options options_;
    engine::Action pending_;
    std::optional<Frames> recording_;
    int64_t frameCount_ = 0;
    bool hasWindow_ = false;
    game::Driver driver_;
    std::optional<engine::Display> display_;
    std::optional<BareLoop> bareLoop_;
};

}  // namespace bench
