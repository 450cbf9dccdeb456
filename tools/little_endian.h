#pragma once
// Numbers written into a file's bytes least significant byte first, as the
// bitmap and icon formats store them.

#include <cstdint>
#include <vector>

namespace picture_generator {

inline void put8(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
}

inline void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put8(out, v);
    put8(out, v >> 8);
}

inline void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

}  // namespace picture_generator
