#include "icon.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QTransform>

#include <array>
#include <stdexcept>

#include "little_endian.h"

namespace picture_generator {
namespace {

// The 16 colours of the 4-bit images, in palette order.
constexpr std::array<QRgb, 16> Palette16 = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};
constexpr std::array<QRgb, 2> Palette2 = {0x000000, 0xFFFFFF};

constexpr QRgb Black = 0x000000, White = 0xFFFFFF, Cyan = 0x00FFFF, Grey = 0x808080;

// Where the window lies in an image: its left edge upright, its top and
// bottom edges rising to the right, as a window seen at a slant.
struct Slant {
    int left, top;  // top-left corner
    int width, height;
    int rise;  // how much higher the right end of the top edge lies
    int titleHeight;
    int shadow;  // offset of the shadow to the lower right
};

constexpr Slant Slant32{4, 8, 21, 19, 4, 5, 3};
constexpr Slant Slant16{1, 4, 11, 9, 2, 3, 2};

// Draws the picture; `colour` says whether the title bar and the shadow get
// their colours or black and a black-and-white dither. Pixels left fully
// transparent are outside the picture.
QImage drawIcon(int size, const Slant& s, bool colour) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QTransform t;
    t.translate(s.left, s.top);
    t.shear(0, -static_cast<double>(s.rise) / s.width);
    const QPolygonF window = t.map(QPolygonF(QRectF(0, 0, s.width, s.height)));
    const QPolygonF title = t.map(QPolygonF(QRectF(0, 0, s.width, s.titleHeight)));
    const QPolygonF shadow = QTransform::fromTranslate(s.shadow, s.shadow).map(window);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    if (colour) {
        p.setBrush(QColor(Grey));
    } else {
        p.setBrush(QColor(White));
        p.drawPolygon(shadow);
        QBrush dither(Qt::Dense4Pattern);
        dither.setColor(Qt::black);
        p.setBrush(dither);
    }
    p.drawPolygon(shadow);
    p.setBrush(QColor(White));
    p.drawPolygon(window);
    p.setBrush(QColor(colour ? Cyan : Black));
    p.drawPolygon(title);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(Black), 1));
    p.drawPolygon(window);
    p.drawPolygon(title);
    p.end();
    return image;
}

template <size_t N>
int paletteIndex(const std::array<QRgb, N>& palette, QRgb c) {
    for (size_t i = 0; i < N; ++i)
        if (palette[i] == (c & 0xFFFFFF)) return static_cast<int>(i);
    throw std::runtime_error("icon colour outside its palette");
}

// One image of the icon file: header, palette, colour bits, mask.
template <size_t N>
std::vector<std::uint8_t> iconImage(const QImage& image, const std::array<QRgb, N>& palette, int bits) {
    const int size = image.width();
    const int colourStride = (size * bits + 31) / 32 * 4;
    const int maskStride = (size + 31) / 32 * 4;
    std::vector<std::uint8_t> out;
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(size));
    put32(out, static_cast<std::uint32_t>(2 * size));  // colour bits and mask, one above the other
    put16(out, 1);
    put16(out, static_cast<unsigned>(bits));
    put32(out, 0);
    put32(out, static_cast<std::uint32_t>((colourStride + maskStride) * size));
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    for (QRgb c : palette) {
        put8(out, qBlue(c));
        put8(out, qGreen(c));
        put8(out, qRed(c));
        put8(out, 0);
    }
    for (int y = size - 1; y >= 0; --y) {  // bottom row first
        std::vector<std::uint8_t> row(static_cast<size_t>(colourStride), 0);
        for (int x = 0; x < size; ++x) {
            const QRgb c = image.pixel(x, y);
            const int index = qAlpha(c) == 0 ? 0 : paletteIndex(palette, c);
            const int bit = x * bits;
            row[static_cast<size_t>(bit / 8)] |= static_cast<std::uint8_t>(index << (8 - bits - bit % 8));
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    for (int y = size - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(static_cast<size_t>(maskStride), 0);
        for (int x = 0; x < size; ++x)
            if (qAlpha(image.pixel(x, y)) == 0)
                row[static_cast<size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

}  // namespace

std::vector<std::uint8_t> iconBytes() {
    struct Entry {
        int size, colours, bits;
        std::vector<std::uint8_t> image;
    };
    const Entry entries[] = {
        {32, 2, 1, iconImage(drawIcon(32, Slant32, false), Palette2, 1)},
        {32, 16, 4, iconImage(drawIcon(32, Slant32, true), Palette16, 4)},
        {16, 16, 4, iconImage(drawIcon(16, Slant16, true), Palette16, 4)},
    };
    std::vector<std::uint8_t> out;
    put16(out, 0);  // reserved
    put16(out, 1);  // an icon
    put16(out, static_cast<unsigned>(std::size(entries)));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(std::size(entries));
    for (const Entry& e : entries) {
        put8(out, static_cast<unsigned>(e.size));
        put8(out, static_cast<unsigned>(e.size));
        put8(out, static_cast<unsigned>(e.colours));
        put8(out, 0);
        put16(out, 1);
        put16(out, static_cast<unsigned>(e.bits));
        put32(out, static_cast<std::uint32_t>(e.image.size()));
        put32(out, offset);
        offset += static_cast<std::uint32_t>(e.image.size());
    }
    for (const Entry& e : entries) out.insert(out.end(), e.image.begin(), e.image.end());
    return out;
}

}  // namespace picture_generator
