#include "bitmap_type.h"

#include "coverage.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace picture_generator {
namespace {

// The type is set at 16 pixels to the em horizontally.
constexpr double Em = 16.0;

// Heights in pixels of the zones that every glyph is fitted to.
constexpr double CapHeight = 11.0;
constexpr double LowerHeight = 7.0;
constexpr double TallHeight = 11.0;
// Depth in pixels per font unit below the baseline: long descenders (р, у, Д)
// reach 3 rows, the shorter tail of д 2 rows, a comma 2 rows.
constexpr double DescentPerUnit = 0.0060;

// An exponent: the figure shrunk to 7 rows, its top 2 rows above the capitals.
constexpr double ExponentBottom = 6.0;
constexpr double ExponentHeight = 7.0;
constexpr double ExponentWidth = ExponentHeight / CapHeight;

// Work area of one glyph: the baseline lies between row BaselineRow and the
// row below it; the pen stands at column PenColumn.
constexpr int AreaHeight = 24;
constexpr int BaselineRow = 17;
constexpr int PenColumn = 3;

enum class Zone { Capital, Lower, Exponent, Bracket };

Zone zoneOf(QChar c, bool exponent) {
    if (exponent) return Zone::Exponent;
    if (c.isUpper() || c.isDigit()) return Zone::Capital;
    switch (c.unicode()) {
        case u'(':
        case u')': return Zone::Bracket;
        case u'?':
        case u'!':
        case u'°': return Zone::Capital;
        default: return Zone::Lower;
    }
}

struct Zones {
    double lower;  // flat top of the lower-case letters, font units
    double cap;    // flat top of the capitals
    double tall;   // top of the tall lower-case letters (б, ф)
    double glyph;  // top of the glyph itself
};

// Height above the baseline, in pixels, of a point `up` font units above it.
double fitHeight(double up, Zone zone, const Zones& z) {
    if (zone == Zone::Exponent) return ExponentBottom + std::max(up, 0.0) * ExponentHeight / z.cap;
    // Brackets are shrunk whole, to the height of the capitals above the
    // baseline; their descent follows.
    if (zone == Zone::Bracket) return up * CapHeight / z.glyph;
    if (up <= 0) return up * DescentPerUnit;
    if (zone == Zone::Capital) return up * CapHeight / z.cap;
    if (up <= z.lower) return up * LowerHeight / z.lower;
    return LowerHeight + (up - z.lower) * (TallHeight - LowerHeight) / (z.tall - z.lower);
}

}  // namespace

BitmapType::BitmapType(const QString& fontFile) {
    // At a size of one pixel per font unit the outlines come in font units.
    QRawFont probe(fontFile, 100.0);
    if (!probe.isValid()) throw std::runtime_error("cannot load font " + fontFile.toStdString());
    font_ = QRawFont(fontFile, probe.unitsPerEm(), QFont::PreferNoHinting);
}

const GlyphBitmap& BitmapType::glyph(QChar c, bool exponent) {
    const auto key = std::make_pair(c.unicode(), exponent);
    auto it = cache_.find(key);
    if (it == cache_.end()) it = cache_.emplace(key, render(c, exponent)).first;
    return it->second;
}

std::vector<PlacedGlyph> BitmapType::setLine(const QString& text) {
    std::vector<PlacedGlyph> line;
    double pen = 0;
    bool raise = false;
    for (QChar c : text) {
        if (c == u'^') {
            raise = true;
            continue;
        }
        const GlyphBitmap& g = glyph(c, raise);
        raise = false;
        // The ink goes where the outline's centre falls, rounded once.
        const double centre = pen + g.bearingLeft + g.outlineWidth / 2;
        const int inkLeft = static_cast<int>(std::lround(centre - g.width / 2.0));
        line.push_back({&g, inkLeft});
        pen += g.advance;
    }
    return line;
}

GlyphBitmap BitmapType::render(QChar c, bool exponent) const {
    const QList<quint32> index = font_.glyphIndexesForString(QString(c));
    if (index.size() != 1 || index[0] == 0)
        throw std::runtime_error("the font has no glyph for U+" + QString::number(c.unicode(), 16).toStdString());
    const Zone zone = zoneOf(c, exponent);
    const double upem = font_.unitsPerEm();
    const double across = Em / upem * (zone == Zone::Exponent ? ExponentWidth : 1.0);

    const QPainterPath outline = font_.pathForGlyph(index[0]);
    const QPainterPath tallProbe = font_.pathForGlyph(font_.glyphIndexesForString(QStringLiteral("ф"))[0]);
    const Zones zones{font_.xHeight(), font_.capHeight(), -tallProbe.boundingRect().top(),
                      -outline.boundingRect().top()};
    const double advance = font_.advancesForGlyphIndexes(index)[0].x() * across;
    const int width = static_cast<int>(std::ceil(outline.boundingRect().right() * across)) + 2 * PenColumn + 2;

    // The outline fitted to the zones and moved by `phase` of a pixel; the
    // phase that leaves the fewest half-covered pixels keeps the stems whole.
    auto fitted = [&](double phase) {
        QPainterPath out;
        out.setFillRule(Qt::WindingFill);
        for (const QPolygonF& contour : outline.toSubpathPolygons()) {
            QPolygonF p;
            for (const QPointF& pt : contour)
                p << QPointF(PenColumn + phase + pt.x() * across, BaselineRow + 1 - fitHeight(-pt.y(), zone, zones));
            out.addPolygon(p);
            out.closeSubpath();
        }
        return out;
    };
    std::vector<double> best;
    double bestBlur = 1e300;
    for (int k = -4; k < 4; ++k) {
        std::vector<double> c = coverageOf(fitted(k / 8.0), width, AreaHeight);
        double blur = 0;
        for (double v : c) blur += std::min(v, 1.0 - v);
        if (blur < bestBlur - 1e-9) {
            bestBlur = blur;
            best = std::move(c);
        }
    }

    // Rows whose middle lies above the fitted outline's top or below its
    // bottom stay blank, so that every zone keeps its exact height.
    double highest = -1e300, lowest = 1e300;
    for (const QPolygonF& contour : outline.toSubpathPolygons())
        for (const QPointF& pt : contour) {
            highest = std::max(highest, fitHeight(-pt.y(), zone, zones));
            lowest = std::min(lowest, fitHeight(-pt.y(), zone, zones));
        }
    auto rowAllowed = [&](int y) {
        const double middle = BaselineRow + 0.5 - y;
        return middle <= highest && middle >= lowest;
    };

    // A pixel is ink when it is at least half covered, or when it holds the
    // most of a thin stroke that would otherwise drop out.
    auto cov = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= width || y >= AreaHeight) return 0.0;
        return best[static_cast<size_t>(y * width + x)];
    };
    std::vector<bool> on(static_cast<size_t>(width * AreaHeight), false);
    int x0 = width, x1 = -1, y0 = AreaHeight, y1 = -1;
    for (int y = 0; y < AreaHeight; ++y)
        for (int x = 0; x < width; ++x) {
            const double v = cov(x, y);
            if (!rowAllowed(y)) continue;
            bool ink = v >= 0.5;
            if (!ink && v >= 0.2) {
                const double up = cov(x, y - 1), down = cov(x, y + 1);
                const double left = cov(x - 1, y), right = cov(x + 1, y);
                if (up < 0.5 && down < 0.5 && v >= up && v > down) ink = true;
                if (left < 0.5 && right < 0.5 && v >= left && v > right) ink = true;
            }
            if (ink) {
                on[static_cast<size_t>(y * width + x)] = true;
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }

    GlyphBitmap g;
    if (x1 < 0) {  // a space
        g.advance = advance;
        return g;
    }
    const QRectF bounds = outline.boundingRect();
    g.advance = advance;
    g.bearingLeft = bounds.left() * across;
    g.outlineWidth = bounds.width() * across;
    g.top = y0 - BaselineRow;
    g.width = x1 - x0 + 1;
    g.height = y1 - y0 + 1;
    g.ink.resize(static_cast<size_t>(g.width * g.height));
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            g.ink[static_cast<size_t>(y * g.width + x)] = on[static_cast<size_t>((y + y0) * width + x + x0)];
    return g;
}

}  // namespace picture_generator
