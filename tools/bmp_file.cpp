#include "bmp_file.h"

#include <QFile>

#include <stdexcept>

#include "little_endian.h"

namespace picture_generator {

std::vector<std::uint8_t> bmpBytes(const QImage& image) {
    const auto width = static_cast<std::uint32_t>(image.width());
    const auto height = static_cast<std::uint32_t>(image.height());
    const std::uint32_t stride = (width * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = stride * height;
    constexpr std::uint32_t Headers = 14 + 40;
    constexpr std::uint32_t PixelsPerMetre = 3780;  // 96 dots per inch

    std::vector<std::uint8_t> out;
    out.reserve(Headers + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    put32(out, Headers + pixelBytes);
    put32(out, 0);        // reserved
    put32(out, Headers);  // offset of the pixels
    put32(out, 40);       // size of the information header
    put32(out, width);
    put32(out, height);  // positive: the last row comes first
    put16(out, 1);       // planes
    put16(out, 24);      // bits a pixel
    put32(out, 0);       // no compression
    put32(out, pixelBytes);
    put32(out, PixelsPerMetre);
    put32(out, PixelsPerMetre);
    put32(out, 0);  // no palette
    put32(out, 0);
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            out.push_back(static_cast<std::uint8_t>(qBlue(c)));
            out.push_back(static_cast<std::uint8_t>(qGreen(c)));
            out.push_back(static_cast<std::uint8_t>(qRed(c)));
        }
        for (std::uint32_t pad = width * 3; pad < stride; ++pad) out.push_back(0);
    }
    return out;
}

void writeFile(const QString& path, const std::vector<std::uint8_t>& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + path.toStdString());
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size)
        throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace picture_generator
