#pragma once
// How much of each pixel a filled outline covers, from 0 to 1, row by row.

#include <QPainterPath>
#include <vector>

namespace picture_generator {

std::vector<double> coverageOf(const QPainterPath& path, int width, int height);

}  // namespace picture_generator
