// Draws the stored pictures, the figures and the icon of the quiz and writes
// them into the assets folder given as the only argument.

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <iostream>
#include <string_view>

#include "bitmap_type.h"
#include "bmp_file.h"
#include "figure.h"
#include "icon.h"
#include "lettering.h"
#include "picture_tables.h"
#include "question_picture.h"

namespace {

// The one font file all type comes from, so that the pictures do not change
// with the fonts installed on the machine.
constexpr auto Serif = "/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf";
constexpr auto SerifItalic = "/usr/share/fonts/truetype/liberation2/LiberationSerif-Italic.ttf";

QString under(const QString& dir, std::string_view file) {
    return QDir(dir).filePath(QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size())));
}

}  // namespace

int main(int argc, char** argv) {
    // The generator opens no window; fonts and painting need no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc >= 2 && std::string_view(argv[1]) == "--measure") {
        // Prints the natural ink width of each text, for writing the tables.
        picture_generator::BitmapType type{QString::fromLatin1(Serif)};
        for (int i = 2; i < argc; ++i)
            std::cout << picture_generator::naturalWidth(type, QString::fromUtf8(argv[i])) << '\t' << argv[i] << '\n';
        return 0;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: picture-generator ASSETS_DIR\n       picture-generator --measure TEXT...\n");
        return 2;
    }
    const QString assets = QString::fromLocal8Bit(argv[1]);
    try {
        QDir().mkpath(QDir(assets).filePath("pictures"));
        picture_generator::BitmapType type{QString::fromLatin1(Serif)};
        for (const auto& picture : picture_tables::QuestionPictures) {
            const QImage image = picture_generator::drawQuestionPicture(picture, type, std::cout);
            picture_generator::writeFile(under(assets, picture.file), picture_generator::bmpBytes(image));
        }
        const picture_generator::LetteringType lettering{QString::fromLatin1(Serif), QString::fromLatin1(SerifItalic)};
        const struct {
            const picture_tables::Figure& figure;
            picture_generator::ScanStyle style;
        } figures[] = {
            {picture_tables::Figure46, {1.7, 46}},
            {picture_tables::Figure47, {2.0, 47}},
        };
        for (const auto& f : figures) {
            const auto bytes =
                picture_generator::bmpBytes(picture_generator::drawFigure(f.figure, lettering, f.style, std::cout));
            for (std::string_view file : f.figure.files) picture_generator::writeFile(under(assets, file), bytes);
        }
        picture_generator::writeFile(QDir(assets).filePath("icon.ico"), picture_generator::iconBytes());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "picture-generator: %s\n", e.what());
        return 1;
    }
    return 0;
}
