/*
 * Draws whole numbers and fractions from one 64-bit state that moves on with each draw, and holds
 * the shared generator, seeded when first asked for.
 */
#include "engine/base/Random.h"

#include <random>

namespace engine {

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first because the distance may not fit an int: from -2000000000 to 2000000000 it is
    // 4000000000.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float RandomGenerator::Value() {
    // A float holds 24 bits exactly, so the largest result, 16777215 / 16777216, stays below 1.
    constexpr int kMantissaBits = 24;
    return static_cast<float>(Next() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
}

// SplitMix64.
uint64_t RandomGenerator::Next() {
    uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

RandomGenerator& Random::Generator() {
    static RandomGenerator generator(std::random_device{}());
    return generator;
}

}  // namespace engine
