/*
 * Maps progress between 0 and 1 to eased progress. Evaluate splits the enumeration value into a
 * family and a form, so the enumerators must stay in groups of three behind Linear.
 */
#include "engine/animation/Ease.h"

#include <array>
#include <cmath>

#include "engine/base/Math.h"

namespace engine {
namespace {

// Four parabolas that meet at height 1: kSteepness is kSpan squared, so the first reaches 1 at t =
// 1 / kSpan, where the second begins at 0.25 + 0.75.
float BounceOut(float t) {
    constexpr float kSteepness = 7.5625f, kSpan = 2.75f;
    const auto arc = [t](float peakAt, float floor) {
        const float offset = t - peakAt / kSpan;
        return kSteepness * offset * offset + floor;
    };
    if (t < 1 / kSpan) return arc(0, 0);
    if (t < 2 / kSpan) return arc(1.5f, 0.75f);
    if (t < 2.5f / kSpan) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

constexpr float kOvershoot = 1.70158f;

/// The "in" form of each family, in the order of the enumeration; the other two forms mirror it.
constexpr std::array<float (*)(float), 10> kInCurves = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); },
    [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t * 10 - 10.75f) * 2 * kPi / 3); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

float Evaluate(Ease ease, float t) {
    // The ends are pinned because some formulas miss them: InExpo would give 1/1024 at 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    // OutBack is 23, so index 22 gives family 7 and form 1.
    const size_t index = static_cast<size_t>(ease) - 1;
    const auto in = kInCurves.at(index / 3);
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace engine
