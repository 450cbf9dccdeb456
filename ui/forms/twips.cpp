#include "ui/forms/twips.h"

#include <cmath>

namespace forms {

int TwipsToPixels(int twips) {
    // 15 is odd, so a whole number of twips is never exactly half a pixel.
    const int magnitude = (std::abs(twips) + TwipsPerPixel / 2) / TwipsPerPixel;
    return twips < 0 ? -magnitude : magnitude;
}

QRect TwipsToPixels(int left, int top, int width, int height) {
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

int PointsToPixels(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

}  // namespace forms
