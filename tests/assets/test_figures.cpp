// The committed figures, measured as a scan would be: grey in every pixel, the number of grey levels, the paper, the
// grid, the axes, the curve and the boxes of the lettering; and the two copies of figure 47.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "bmp_reader.h"
#include "tests/support/median.h"
#include "tools/picture_tables.h"

namespace picture_tables {
// Test names and messages show the figure's first file.
inline void PrintTo(const Figure* f, std::ostream* os) { *os << f->files.front(); }
}  // namespace picture_tables

namespace asset_tests {
namespace {

using picture_tables::Box;
using picture_tables::Figure;
using picture_tables::Point;

double distanceToSegment(double x, double y, const Point& a, const Point& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - (a.x + t * dx), y - (a.y + t * dy));
}

class FigureTest : public ::testing::TestWithParam<const Figure*> {
protected:
    void SetUp() override { bmp_ = readBmp(assetPath(std::string(fig().files.front()))); }
    const Figure& fig() const { return *GetParam(); }
    int level(int x, int y) const { return bmp_.at(x, y).r; }

    bool nearCurve(int x, int y, double reach) const {
        for (const auto& piece : fig().curve)
            if (distanceToSegment(x, y, piece.from, piece.to) <= reach) return true;
        return false;
    }

    // Pixels of bare paper: two pixels or more away from every mark the table
    // describes.
    std::vector<bool> openPaper() const {
        const Figure& f = fig();
        std::vector<bool> open(static_cast<size_t>(bmp_.width * bmp_.height), true);
        auto clear = [&](int x0, int y0, int x1, int y1) {
            for (int y = std::max(0, y0 - 2); y <= std::min(bmp_.height - 1, y1 + 2); ++y)
                for (int x = std::max(0, x0 - 2); x <= std::min(bmp_.width - 1, x1 + 2); ++x)
                    open[static_cast<size_t>(y * bmp_.width + x)] = false;
        };
        const int top = f.gridRows.front(), bottom = f.gridRows.back();
        const int left = f.gridColumns.front(), right = f.gridColumns.back();
        for (int c : f.gridColumns) clear(c, top, c, bottom);
        for (int r : f.gridRows) clear(left, r, right, r);
        clear(f.uprightAxisColumns.low, static_cast<int>(f.uprightTip.y), f.uprightAxisColumns.high, f.lyingAxisRow);
        clear(static_cast<int>(f.uprightTip.x) - 2, static_cast<int>(f.uprightTip.y),
              static_cast<int>(f.uprightTip.x) + 2, f.uprightBaseRow);
        clear(left, f.lyingAxisRow, static_cast<int>(f.lyingTip.x), f.lyingAxisRow);
        clear(f.lyingBaseColumn, static_cast<int>(f.lyingTip.y) - 2, static_cast<int>(f.lyingTip.x),
              static_cast<int>(f.lyingTip.y) + 2);
        for (const auto& l : f.lettering) clear(l.box.left, l.box.top, l.box.right, l.box.bottom);
        for (int y = 0; y < bmp_.height; ++y)
            for (int x = 0; x < bmp_.width; ++x)
                if (nearCurve(x, y, 3.5)) open[static_cast<size_t>(y * bmp_.width + x)] = false;
        return open;
    }

    BmpFile bmp_;
};

TEST_P(FigureTest, AllCopiesAreByteForByteTheSame) {
    const std::vector<std::uint8_t> first = readBytes(assetPath(std::string(fig().files.front())));
    for (std::string_view file : fig().files) EXPECT_EQ(readBytes(assetPath(std::string(file))), first) << file;
}

TEST_P(FigureTest, EveryPixelIsGreyAndTheLevelsCountAsTheFigureSays) {
    ASSERT_FALSE(bmp_.pixels.empty());
    std::map<int, long> levels;
    for (const Rgb& p : bmp_.pixels) {
        ASSERT_TRUE(p.r == p.g && p.g == p.b) << int(p.r) << "," << int(p.g) << "," << int(p.b);
        ++levels[p.r];
    }
    EXPECT_EQ(static_cast<int>(levels.size()), fig().greyLevels);
    if (fig().levelRange.low >= 0) {
        EXPECT_EQ(levels.begin()->first, fig().levelRange.low);
        EXPECT_EQ(levels.rbegin()->first, fig().levelRange.high);
    }
}

TEST_P(FigureTest, PaperIsMostlyItsLevelWithATextureLighterThanTheGrid) {
    ASSERT_FALSE(bmp_.pixels.empty());
    const Figure& f = fig();
    const std::vector<bool> open = openPaper();
    std::map<int, long> levels;
    long total = 0;
    for (int y = 0; y < bmp_.height; ++y)
        for (int x = 0; x < bmp_.width; ++x) {
            if (!open[static_cast<size_t>(y * bmp_.width + x)]) continue;
            const int v = level(x, y);
            ++levels[v];
            ++total;
            ASSERT_GE(v, f.paper.low) << "paper at " << x << "," << y;
            ASSERT_LE(v, f.paper.high) << "paper at " << x << "," << y;
        }
    ASSERT_GT(total, 1000);
    EXPECT_GT(levels[f.paperLevel] * 2, total) << "most of the paper is at its level";
    EXPECT_GE(levels.size(), 6u) << "the scan leaves a texture";
    EXPECT_GT(levels.begin()->first, f.gridLevel.high) << "the texture is lighter than the grid";
    for (const auto& blank : f.blanks)
        for (int y = blank.area.top; y <= blank.area.bottom; ++y)
            for (int x = blank.area.left; x <= blank.area.right; ++x) {
                ASSERT_GE(level(x, y), f.paper.low) << blank.why << " at " << x << "," << y;
                ASSERT_LE(level(x, y), f.paper.high) << blank.why << " at " << x << "," << y;
            }
}

// The traces of the back of the page: faint marks clearly darker than the
// paper's specks, above the grid and right of it, nowhere else.
class ShowThroughTest : public FigureTest {};

TEST_P(ShowThroughTest, TracesOfTheBackOfThePageLieAboveAndRightOfTheGrid) {
    const Figure& f = fig();
    ASSERT_TRUE(f.showThrough);
    const std::vector<bool> open = openPaper();
    const int traceLevel = f.paperLevel - 8;
    long above = 0, right = 0;
    for (int y = 0; y < bmp_.height; ++y)
        for (int x = 0; x < bmp_.width; ++x) {
            if (!open[static_cast<size_t>(y * bmp_.width + x)] || level(x, y) > traceLevel) continue;
            if (y < f.gridRows.front())
                ++above;
            else if (x > f.gridColumns.back())
                ++right;
            else
                ADD_FAILURE() << "trace at " << x << "," << y;
        }
    EXPECT_GT(above, 20);
    EXPECT_GT(right, 20);
}

// Each grid line is the darkest column or row near its place, at the grid's
// level; the line on the axis is the axis.
TEST_P(FigureTest, GridLinesStandWithinAPixelOfTheirPlaces) {
    ASSERT_FALSE(bmp_.pixels.empty());
    const Figure& f = fig();
    const int top = f.gridRows.front(), bottom = f.gridRows.back();
    const int left = f.gridColumns.front(), right = f.gridColumns.back();
    auto offLine = [](int v, std::span<const int> lines) {
        for (int l : lines)
            if (std::abs(v - l) <= 1) return false;
        return true;
    };
    auto columnLevel = [&](int c) {
        std::vector<int> v;
        for (int y = top + 2; y <= bottom - 2; ++y)
            if (offLine(y, f.gridRows)) v.push_back(level(c, y));
        return support::Median(v);
    };
    auto rowLevel = [&](int r) {
        std::vector<int> v;
        for (int x = left + 2; x <= right - 2; ++x)
            if (offLine(x, f.gridColumns)) v.push_back(level(x, r));
        return support::Median(v);
    };
    for (int c : f.gridColumns) {
        int darkest = c - 2;
        for (int k = c - 2; k <= c + 2; ++k)
            if (columnLevel(k) < columnLevel(darkest)) darkest = k;
        EXPECT_LE(std::abs(darkest - c), 1) << "grid column " << c << " found at " << darkest;
        EXPECT_LE(columnLevel(darkest), f.gridLevel.high) << "grid column " << c;
        if (c != left) {
            EXPECT_GE(columnLevel(darkest), f.gridLevel.low) << "grid column " << c;
        }
    }
    for (int r : f.gridRows) {
        int darkest = r - 2;
        for (int k = r - 2; k <= r + 2; ++k)
            if (rowLevel(k) < rowLevel(darkest)) darkest = k;
        EXPECT_LE(std::abs(darkest - r), 1) << "grid row " << r << " found at " << darkest;
        EXPECT_LE(rowLevel(darkest), f.gridLevel.high) << "grid row " << r;
    }
}

TEST_P(FigureTest, AxesAreDarkerThanTheGridAndEndInArrowheads) {
    ASSERT_FALSE(bmp_.pixels.empty());
    const Figure& f = fig();
    for (int c = f.uprightAxisColumns.low; c <= f.uprightAxisColumns.high; ++c) {
        std::vector<int> v;
        for (int y = f.uprightBaseRow + 1; y < f.lyingAxisRow; ++y)
            if (!nearCurve(c, y, 2.5)) v.push_back(level(c, y));
        EXPECT_GE(support::Median(v), f.axisLevel.low) << "upright axis column " << c;
        EXPECT_LE(support::Median(v), f.axisLevel.high) << "upright axis column " << c;
    }
    {
        std::vector<int> v;
        for (int x = f.uprightAxisColumns.high + 1; x < f.lyingBaseColumn; ++x) v.push_back(level(x, f.lyingAxisRow));
        EXPECT_GE(support::Median(v), f.axisLevel.low) << "lying axis";
        EXPECT_LE(support::Median(v), f.axisLevel.high) << "lying axis";
    }
    const int ux = static_cast<int>(f.uprightTip.x), uy = static_cast<int>(f.uprightTip.y);
    EXPECT_LE(level(ux, uy), f.gridLevel.high) << "tip of the upright arrowhead";
    EXPECT_GE(level(ux, uy - 2), f.paper.low) << "paper beyond the upright tip";
    for (int x = ux - 2; x <= ux + 2; ++x)
        EXPECT_LT(level(x, f.uprightBaseRow), f.paper.low) << "upright base at " << x;
    EXPECT_GE(level(ux - 3, f.uprightBaseRow), f.paper.low);
    EXPECT_GE(level(ux + 3, f.uprightBaseRow), f.paper.low);
    const int lx = static_cast<int>(f.lyingTip.x), ly = static_cast<int>(f.lyingTip.y);
    EXPECT_LE(level(lx, ly), f.gridLevel.high) << "tip of the lying arrowhead";
    EXPECT_GE(level(lx + 2, ly), f.paper.low) << "paper beyond the lying tip";
    for (int y = ly - 2; y <= ly + 2; ++y) EXPECT_LT(level(f.lyingBaseColumn, y), f.paper.low) << "lying base at " << y;
}

// Along every piece of the curve, pixel by pixel across and from end to end,
// the curve's ink lies within half a pixel of the piece; away from the ends,
// where pieces meet and the darker one wins, it keeps the piece's levels.
TEST_P(FigureTest, CurveRunsThroughItsPointsAtItsLevels) {
    ASSERT_FALSE(bmp_.pixels.empty());
    for (const auto& piece : fig().curve) {
        const int x0 = static_cast<int>(std::ceil(std::min(piece.from.x, piece.to.x)));
        const int x1 = static_cast<int>(std::floor(std::max(piece.from.x, piece.to.x)));
        for (int x = x0; x <= x1; ++x) {
            const double t = (x - piece.from.x) / (piece.to.x - piece.from.x);
            const double y = piece.from.y + t * (piece.to.y - piece.from.y);
            int darkest = 255;
            for (int r = static_cast<int>(std::floor(y - 0.5)); r <= static_cast<int>(std::ceil(y + 0.5)); ++r)
                darkest = std::min(darkest, level(x, r));
            EXPECT_LE(darkest, piece.level.high) << "curve at column " << x << ", row " << y;
            if (std::min(x - x0, x1 - x) >= 2) {
                EXPECT_GE(darkest, piece.level.low) << "curve at column " << x << ", row " << y;
            }
        }
    }
}

// A letter's box is where its darkest pixels lie, the curve left out, looked
// for a pixel beyond the box on every side.
TEST_P(FigureTest, LetteringFillsItsBoxes) {
    ASSERT_FALSE(bmp_.pixels.empty());
    for (const auto& piece : fig().lettering) {
        const Box& want = piece.box;
        Box found{1 << 20, -1, 1 << 20, -1};
        for (int y = want.top - 1; y <= want.bottom + 1; ++y)
            for (int x = want.left - 1; x <= want.right + 1; ++x) {
                if (x < 0 || y < 0 || x >= bmp_.width || y >= bmp_.height) continue;
                if (level(x, y) > picture_tables::LetteringInk || nearCurve(x, y, 1.5)) continue;
                found.top = std::min(found.top, y);
                found.bottom = std::max(found.bottom, y);
                found.left = std::min(found.left, x);
                found.right = std::max(found.right, x);
            }
        EXPECT_EQ(found.top, want.top) << piece.text;
        EXPECT_EQ(found.bottom, want.bottom) << piece.text;
        EXPECT_EQ(found.left, want.left) << piece.text;
        EXPECT_EQ(found.right, want.right) << piece.text;
    }
}

std::string figureName(const ::testing::TestParamInfo<const Figure*>& info) {
    return info.param == &picture_tables::Figure46 ? "figure46" : "figure47";
}

INSTANTIATE_TEST_SUITE_P(Committed, FigureTest, ::testing::ValuesIn(picture_tables::Figures), figureName);
INSTANTIATE_TEST_SUITE_P(Committed, ShowThroughTest, ::testing::Values(&picture_tables::Figure46), figureName);

}  // namespace
}  // namespace asset_tests
