#pragma once
// Reads a bitmap file byte by byte, keeping its header fields as stored, so
// that the tests can check the format as well as the pixels.

#include <cstdint>
#include <string>
#include <vector>

namespace asset_tests {

// The little-endian number of `bytes` bytes at `at`; throws past the end.
std::uint32_t le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes);

struct Rgb {
    std::uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
};

struct BmpFile {
    // Header fields as stored.
    char magic[2] = {0, 0};
    std::uint32_t fileSize = 0;
    std::uint32_t pixelOffset = 0;
    std::uint32_t infoSize = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;  // positive: rows stored bottom-up
    std::uint16_t planes = 0;
    std::uint16_t bitsPerPixel = 0;
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 0;
    std::uint32_t paletteColours = 0;
    std::size_t actualFileSize = 0;

    // Pixels top row first, whatever the order in the file.
    std::vector<Rgb> pixels;
    const Rgb& at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
};

std::vector<std::uint8_t> readBytes(const std::string& path);

// Parses a 24-bit uncompressed bitmap; throws std::runtime_error with the
// reason when the file is not one.
BmpFile readBmp(const std::string& path);

// The file's path under the assets folder of the source tree.
std::string assetPath(const std::string& relative);

// A stored picture: its file under the assets folder and its size in pixels.
struct StoredPicture {
    std::string file;
    int width = 0;
    int height = 0;
};

// Every stored picture: the ten question pictures and each copy of the
// figures.
std::vector<StoredPicture> storedPictures();

}  // namespace asset_tests
