// Every committed picture, question pictures and figures alike, is an
// uncompressed 24-bit bitmap of its table's size with its rows stored
// bottom-up.

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

#include "bmp_reader.h"

namespace asset_tests {

// Test names and messages show the file.
inline void PrintTo(const StoredPicture& p, std::ostream* os) { *os << p.file; }

namespace {

class BitmapFileTest : public ::testing::TestWithParam<StoredPicture> {};

TEST_P(BitmapFileTest, IsAnUncompressed24BitBottomUpBitmapOfItsSize) {
    const StoredPicture& p = GetParam();
    const BmpFile bmp = readBmp(assetPath(p.file));
    EXPECT_EQ(std::string(bmp.magic, 2), "BM");
    EXPECT_EQ(bmp.infoSize, 40u);
    EXPECT_EQ(bmp.planes, 1);
    EXPECT_EQ(bmp.bitsPerPixel, 24);
    EXPECT_EQ(bmp.compression, 0u) << "no compression";
    EXPECT_GT(bmp.height, 0) << "a positive height stores the rows bottom-up";
    EXPECT_EQ(bmp.width, p.width);
    EXPECT_EQ(bmp.height, p.height);
    EXPECT_EQ(bmp.pixelOffset, 54u) << "no palette between the headers and the pixels";
    const std::size_t stride = (static_cast<std::size_t>(p.width) * 3 + 3) / 4 * 4;
    EXPECT_EQ(bmp.fileSize, bmp.actualFileSize);
    EXPECT_EQ(bmp.actualFileSize, 54 + stride * static_cast<std::size_t>(p.height));
}

std::string fileName(const ::testing::TestParamInfo<StoredPicture>& info) {
    std::string name = info.param.file.substr(info.param.file.find('/') + 1);
    return name.substr(0, name.find('.'));
}

INSTANTIATE_TEST_SUITE_P(Committed, BitmapFileTest, ::testing::ValuesIn(storedPictures()), fileName);

}  // namespace
}  // namespace asset_tests
