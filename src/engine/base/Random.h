#pragma once

#include <cstdint>

namespace engine {

/// A small pseudo-random generator whose sequence depends on the seed alone. Not for secrets.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed) : state_(seed) {}

    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From 0 up to but not including 1.
    float Value();

private:
    uint64_t Next();

    uint64_t state_;
};

/// The generator behind every random outcome of the game. It starts from a fresh seed in each process; tests and
/// the driver give it theirs. What is only for show (particles) has a generator of its own.
class Random {
public:
    static void Seed(uint64_t seed) { Generator() = RandomGenerator(seed); }
    static int Range(int min, int max) { return Generator().Range(min, max); }
    static float Range(float min, float max) { return Generator().Range(min, max); }
    static float Value() { return Generator().Value(); }

private:
    static RandomGenerator& Generator();
};

}  // namespace engine
