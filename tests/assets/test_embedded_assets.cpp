// The pictures and the icon as the program finds them: embedded as resources
// under the names the windows use, byte for byte the committed files, and
// readable by Qt's image readers.

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <memory>
#include <string>
#include <vector>

#include "bmp_reader.h"

namespace asset_tests {
namespace {

class EmbeddedAssetsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (QCoreApplication::instance()) return;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "embedded-asset-tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QGuiApplication>(argc, argv);
    }
    static void TearDownTestSuite() { app_.reset(); }
    static std::unique_ptr<QGuiApplication> app_;
};
std::unique_ptr<QGuiApplication> EmbeddedAssetsTest::app_;

std::vector<std::uint8_t> resource(const std::string& name) {
    QFile f(QString::fromStdString(":/" + name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.readAll();
    return {bytes.begin(), bytes.end()};
}

TEST_F(EmbeddedAssetsTest, EveryPictureIsEmbeddedUnderItsNameAsCommitted) {
    const std::vector<StoredPicture> pictures = storedPictures();
    ASSERT_EQ(pictures.size(), 13u);
    for (const StoredPicture& p : pictures) {
        const std::vector<std::uint8_t> committed = readBytes(assetPath(p.file));
        const std::vector<std::uint8_t> embedded = resource(p.file);
        ASSERT_FALSE(embedded.empty()) << ":/" << p.file << " is not embedded";
        EXPECT_TRUE(embedded == committed) << p.file << " differs from the committed file: rebuild after `make assets`";
    }
}

TEST_F(EmbeddedAssetsTest, QtReadsEveryPictureAtItsSizeAsStored) {
    for (const StoredPicture& p : storedPictures()) {
        const QImage image(QString::fromStdString(":/" + p.file));
        ASSERT_FALSE(image.isNull()) << p.file;
        EXPECT_EQ(image.width(), p.width) << p.file;
        EXPECT_EQ(image.height(), p.height) << p.file;
        // Qt reads every pixel as the file stores it.
        const BmpFile stored = readBmp(assetPath(p.file));
        ASSERT_EQ(stored.width, image.width()) << p.file;
        long differing = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const Rgb c = stored.at(x, y);
                differing += (image.pixel(x, y) & 0xFFFFFF) != (qRgb(c.r, c.g, c.b) & 0xFFFFFF);
            }
        EXPECT_EQ(differing, 0) << p.file;
    }
}

TEST_F(EmbeddedAssetsTest, QtReadsTheThreeImagesOfTheEmbeddedIcon) {
    const std::vector<std::uint8_t> committed = readBytes(assetPath("icon.ico"));
    EXPECT_TRUE(resource("icon.ico") == committed) << "icon.ico differs from the committed file";
    QImageReader reader(QStringLiteral(":/icon.ico"));
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    ASSERT_EQ(reader.imageCount(), 3);
    const int sizes[] = {32, 32, 16};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << "image " << i << ": " << reader.errorString().toStdString();
        EXPECT_EQ(image.width(), sizes[i]) << "image " << i;
        EXPECT_EQ(image.height(), sizes[i]) << "image " << i;
        EXPECT_TRUE(image.hasAlphaChannel()) << "image " << i << " is transparent around the window";
    }
}

}  // namespace
}  // namespace asset_tests
