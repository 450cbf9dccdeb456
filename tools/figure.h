#pragma once
// A figure of the quiz as a grey-scale scan of a printed graph: paper with the
// scanner's texture, the grid, the axes with their arrowheads, the curve and
// the lettering, drawn from its table.

#include <QImage>

#include <cstdint>
#include <iosfwd>

#include "lettering.h"
#include "picture_tables.h"

namespace picture_generator {

// How a figure was printed and scanned, beyond what its table fixes.
struct ScanStyle {
    double curveWidth;   // pixels
    std::uint64_t seed;  // of all its noise
};

QImage drawFigure(const picture_tables::Figure& figure, const LetteringType& type, const ScanStyle& style,
                  std::ostream& log);

}  // namespace picture_generator
