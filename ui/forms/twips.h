#pragma once
// Positions and sizes are stored in twips (1/1440 inch). On the screen they
// become pixels at 96 dots per inch: 15 twips to a pixel, to the nearest pixel.

#include <QRect>

namespace forms {

inline constexpr int TwipsPerPixel = 15;

int TwipsToPixels(int twips);

// The pixel rectangle of a control stored as left, top, width and height in twips.
QRect TwipsToPixels(int left, int top, int width, int height);

// A font size in points becomes a pixel size at 96 dots per inch.
int PointsToPixels(double points);

}  // namespace forms
