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
#include "tools/picture_tables.h"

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

// Every stored picture: the ten question pictures and the copies of the
// figures.
std::vector<std::string> pictureFiles() {
    std::vector<std::string> files;
    for (const auto& p : picture_tables::QuestionPictures) files.emplace_back(p.file);
    for (const auto* f : picture_tables::Figures)
        for (std::string_view file : f->files) files.emplace_back(file);
    return files;
}

std::vector<std::uint8_t> resource(const std::string& name) {
    QFile f(QString::fromStdString(":/" + name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.readAll();
    return {bytes.begin(), bytes.end()};
}

TEST_F(EmbeddedAssetsTest, EveryPictureIsEmbeddedUnderItsNameAsCommitted) {
    const std::vector<std::string> files = pictureFiles();
    ASSERT_EQ(files.size(), 13u);
    for (const std::string& file : files) {
        const std::vector<std::uint8_t> committed = readBytes(assetPath(file));
        const std::vector<std::uint8_t> embedded = resource(file);
        ASSERT_FALSE(embedded.empty()) << ":/" << file << " is not embedded";
        EXPECT_TRUE(embedded == committed) << file << " differs from the committed file: rebuild after `make assets`";
    }
}

TEST_F(EmbeddedAssetsTest, QtReadsEveryPictureAtItsSize) {
    for (const auto& p : picture_tables::QuestionPictures) {
        const QImage image(QString::fromStdString(":/" + std::string(p.file)));
        ASSERT_FALSE(image.isNull()) << p.file;
        EXPECT_EQ(image.width(), p.width) << p.file;
        EXPECT_EQ(image.height(), p.height) << p.file;
        EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, 0xDDDDDDu) << p.file;
    }
    for (const auto* f : picture_tables::Figures)
        for (std::string_view file : f->files) {
            const QImage image(QString::fromStdString(":/" + std::string(file)));
            ASSERT_FALSE(image.isNull()) << file;
            EXPECT_EQ(image.width(), f->width) << file;
            EXPECT_EQ(image.height(), f->height) << file;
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
