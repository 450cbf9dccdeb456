#include "figure.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "coverage.h"
#include "scan_noise.h"

namespace picture_generator {
namespace {

using picture_tables::Figure;
using picture_tables::Span;

// Seeds of the independent noises, added to the figure's own seed.
enum Noise : std::uint64_t { Speck = 1, SpeckSize, Mottle, MottleFine, Grid, GridShade, Axis, Curve, Letters };

// Levels of a picture, one a pixel; marks laid on it keep the darker level.
class Sheet {
public:
    Sheet(int width, int height, int paper)
        : width_(width), height_(height), paper_(paper), level_(static_cast<size_t>(width * height), paper) {}
    // The level of bare paper, which ink is mixed against.
    int paper() const { return paper_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int& at(int x, int y) { return level_[static_cast<size_t>(y * width_ + x)]; }
    void mark(int x, int y, int level) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        at(x, y) = std::min(at(x, y), level);
    }
    std::vector<int>& levels() { return level_; }

private:
    int width_, height_, paper_;
    std::vector<int> level_;
};

// A level between `span.low` and `span.high`, picked by the noise.
int within(const Span& span, double noise) {
    return span.low + static_cast<int>(std::floor(noise * (span.high - span.low + 1)));
}

// Lays a filled path on the sheet in ink of `span`, antialiased; print comes
// out of the scanner in full ink from about three quarters coverage on.
void lay(Sheet& sheet, const QPainterPath& path, const Span& span, std::uint64_t seed) {
    const std::vector<double> c = coverageOf(path, sheet.width(), sheet.height());
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) {
            const double v = c[static_cast<size_t>(y * sheet.width() + x)];
            if (v <= 0) continue;
            const int ink = within(span, pixelNoise(x, y, seed));
            const int paper = sheet.paper();
            sheet.mark(x, y, static_cast<int>(std::lround(paper - (paper - ink) * std::min(1.0, v / 0.75))));
        }
}

// Light paper, mostly at the paper level: where the back of the page shows
// through, with sparse light and dark specks; elsewhere faintly mottled.
void drawPaper(Sheet& sheet, const Figure& figure, const LetteringType& type, std::uint64_t seed) {
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) {
            int level = sheet.paper();
            const double speck = pixelNoise(x, y, seed + Speck);
            const double size = pixelNoise(x, y, seed + SpeckSize);
            if (!figure.showThrough) {
                const double m = smoothNoise(x, y, 9, seed + Mottle), f = smoothNoise(x, y, 3, seed + MottleFine);
                level -= static_cast<int>(std::lround(std::max(0.0, m - 0.55) * 18 + std::max(0.0, f - 0.75) * 16));
                if (speck < 0.03)
                    level -= 1 + static_cast<int>(size * 5);
                else if (speck > 0.985)
                    level += 1;
            } else {
                if (speck < 0.05)
                    level -= 1 + static_cast<int>(size * 4);
                else if (speck > 0.93)
                    level += 1 + static_cast<int>(size * 15);
            }
            sheet.at(x, y) = std::clamp(level, figure.paper.low, figure.paper.high);
        }
    if (!figure.showThrough) return;

    // The print on the back of the page shows through, mirrored and soft,
    // above the grid and right of it.
    const int gridLeft = figure.gridColumns.front(), gridRight = figure.gridColumns.back();
    const int gridTop = figure.gridRows.front();
    struct Band {
        QRectF area;
        std::vector<QString> lines;
    };
    const Band bands[] = {
        {QRectF(gridLeft + 12, 1, sheet.width() - gridLeft - 14, gridTop - 22),
         {QStringLiteral("температуре, называется удельной теплотой парообразования."),
          QStringLiteral("Удельную теплоту парообразования обозначают буквой L.")}},
        {QRectF(gridRight + 22, gridTop - 8, sheet.width() - gridRight - 24, 100),
         {QStringLiteral("жидкости в пар"), QStringLiteral("при постоянной"), QStringLiteral("температуре"),
          QStringLiteral("называют"), QStringLiteral("удельной"), QStringLiteral("теплотой"),
          QStringLiteral("парообразо-"), QStringLiteral("вания. Её"), QStringLiteral("измеряют в")}},
    };
    QPainterPath back;
    for (const Band& band : bands) {
        QPainterPath text;
        double baseline = 8;
        for (const QString& line : band.lines) {
            text.addPath(type.outline(line, 9.5).translated(0, baseline));
            baseline += 11;
        }
        // Mirrored, as seen through the paper, and cut to its band.
        QTransform mirror;
        mirror.translate(band.area.right(), band.area.top());
        mirror.scale(-1, 1);
        QPainterPath clip;
        clip.addRect(band.area);
        back.addPath(mirror.map(text).intersected(clip));
    }
    const std::vector<double> c = coverageOf(back, sheet.width(), sheet.height());
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) {
            double soft = 0;  // a 3 x 3 blur: the trace comes through the paper unsharp
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int u = std::clamp(x + dx, 0, sheet.width() - 1),
                              v = std::clamp(y + dy, 0, sheet.height() - 1);
                    soft += c[static_cast<size_t>(v * sheet.width() + u)];
                }
            soft /= 9;
            if (soft > 0)
                sheet.mark(x, y, std::max(figure.paper.low, static_cast<int>(std::lround(sheet.paper() - 18 * soft))));
        }
}

void drawGrid(Sheet& sheet, const Figure& figure, std::uint64_t seed) {
    const int top = figure.gridRows.front(), bottom = figure.gridRows.back();
    const int left = figure.gridColumns.front(), right = figure.gridColumns.back();
    // Each line leaves a faint shade on its right or lower neighbour, as the
    // scanner blurs it.
    auto line = [&](int x, int y, int nx, int ny) {
        const int level = within(figure.gridLevel, pixelNoise(x, y, seed + Grid));
        sheet.mark(x, y, level);
        const double shade = 0.05 + 0.4 * pixelNoise(x, y, seed + GridShade);
        sheet.mark(nx, ny, static_cast<int>(std::lround(sheet.paper() - (sheet.paper() - level) * shade)));
    };
    for (int c : figure.gridColumns)
        for (int y = top; y <= bottom; ++y) line(c, y, c + 1, y);
    for (int r : figure.gridRows)
        for (int x = left; x <= right; ++x) line(x, r, x, r + 1);
}

void drawAxes(Sheet& sheet, const Figure& figure, std::uint64_t seed) {
    const Span& level = figure.axisLevel;
    const auto& up = figure.uprightAxisColumns;
    for (int c = up.low; c <= up.high; ++c)
        for (int y = figure.uprightBaseRow + 1; y <= figure.lyingAxisRow; ++y)
            sheet.mark(c, y, within(level, pixelNoise(c, y, seed + Axis)));
    for (int x = up.low; x < figure.lyingBaseColumn; ++x)
        sheet.mark(x, figure.lyingAxisRow, within(level, pixelNoise(x, figure.lyingAxisRow, seed + Axis)));

    // Arrowheads 5 px across at the base, their points on the tips.
    const auto& ut = figure.uprightTip;
    QPolygonF upright;
    upright << QPointF(ut.x + 0.5, ut.y - 0.6) << QPointF(ut.x + 3.0, figure.uprightBaseRow + 1.0)
            << QPointF(ut.x - 2.0, figure.uprightBaseRow + 1.0);
    const auto& lt = figure.lyingTip;
    QPolygonF lying;
    lying << QPointF(lt.x + 1.6, lt.y + 0.5) << QPointF(figure.lyingBaseColumn, lt.y + 3.0)
          << QPointF(figure.lyingBaseColumn, lt.y - 2.0);
    QPainterPath heads;
    heads.addPolygon(upright);
    heads.closeSubpath();
    heads.addPolygon(lying);
    heads.closeSubpath();
    lay(sheet, heads, level, seed + Axis);
}

void drawCurve(Sheet& sheet, const Figure& figure, double thickness, std::uint64_t seed) {
    for (const auto& piece : figure.curve) {
        QPainterPath line;
        line.moveTo(piece.from.x + 0.5, piece.from.y + 0.5);
        line.lineTo(piece.to.x + 0.5, piece.to.y + 0.5);
        QPainterPathStroker stroker;
        stroker.setWidth(thickness);
        stroker.setCapStyle(Qt::SquareCap);
        stroker.setJoinStyle(Qt::RoundJoin);
        lay(sheet, stroker.createStroke(line), piece.level, seed + Curve);
    }
}

// Level of a lettering pixel: nearly full ink from about two thirds
// coverage on, as print comes out of a scanner.
int letteringLevel(const Figure& figure, int x, int y, double coverage, std::uint64_t seed) {
    const double ink = std::clamp((coverage - 0.12) / 0.5, 0.0, 1.0);
    const int darkest = figure.letteringDarkest + static_cast<int>(pixelNoise(x, y, seed + Letters) * 14);
    return static_cast<int>(std::lround(figure.paperLevel - (figure.paperLevel - darkest) * ink));
}

void drawLettering(Sheet& sheet, const Figure& figure, const LetteringType& type, std::uint64_t seed) {
    for (const auto& piece : figure.lettering) {
        const Coverage c = type.fit(piece.text, piece.box, [&](int x, int y, double coverage) {
            return letteringLevel(figure, x, y, coverage, seed) <= picture_tables::LetteringInk;
        });
        for (int y = c.top; y < c.top + c.height; ++y)
            for (int x = c.left; x < c.left + c.width; ++x)
                if (c.at(x, y) > 0) sheet.mark(x, y, letteringLevel(figure, x, y, c.at(x, y), seed));
    }
}

// Brings the picture to its number of grey levels: the rarest levels between
// the darkest and the lightest give way to their nearest neighbours.
void settleLevels(Sheet& sheet, const Figure& figure, std::ostream& log) {
    std::vector<int>& px = sheet.levels();
    if (figure.levelRange.low >= 0)
        for (int& v : px) v = std::clamp(v, figure.levelRange.low, figure.levelRange.high);
    std::map<int, long> count;
    for (int v : px) ++count[v];
    log << "  " << count.size() << " grey levels drawn, " << count.begin()->first << " to " << count.rbegin()->first;
    if (figure.levelRange.low >= 0 &&
        (count.begin()->first != figure.levelRange.low || count.rbegin()->first != figure.levelRange.high))
        throw std::runtime_error("figure does not reach its darkest and lightest level");
    log << ", missing";
    for (int v = count.begin()->first; v <= count.rbegin()->first; ++v)
        if (!count.count(v)) log << ' ' << v;
    if (static_cast<int>(count.size()) < figure.greyLevels)
        throw std::runtime_error("figure has too few grey levels: " + std::to_string(count.size()));
    std::map<int, int> into;
    while (static_cast<int>(count.size()) > figure.greyLevels) {
        auto rarest = std::next(count.begin());
        for (auto it = std::next(count.begin()); std::next(it) != count.end(); ++it)
            if (it->second < rarest->second) rarest = it;
        const auto below = std::prev(rarest), above = std::next(rarest);
        const auto nearest = (rarest->first - below->first < above->first - rarest->first) ? below : above;
        nearest->second += rarest->second;
        into[rarest->first] = nearest->first;
        count.erase(rarest);
    }
    for (int& v : px) {
        for (auto it = into.find(v); it != into.end(); it = into.find(v)) v = it->second;
    }
    log << ", kept " << count.size() << '\n';
}

}  // namespace

QImage drawFigure(const Figure& figure, const LetteringType& type, const ScanStyle& style, std::ostream& log) {
    const std::uint64_t seed = style.seed;
    log << figure.files.front() << '\n';
    Sheet sheet(figure.width, figure.height, figure.paperLevel);
    drawPaper(sheet, figure, type, seed);
    drawGrid(sheet, figure, seed);
    drawAxes(sheet, figure, seed);
    drawCurve(sheet, figure, style.curveWidth, seed);
    drawLettering(sheet, figure, type, seed);
    settleLevels(sheet, figure, log);
    QImage image(figure.width, figure.height, QImage::Format_RGB32);
    for (int y = 0; y < figure.height; ++y)
        for (int x = 0; x < figure.width; ++x) {
            const int v = sheet.at(x, y);
            image.setPixel(x, y, qRgb(v, v, v));
        }
    return image;
}

}  // namespace picture_generator
