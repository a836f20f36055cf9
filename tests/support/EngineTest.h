#pragma once

#include <gmock/gmock.h>

#include <cmath>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Engine.h"

/// A bare engine on a virtual clock, with a seeded generator. The test fails on any logged error that it did not take
/// with `Log::TakeErrors()`.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    EngineTest() {
        engine::Log::TakeErrors();
        engine::Random::Seed(1);
    }
    ~EngineTest() override { EXPECT_THAT(engine::Log::TakeErrors(), testing::IsEmpty()); }

    void RunFrame(double seconds = kFrame) {
        clock_.Advance(engine::TimeSpan::FromSeconds(seconds));
        engine_.RunFrame(seconds);
    }
    void RunFor(double seconds) {
        for (auto frames = std::llround(seconds / kFrame); frames > 0; --frames) RunFrame();
    }

    engine::VirtualClock clock_{engine::DateTime(2027, 1, 4, 10)};
    engine::Engine engine_;
};
