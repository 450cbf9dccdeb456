// The yardstick for the quiz's start-up and memory: a bare Qt window of the
// size of Form1 with one push button "Далее" where Form1 has its button, in
// the same font, centred on the screen. No forms layer, no pictures, no icon.
//
//   bench-bare-window WIDTHxHEIGHT LEFT,TOP,WIDTH,HEIGHT FONT_PIXELS
#include <QApplication>
#include <QFont>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <cstdio>

int main(int argc, char** argv) {
    int width = 0, height = 0, left = 0, top = 0, buttonWidth = 0, buttonHeight = 0, fontPixels = 0;
    if (argc != 4 || std::sscanf(argv[1], "%dx%d", &width, &height) != 2 ||
        std::sscanf(argv[2], "%d,%d,%d,%d", &left, &top, &buttonWidth, &buttonHeight) != 4 ||
        std::sscanf(argv[3], "%d", &fontPixels) != 1 || fontPixels <= 0) {
        std::fprintf(stderr, "usage: %s WIDTHxHEIGHT LEFT,TOP,WIDTH,HEIGHT FONT_PIXELS\n", argv[0]);
        return 2;
    }
    QApplication application(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);

    QWidget window;
    window.setWindowTitle(QStringLiteral("1"));
    window.setFixedSize(width, height);

    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(fontPixels);
    auto* button = new QPushButton(QString::fromUtf8("Далее"), &window);
    button->setFont(font);
    button->setGeometry(left, top, buttonWidth, buttonHeight);

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    window.move(area.x() + (area.width() - width) / 2, area.y() + (area.height() - height) / 2);
    window.show();
    button->setFocus(Qt::OtherFocusReason);
    return QApplication::exec();
}
