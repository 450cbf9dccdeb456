// Checks a screenshot of the X display against what a person should see
// there. Every position is in screen pixels.
//
//   screen_check picture SHOT BMP BOX CLIP [HOLE...]
//       The stored picture BMP, drawn unscaled from the top-left corner of
//       the box BOX, must show pixel for pixel wherever it is visible: inside
//       the box, inside the window's client area CLIP, and outside every HOLE
//       (a control that lies in front of the picture).
//   screen_check label SHOT BOX PIXELS WEIGHT TEXT [HOLE...]
//       The rectangle BOX must show a label of that size with TEXT centred at
//       its top in "Times New Roman" of PIXELS pixels and weight WEIGHT,
//       black on the window's background, exactly as such a label draws,
//       outside every HOLE (a control that lies in front of the label).
//
// A rectangle is written X,Y,W,H. The exit status is 0 when the screen
// shows it, 1 when it does not (with the first differences on stdout), and
// 2 when the arguments or the files are wrong.

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QRect>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int Shown = 0;
constexpr int NotShown = 1;
constexpr int BadUse = 2;

std::optional<QRect> parseRect(const char* text) {
    const QStringList parts = QString::fromUtf8(text).split(',');
    if (parts.size() != 4) return std::nullopt;
    int v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].toInt(&ok);
        if (!ok) return std::nullopt;
    }
    if (v[2] < 0 || v[3] < 0) return std::nullopt;
    return QRect(v[0], v[1], v[2], v[3]);
}

std::optional<QImage> loadImage(const char* path) {
    QImage image(QString::fromLocal8Bit(path));
    if (image.isNull()) {
        std::printf("cannot read the image %s\n", path);
        return std::nullopt;
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

// The rectangles given from argv[first] on; false if one is not a rectangle.
bool parseHoles(int argc, char** argv, int first, std::vector<QRect>& holes) {
    for (int i = first; i < argc; ++i) {
        const auto hole = parseRect(argv[i]);
        if (!hole) return false;
        holes.push_back(*hole);
    }
    return true;
}

bool inAny(const std::vector<QRect>& holes, QPoint at) {
    for (const QRect& hole : holes) {
        if (hole.contains(at)) return true;
    }
    return false;
}

// Compares the screen with the expected pixels over the given screen
// pixels; reports how many were compared and the first few that differ.
class Comparison {
public:
    void add(const QImage& screen, QPoint at, QRgb expected) {
        ++compared_;
        const QRgb seen = screen.pixel(at) & 0xFFFFFF;
        if (seen == (expected & 0xFFFFFF)) return;
        if (differing_++ < 5) {
            std::printf("  at %d,%d the screen shows #%06X, expected #%06X\n", at.x(), at.y(), seen,
                        expected & 0xFFFFFF);
        }
    }
    int finish(const char* what) const {
        std::printf("%s: %ld pixels compared, %ld differ\n", what, compared_, differing_);
        if (compared_ == 0) return NotShown;  // nothing of it is visible: nothing is shown
        return differing_ == 0 ? Shown : NotShown;
    }

private:
    long compared_ = 0;
    long differing_ = 0;
};

int checkPicture(int argc, char** argv) {
    if (argc < 6) return BadUse;
    const auto screen = loadImage(argv[2]);
    const auto picture = loadImage(argv[3]);
    const auto box = parseRect(argv[4]);
    const auto clip = parseRect(argv[5]);
    if (!screen || !picture || !box || !clip) return BadUse;
    std::vector<QRect> holes;
    if (!parseHoles(argc, argv, 6, holes)) return BadUse;

    const QRect drawn(box->topLeft(), picture->size());
    const QRect visible = drawn & *box & *clip & screen->rect();
    Comparison comparison;
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        for (int x = visible.left(); x <= visible.right(); ++x) {
            const QPoint at(x, y);
            if (!inAny(holes, at)) comparison.add(*screen, at, picture->pixel(at - box->topLeft()));
        }
    }
    return comparison.finish(argv[3]);
}

int checkLabel(int argc, char** argv) {
    if (argc < 7) return BadUse;
    const auto screen = loadImage(argv[2]);
    const auto box = parseRect(argv[3]);
    bool pixelsOk = false;
    bool weightOk = false;
    const int pixels = QString::fromUtf8(argv[4]).toInt(&pixelsOk);
    const int weight = QString::fromUtf8(argv[5]).toInt(&weightOk);
    std::vector<QRect> holes;
    if (!screen || !box || !pixelsOk || pixels <= 0 || !weightOk || !parseHoles(argc, argv, 7, holes)) return BadUse;
    const QString text = QString::fromUtf8(argv[6]);

    // A label with a centred caption at its top, drawn on its own.
    QLabel label;
    label.setTextFormat(Qt::PlainText);
    label.setAutoFillBackground(true);
    label.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixels);
    font.setWeight(static_cast<QFont::Weight>(weight));
    label.setFont(font);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(palette);
    label.setText(text);
    label.resize(box->size());
    const QImage expected = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (expected.size() != box->size()) {
        std::printf("the label drew %dx%d pixels, not %dx%d\n", expected.width(), expected.height(), box->width(),
                    box->height());
        return BadUse;
    }

    if (!screen->rect().contains(*box)) {
        std::printf("the label's place lies off the screen\n");
        return NotShown;
    }
    Comparison comparison;
    for (int y = 0; y < box->height(); ++y) {
        for (int x = 0; x < box->width(); ++x) {
            const QPoint at = box->topLeft() + QPoint(x, y);
            if (!inAny(holes, at)) comparison.add(*screen, at, expected.pixel(x, y));
        }
    }
    const std::string what = "label \"" + text.toStdString() + "\"";
    return comparison.finish(what.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: screen_check picture|label ...\n");
        return BadUse;
    }
    // The reference label is drawn off any screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    const std::string mode = argv[1];
    int status = BadUse;
    if (mode == "picture") status = checkPicture(argc, argv);
    if (mode == "label") status = checkLabel(argc, argv);
    if (status == BadUse) std::fprintf(stderr, "screen_check: wrong arguments or unreadable files\n");
    return status;
}
