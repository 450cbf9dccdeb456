#include "bmp_reader.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "tools/picture_tables.h"

namespace asset_tests {
std::uint32_t le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    if (at + static_cast<std::size_t>(bytes) > b.size()) throw std::runtime_error("file too short for its header");
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}

std::vector<std::uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

BmpFile readBmp(const std::string& path) {
    const std::vector<std::uint8_t> b = readBytes(path);
    BmpFile f;
    f.actualFileSize = b.size();
    if (b.size() < 54) throw std::runtime_error(path + ": too short for a bitmap");
    f.magic[0] = static_cast<char>(b[0]);
    f.magic[1] = static_cast<char>(b[1]);
    f.fileSize = le(b, 2, 4);
    f.pixelOffset = le(b, 10, 4);
    f.infoSize = le(b, 14, 4);
    f.width = static_cast<std::int32_t>(le(b, 18, 4));
    f.height = static_cast<std::int32_t>(le(b, 22, 4));
    f.planes = static_cast<std::uint16_t>(le(b, 26, 2));
    f.bitsPerPixel = static_cast<std::uint16_t>(le(b, 28, 2));
    f.compression = le(b, 30, 4);
    f.imageSize = le(b, 34, 4);
    f.paletteColours = le(b, 46, 4);
    if (f.bitsPerPixel != 24 || f.compression != 0 || f.width <= 0 || f.height == 0)
        return f;  // the tests report the header fields
    const int rows = f.height > 0 ? f.height : -f.height;
    const std::size_t stride = (static_cast<std::size_t>(f.width) * 3 + 3) / 4 * 4;
    if (f.pixelOffset + stride * static_cast<std::size_t>(rows) > b.size())
        throw std::runtime_error(path + ": pixels run past the end of the file");
    f.pixels.resize(static_cast<std::size_t>(f.width) * static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        const int y = f.height > 0 ? rows - 1 - row : row;
        const std::size_t start = f.pixelOffset + stride * static_cast<std::size_t>(row);
        for (int x = 0; x < f.width; ++x) {
            const std::size_t p = start + static_cast<std::size_t>(x) * 3;
            f.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(f.width) + static_cast<std::size_t>(x)] = {
                b[p + 2], b[p + 1], b[p]};
        }
    }
    return f;
}

std::string assetPath(const std::string& relative) { return std::string(QUIZ_ASSETS_DIR) + "/" + relative; }

std::vector<StoredPicture> storedPictures() {
    std::vector<StoredPicture> pictures;
    for (const auto& p : picture_tables::QuestionPictures) pictures.push_back({std::string(p.file), p.width, p.height});
    for (const auto* f : picture_tables::Figures)
        for (std::string_view file : f->files) pictures.push_back({std::string(file), f->width, f->height});
    return pictures;
}

}  // namespace asset_tests
