#pragma once
// Uncompressed 24-bit bitmap files, rows stored bottom-up, each row padded to
// a multiple of 4 bytes.

#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

namespace picture_generator {

// The bytes of the file: a 14-byte file header, a 40-byte information
// header, then the pixels in blue, green, red order.
std::vector<std::uint8_t> bmpBytes(const QImage& image);

void writeFile(const QString& path, const std::vector<std::uint8_t>& bytes);

}  // namespace picture_generator
