#pragma once
// The lettering of the figures: antialiased type from fixed font files, each
// piece fitted so that its ink fills a given box exactly.

#include <QPainterPath>
#include <QRawFont>
#include <QString>

#include <functional>
#include <string_view>
#include <vector>

#include "picture_tables.h"

namespace picture_generator {

// How much of each pixel of an area the lettering covers, 0 to 1.
struct Coverage {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<double> value;
    double at(int x, int y) const {
        if (x < left || y < top || x >= left + width || y >= top + height) return 0;
        return value[static_cast<size_t>((y - top) * width + (x - left))];
    }
};

class LetteringType {
public:
    LetteringType(const QString& regularFile, const QString& italicFile);

    // The text set upright ('_' sets the next character in italic), scaled to
    // the height of `box` and spaced to its width, then nudged until the
    // pixels that `isInk` counts as ink fill `box` exactly.
    Coverage fit(std::string_view text, const picture_tables::Box& box,
                 const std::function<bool(int x, int y, double coverage)>& isInk) const;

    // The outline of an upright text at a pixel size, its baseline at y 0.
    QPainterPath outline(const QString& text, double pixelSize) const;

private:
    QRawFont regular_, italic_;
};

}  // namespace picture_generator
