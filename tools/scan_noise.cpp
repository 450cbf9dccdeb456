#include "scan_noise.h"

#include <cmath>

namespace picture_generator {
namespace {

// The splitmix64 finaliser: a well-mixed 64-bit hash.
std::uint64_t mix(std::uint64_t z) {
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double cellValue(std::int64_t i, std::int64_t j, std::uint64_t seed) {
    const std::uint64_t h =
        mix(seed ^ mix(static_cast<std::uint64_t>(i) * 0x100000001B3ull ^ static_cast<std::uint64_t>(j)));
    return static_cast<double>(h >> 11) / 9007199254740992.0;  // 2^53
}

}  // namespace

double pixelNoise(int x, int y, std::uint64_t seed) { return cellValue(x, y, seed); }

double smoothNoise(double x, double y, double cell, std::uint64_t seed) {
    const double u = x / cell, v = y / cell;
    const auto i = static_cast<std::int64_t>(std::floor(u));
    const auto j = static_cast<std::int64_t>(std::floor(v));
    double fu = u - static_cast<double>(i), fv = v - static_cast<double>(j);
    fu = fu * fu * (3 - 2 * fu);
    fv = fv * fv * (3 - 2 * fv);
    const double a = cellValue(i, j, seed), b = cellValue(i + 1, j, seed);
    const double c = cellValue(i, j + 1, seed), d = cellValue(i + 1, j + 1, seed);
    return (a * (1 - fu) + b * fu) * (1 - fv) + (c * (1 - fu) + d * fu) * fv;
}

}  // namespace picture_generator
