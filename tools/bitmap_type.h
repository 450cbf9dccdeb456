#pragma once
// Two-colour type for the question pictures: the outlines of one fixed font
// file, fitted to a 16-pixel grid (capitals and tall letters 11 px, lower-case
// letters 7 px, descenders 3 px at most) and set without smoothing. The
// face's own hinting at 16 px makes the lower-case letters 8 px high, so the
// fitting is done here rather than left to the font engine.

#include <QRawFont>
#include <QString>

#include <map>
#include <vector>

namespace picture_generator {

// A one-bit glyph image, the rows it takes against the baseline, and the
// font's spacing around it.
struct GlyphBitmap {
    int top = 0;  // row of bitmap row 0, relative to the baseline row
    int width = 0;
    int height = 0;
    // From the font, in pixels: the advance to the next pen, the distance from
    // the pen to the outline's left edge and the outline's width.
    double advance = 0, bearingLeft = 0, outlineWidth = 0;
    std::vector<bool> ink;  // row by row
    bool at(int x, int y) const { return ink[static_cast<size_t>(y * width + x)]; }
};

// One character of a line and the column of its first ink column.
struct PlacedGlyph {
    const GlyphBitmap* glyph;
    int column;
};

class BitmapType {
public:
    // Loads the font straight from the file, so no font substitution of the
    // system takes part.
    explicit BitmapType(const QString& fontFile);

    // The glyph of a character, normal or raised as an exponent.
    const GlyphBitmap& glyph(QChar c, bool exponent);

    // Characters of a text with their natural positions; '^' raises the
    // character after it. The pens keep the font's fractional advances and
    // each glyph's ink is centred where its outline's centre falls, rounded
    // to the pixel, so that rounding does not pile up along the line.
    std::vector<PlacedGlyph> setLine(const QString& text);

private:
    GlyphBitmap render(QChar c, bool exponent) const;

    QRawFont font_;
    std::map<std::pair<char16_t, bool>, GlyphBitmap> cache_;
};

}  // namespace picture_generator
