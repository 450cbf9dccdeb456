#include "lettering.h"

#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "coverage.h"

namespace picture_generator {
namespace {

constexpr double NominalSize = 100.0;  // outlines are taken at this pixel size
constexpr int Margin = 4;              // pixels rendered around the box

struct Glyph {
    QPainterPath outline;
    double advance;
};

// Every glyph of the text in a row at the nominal size, `tracking` apart on
// top of the font's advances.
QPainterPath setText(const std::vector<Glyph>& glyphs, double tracking) {
    QPainterPath path;
    double pen = 0;
    for (const Glyph& g : glyphs) {
        path.addPath(g.outline.translated(pen, 0));
        pen += g.advance + tracking;
    }
    return path;
}

struct Measured {
    int top, bottom, left, right;
    bool operator==(const Measured&) const = default;
};

}  // namespace

LetteringType::LetteringType(const QString& regularFile, const QString& italicFile)
    : regular_(regularFile, NominalSize), italic_(italicFile, NominalSize) {
    if (!regular_.isValid()) throw std::runtime_error("cannot load font " + regularFile.toStdString());
    if (!italic_.isValid()) throw std::runtime_error("cannot load font " + italicFile.toStdString());
}

QPainterPath LetteringType::outline(const QString& text, double pixelSize) const {
    QPainterPath path;
    double pen = 0;
    for (QChar c : text) {
        const QList<quint32> index = regular_.glyphIndexesForString(QString(c));
        if (index.isEmpty()) continue;
        path.addPath(regular_.pathForGlyph(index[0]).translated(pen, 0));
        pen += regular_.advancesForGlyphIndexes(index)[0].x();
    }
    QTransform t;
    t.scale(pixelSize / NominalSize, pixelSize / NominalSize);
    return t.map(path);
}

Coverage LetteringType::fit(std::string_view text, const picture_tables::Box& box,
                            const std::function<bool(int, int, double)>& isInk) const {
    std::vector<Glyph> glyphs;
    bool italic = false;
    for (QChar c : QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) {
        if (c == u'_') {
            italic = true;
            continue;
        }
        const QRawFont& font = italic ? italic_ : regular_;
        const QList<quint32> index = font.glyphIndexesForString(QString(c));
        if (index.size() != 1 || index[0] == 0) throw std::runtime_error("no glyph in: " + std::string(text));
        glyphs.push_back({font.pathForGlyph(index[0]), font.advancesForGlyphIndexes(index)[0].x()});
        italic = false;
    }

    // Scale to the box's height, then space the glyphs out or in so that the
    // proportions of the letters stay those of the font.
    const double boxWidth = box.right - box.left + 1, boxHeight = box.bottom - box.top + 1;
    const QRectF natural = setText(glyphs, 0).boundingRect();
    const double scale = boxHeight / natural.height();
    const double tracking =
        glyphs.size() > 1 ? (boxWidth / scale - natural.width()) / static_cast<double>(glyphs.size() - 1) : 0;
    const QPainterPath path = setText(glyphs, tracking);
    const QRectF bounds = path.boundingRect();

    Coverage cov;
    cov.left = box.left - Margin;
    cov.top = box.top - Margin;
    cov.width = static_cast<int>(boxWidth) + 2 * Margin;
    cov.height = static_cast<int>(boxHeight) + 2 * Margin;

    // How far inside each edge of the box the outline's edge lies: left,
    // right, top, bottom. Negative values let a faint edge reach past it.
    std::array<double, 4> inset{0.2, 0.2, 0.2, 0.2};
    auto render = [&](const std::array<double, 4>& in) {
        const double x0 = box.left + in[0] - cov.left, x1 = box.right + 1 - in[1] - cov.left;
        const double y0 = box.top + in[2] - cov.top, y1 = box.bottom + 1 - in[3] - cov.top;
        QTransform t;
        t.translate(x0, y0);
        t.scale((x1 - x0) / bounds.width(), (y1 - y0) / bounds.height());
        t.translate(-bounds.left(), -bounds.top());
        Coverage c = cov;
        c.value = coverageOf(t.map(path), cov.width, cov.height);
        return c;
    };
    auto measure = [&](const Coverage& c) {
        Measured m{1 << 20, -(1 << 20), 1 << 20, -(1 << 20)};
        for (int y = c.top; y < c.top + c.height; ++y)
            for (int x = c.left; x < c.left + c.width; ++x)
                if (c.at(x, y) > 0 && isInk(x, y, c.at(x, y))) {
                    m.top = std::min(m.top, y);
                    m.bottom = std::max(m.bottom, y);
                    m.left = std::min(m.left, x);
                    m.right = std::max(m.right, x);
                }
        return m;
    };
    const Measured want{box.top, box.bottom, box.left, box.right};
    auto sideOk = [&](const Measured& m, int side) {
        switch (side) {
            case 0: return m.left == want.left;
            case 1: return m.right == want.right;
            case 2: return m.top == want.top;
            default: return m.bottom == want.bottom;
        }
    };

    // Each edge in turn: the inset nearest to its present value that puts
    // that edge of the ink on the box's edge; a few rounds settle them all.
    for (int round = 0; round < 6; ++round) {
        if (measure(render(inset)) == want) return render(inset);
        for (int side = 0; side < 4; ++side) {
            double best = inset[static_cast<size_t>(side)];
            double bestDistance = 1e9;
            for (int k = -30; k <= 20; ++k) {
                std::array<double, 4> trial = inset;
                trial[static_cast<size_t>(side)] = k * 0.05;
                if (sideOk(measure(render(trial)), side)) {
                    const double d = std::abs(k * 0.05 - inset[static_cast<size_t>(side)]);
                    if (d < bestDistance) {
                        bestDistance = d;
                        best = k * 0.05;
                    }
                }
            }
            inset[static_cast<size_t>(side)] = best;
        }
    }
    const Measured got = measure(render(inset));
    if (!(got == want))
        throw std::runtime_error("lettering does not fit its box: " + std::string(text) + " (rows " +
                                 std::to_string(got.top) + "-" + std::to_string(got.bottom) + ", columns " +
                                 std::to_string(got.left) + "-" + std::to_string(got.right) + ")");
    return render(inset);
}

}  // namespace picture_generator
