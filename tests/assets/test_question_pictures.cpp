// The committed question pictures, measured pixel by pixel against their
// tables: the two colours, where each line's ink lies, and the parts that
// something in the window hides. Their format and size are checked with the
// figures' in test_bitmap_files.cpp.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "bmp_reader.h"
#include "tools/picture_tables.h"

namespace picture_tables {
// Test names and messages show the picture's file.
inline void PrintTo(const QuestionPicture& p, std::ostream* os) { *os << p.file; }
}  // namespace picture_tables

namespace asset_tests {
namespace {

using picture_tables::Box;
using picture_tables::QuestionPicture;

constexpr Rgb Paper{0xDD, 0xDD, 0xDD};
constexpr Rgb Ink{0x00, 0x00, 0x00};

class QuestionPictureTest : public ::testing::TestWithParam<QuestionPicture> {
protected:
    void SetUp() override { bmp_ = readBmp(assetPath(std::string(GetParam().file))); }

    bool ink(int x, int y) const { return bmp_.at(x, y) == Ink; }

    // Ink pixels in row y between two columns.
    int inkInRow(int y, int left, int right) const {
        int n = 0;
        for (int x = left; x <= right; ++x) n += ink(x, y);
        return n;
    }

    // The rows that belong to line i: halfway to the neighbouring lines, and
    // to the picture's edge for the first and last line.
    std::pair<int, int> band(size_t i) const {
        const auto& lines = GetParam().lines;
        const int top = i == 0 ? 0 : (lines[i - 1].ink.bottom + lines[i].ink.top + 1) / 2;
        const int bottom =
            i + 1 == lines.size() ? bmp_.height - 1 : (lines[i].ink.bottom + lines[i + 1].ink.top - 1) / 2;
        return {top, bottom};
    }

    BmpFile bmp_;
};

TEST_P(QuestionPictureTest, HoldsExactlyTheBackgroundGreyAndBlack) {
    ASSERT_FALSE(bmp_.pixels.empty());
    std::size_t paper = 0, black = 0;
    for (int y = 0; y < bmp_.height; ++y)
        for (int x = 0; x < bmp_.width; ++x) {
            const Rgb c = bmp_.at(x, y);
            if (c == Paper)
                ++paper;
            else if (c == Ink)
                ++black;
            else
                FAIL() << "pixel " << x << "," << y << " is " << int(c.r) << "," << int(c.g) << "," << int(c.b);
        }
    EXPECT_GT(paper, 0u);
    EXPECT_GT(black, 0u);
}

TEST_P(QuestionPictureTest, EachLineInkFillsExactlyItsBox) {
    ASSERT_FALSE(bmp_.pixels.empty());
    const auto& lines = GetParam().lines;
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto [top, bottom] = band(i);
        Box found{bmp_.height, -1, bmp_.width, -1};
        for (int y = top; y <= bottom; ++y)
            for (int x = 0; x < bmp_.width; ++x)
                if (ink(x, y)) {
                    found.top = std::min(found.top, y);
                    found.bottom = std::max(found.bottom, y);
                    found.left = std::min(found.left, x);
                    found.right = std::max(found.right, x);
                }
        const Box& want = lines[i].ink;
        EXPECT_EQ(found.top, want.top) << "line " << i + 1 << ": " << lines[i].text;
        EXPECT_EQ(found.bottom, want.bottom) << "line " << i + 1 << ": " << lines[i].text;
        EXPECT_EQ(found.left, want.left) << "line " << i + 1 << ": " << lines[i].text;
        EXPECT_LE(found.right - want.right, 1) << "never more than a pixel off: " << lines[i].text;
        EXPECT_EQ(found.right, want.right + lines[i].overBy) << "line " << i + 1 << ": " << lines[i].text;
    }
}

// The baseline is the row below which the ink thins out most (only the
// descenders go on); the top of the lower-case letters is the row above which
// it thins out most (only capitals and tall letters go on).
TEST_P(QuestionPictureTest, LettersStandOnTheBaselineOfTheirLine) {
    ASSERT_FALSE(bmp_.pixels.empty());
    for (const auto& line : GetParam().lines) {
        const Box& b = line.ink;
        auto count = [&](int y) { return y < b.top || y > b.bottom ? 0 : inkInRow(y, b.left, b.right); };
        int baseline = b.top, lowerTop = b.top;
        for (int y = b.top; y <= b.bottom; ++y) {
            if (count(y) - count(y + 1) > count(baseline) - count(baseline + 1)) baseline = y;
            if (count(y) - count(y - 1) > count(lowerTop) - count(lowerTop - 1)) lowerTop = y;
        }
        EXPECT_EQ(baseline, line.baseline) << line.text;
        if (line.lowerTop >= 0) {
            EXPECT_EQ(lowerTop, line.lowerTop) << line.text;
            EXPECT_EQ(baseline - lowerTop + 1, 7) << "lower-case letters are 7 px high: " << line.text;
        }
    }
}

TEST_P(QuestionPictureTest, HiddenPartsHoldBackgroundOnly) {
    ASSERT_FALSE(bmp_.pixels.empty());
    for (const auto& blank : GetParam().blanks) {
        const Box& a = blank.area;
        ASSERT_LT(a.bottom, bmp_.height) << blank.why;
        ASSERT_LT(a.right, bmp_.width) << blank.why;
        for (int y = a.top; y <= a.bottom; ++y)
            for (int x = a.left; x <= a.right; ++x)
                ASSERT_EQ(bmp_.at(x, y), Paper) << "pixel " << x << "," << y << ", " << blank.why;
    }
}

std::string pictureName(const ::testing::TestParamInfo<QuestionPicture>& info) {
    std::string name(info.param.file);
    name = name.substr(name.find('/') + 1);
    name = name.substr(0, name.find('.'));
    return name;
}

INSTANTIATE_TEST_SUITE_P(Committed, QuestionPictureTest, ::testing::ValuesIn(picture_tables::QuestionPictures),
                         pictureName);

}  // namespace
}  // namespace asset_tests
