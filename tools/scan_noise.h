#pragma once
// Deterministic noise for the scanned look of the figures: the same seed and
// pixel give the same value on every machine.

#include <cstdint>

namespace picture_generator {

// A value in [0, 1) for one pixel and one seed.
double pixelNoise(int x, int y, std::uint64_t seed);

// Noise that varies smoothly over about `cell` pixels, in [0, 1).
double smoothNoise(double x, double y, double cell, std::uint64_t seed);

}  // namespace picture_generator
