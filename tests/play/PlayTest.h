#pragma once

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "tests/play/Driver.h"
#include "tests/support/TempFolder.h"

namespace game {

/// The whole game on a fresh data folder. It starts at the first `Play()`, so a test can change `options_` before. The
/// test fails on any logged error that it did not take with `Log::TakeErrors()`.
class PlayTest : public testing::Test {
protected:
    PlayTest() { Log::TakeErrors(); }
    ~PlayTest() override {
        driver_.reset();
        EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
    }

    Driver& Play() {
        if (!driver_) driver_.emplace(options_);
        return *driver_;
    }
    /// Ends the run as the program does: nothing moves the network along after the game's end.
    void Close() { driver_.reset(); }

    TempFolder folder_;
    DriverOptions options_{.dataFolder = folder_.Path() / "data"};

private:
    std::optional<Driver> driver_;
};

}  // namespace game
