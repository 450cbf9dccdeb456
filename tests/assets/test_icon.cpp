// The committed icon file, read byte by byte: its three images with their
// sizes and depths, and what each one shows.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "bmp_reader.h"

namespace asset_tests {
namespace {

struct IconImage {
    int width = 0, height = 0, colours = 0, bits = 0;
    std::uint32_t size = 0, offset = 0;
    // Decoded: each pixel's colour as 0xRRGGBB, or -1 where the mask leaves
    // it transparent. Top row first.
    std::vector<long> pixels;
    long at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Reads the directory and decodes every image; records header mismatches as
// test failures.
std::vector<IconImage> readIcon(const std::vector<std::uint8_t>& b) {
    EXPECT_EQ(le(b, 0, 2), 0u) << "reserved";
    EXPECT_EQ(le(b, 2, 2), 1u) << "an icon, not a cursor";
    const std::uint32_t count = le(b, 4, 2);
    std::vector<IconImage> images;
    std::uint32_t end = 6 + 16 * count;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t e = 6 + 16 * i;
        IconImage im;
        im.width = b[e] == 0 ? 256 : b[e];
        im.height = b[e + 1] == 0 ? 256 : b[e + 1];
        im.colours = b[e + 2];
        EXPECT_EQ(b[e + 3], 0) << "reserved, image " << i;
        EXPECT_EQ(le(b, e + 4, 2), 1u) << "planes, image " << i;
        im.bits = static_cast<int>(le(b, e + 6, 2));
        im.size = le(b, e + 8, 4);
        im.offset = le(b, e + 12, 4);
        EXPECT_EQ(im.offset, end) << "images follow one another, image " << i;
        end = im.offset + im.size;

        const std::size_t h = im.offset;
        EXPECT_EQ(le(b, h, 4), 40u) << "bitmap information header, image " << i;
        EXPECT_EQ(static_cast<int>(le(b, h + 4, 4)), im.width) << "image " << i;
        EXPECT_EQ(static_cast<int>(le(b, h + 8, 4)), 2 * im.height) << "colour bits and mask, image " << i;
        EXPECT_EQ(le(b, h + 12, 2), 1u) << "image " << i;
        EXPECT_EQ(static_cast<int>(le(b, h + 14, 2)), im.bits) << "image " << i;
        EXPECT_EQ(le(b, h + 16, 4), 0u) << "no compression, image " << i;
        const int paletteSize = 1 << im.bits;
        const int colourStride = (im.width * im.bits + 31) / 32 * 4;
        const int maskStride = (im.width + 31) / 32 * 4;
        EXPECT_EQ(im.size, static_cast<std::uint32_t>(40 + 4 * paletteSize + (colourStride + maskStride) * im.height))
            << "image " << i;
        std::vector<long> palette;
        for (int k = 0; k < paletteSize; ++k) {
            const std::size_t q = h + 40 + 4 * static_cast<std::size_t>(k);
            palette.push_back(static_cast<long>(b.at(q + 2)) << 16 | static_cast<long>(b.at(q + 1)) << 8 | b.at(q));
        }
        const std::size_t colourBits = h + 40 + 4 * static_cast<std::size_t>(paletteSize);
        const std::size_t maskBits = colourBits + static_cast<std::size_t>(colourStride * im.height);
        im.pixels.resize(static_cast<std::size_t>(im.width * im.height));
        for (int y = 0; y < im.height; ++y) {
            const int row = im.height - 1 - y;  // stored bottom-up
            for (int x = 0; x < im.width; ++x) {
                const int bit = x * im.bits;
                const int byte = b.at(colourBits + static_cast<std::size_t>(row * colourStride + bit / 8));
                const int index = (byte >> (8 - im.bits - bit % 8)) & (paletteSize - 1);
                const bool clear =
                    (b.at(maskBits + static_cast<std::size_t>(row * maskStride + x / 8)) >> (7 - x % 8)) & 1;
                im.pixels[static_cast<std::size_t>(y * im.width + x)] =
                    clear ? -1 : palette[static_cast<std::size_t>(index)];
            }
        }
        images.push_back(im);
    }
    EXPECT_EQ(end, b.size()) << "the last image ends the file";
    return images;
}

constexpr long White = 0xFFFFFF, Black = 0x000000, Cyan = 0x00FFFF, Grey = 0x808080;

struct Centre {
    double x = 0, y = 0;
    long n = 0;
};

std::map<long, Centre> centres(const IconImage& im) {
    std::map<long, Centre> c;
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x) {
            Centre& k = c[im.at(x, y)];
            k.x += x;
            k.y += y;
            ++k.n;
        }
    for (auto& [colour, k] : c) {
        k.x /= static_cast<double>(k.n);
        k.y /= static_cast<double>(k.n);
    }
    return c;
}

class IconTest : public ::testing::Test {
protected:
    void SetUp() override { images_ = readIcon(readBytes(assetPath("icon.ico"))); }
    std::vector<IconImage> images_;
};

TEST_F(IconTest, HoldsThreeImagesOfTheirSizesAndDepths) {
    ASSERT_EQ(images_.size(), 3u);
    const struct { int size, colours, bits; } want[] = {{32, 2, 1}, {32, 16, 4}, {16, 16, 4}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(images_[i].width, want[i].size) << "image " << i;
        EXPECT_EQ(images_[i].height, want[i].size) << "image " << i;
        EXPECT_EQ(images_[i].colours, want[i].colours) << "image " << i;
        EXPECT_EQ(images_[i].bits, want[i].bits) << "image " << i;
    }
}

// A window: white client area, black outline, transparent around it; in the
// colour images a cyan title bar above the client area and a grey shadow to
// its lower right.
TEST_F(IconTest, EachImageShowsTheSlantedWindow) {
    ASSERT_EQ(images_.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto c = centres(images_[i]);
        const bool colour = images_[i].bits == 4;
        for (const auto& [rgb, k] : c) {
            if (rgb == -1 || rgb == White || rgb == Black) continue;
            EXPECT_TRUE(colour && (rgb == Cyan || rgb == Grey)) << "image " << i << " shows colour " << std::hex << rgb;
        }
        ASSERT_TRUE(c.count(-1) && c.count(White) && c.count(Black)) << "image " << i;
        EXPECT_EQ(images_[i].at(0, 0), -1) << "corner outside the window, image " << i;
        if (!colour) continue;
        ASSERT_TRUE(c.count(Cyan) && c.count(Grey)) << "image " << i;
        EXPECT_LT(c.at(Cyan).y, c.at(White).y) << "title bar above the client area, image " << i;
        EXPECT_GT(c.at(Grey).x, c.at(White).x) << "shadow to the right, image " << i;
        EXPECT_GT(c.at(Grey).y, c.at(White).y) << "shadow below, image " << i;
    }
}

// Drawn at a slant: the top edge of the window, shadow left out, is not level.
TEST_F(IconTest, TheWindowStandsAtASlant) {
    ASSERT_EQ(images_.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const IconImage& im = images_[i];
        auto topOf = [&](int x) {
            for (int y = 0; y < im.height; ++y)
                if (im.at(x, y) != -1 && im.at(x, y) != Grey) return y;
            return -1;
        };
        int first = -1, last = -1;
        for (int x = 0; x < im.width; ++x)
            if (topOf(x) >= 0) {
                if (first < 0) first = x;
                last = x;
            }
        ASSERT_GE(first, 0);
        const int across = first + (last - first) * 2 / 3;  // still on the window, not on its shadow
        EXPECT_GE(topOf(first + 1) - topOf(across), im.height / 16) << "image " << i << ": the top rises to the right";
    }
}

}  // namespace
}  // namespace asset_tests
