// The stored pictures as each question window shows them: grabbed from the
// window, pixel for pixel the bitmap, unscaled from its box's top-left
// corner, cut off by the box and by the window; the graph in front of the
// question picture, the option buttons in front of both.
//
// With PICTURE_SHOTS_DIR set, each window's grab is also saved there as
// formNN.png, to be looked at.

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "quiz_fixture.h"
#include "tests/support/window_rect.h"

namespace {

using PicturesOnScreen = QuizRun;

struct Shown {
    QImage shot;     // the window's client area
    QRect box;       // the picture box, in window pixels
    QImage picture;  // the bitmap the box holds
};

// Pixels of the box's visible area that the picture covers, and those it
// leaves to the box's own background.
QRegion pictureArea(const Shown& s) {
    return QRegion(QRect(s.box.topLeft(), s.picture.size()) & s.box & s.shot.rect());
}
QRegion bareBoxArea(const Shown& s) { return QRegion(s.box & s.shot.rect()) - pictureArea(s); }

std::string formFile(int k, int picture) {
    char name[64];
    std::snprintf(name, sizeof name, ":/pictures/form%02d_picture%d.bmp", k, picture);
    return name;
}

// Counts the pixels of `area` where the window shows something other than
// the picture (inside its part) or the box's background (outside it).
int differences(const Shown& s, const QRegion& area, QRgb background) {
    int n = 0;
    for (const QRect& r : area) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                const QPoint inPicture = QPoint(x, y) - s.box.topLeft();
                const QRgb want = s.picture.rect().contains(inPicture) ? s.picture.pixel(inPicture) : background;
                if ((s.shot.pixel(x, y) & 0xFFFFFF) != (want & 0xFFFFFF)) ++n;
            }
        }
    }
    return n;
}

TEST_F(PicturesOnScreen, EachWindowShowsItsPicturesUnscaledClippedAndStacked) {
    const QString shots = qEnvironmentVariable("PICTURE_SHOTS_DIR");
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE("Form" + std::to_string(k));
        forms::Form& f = form(k);
        runtime.dispatch([&f] { f.Show(); });
        user::settle();
        QWidget* window = f.window();
        const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shot.size(), window->size());
        if (!shots.isEmpty()) shot.save(QDir(shots).filePath(QStringLiteral("form%1.png").arg(k, 2, 10, QChar('0'))));

        auto& box1 = f.control<forms::PictureBox>("Picture1");
        const Shown first{shot, support::WindowRect(&box1), QImage(QString::fromStdString(formFile(k, 1)))};
        ASSERT_FALSE(first.picture.isNull());
        const QRgb background1 = box1.palette().color(QPalette::Window).rgb();
        ASSERT_NE(background1 & 0xFFFFFF, 0xDDDDDDu) << "the box's background must differ from the page";

        // What lies in front of the question picture.
        QRegion front;
        std::vector<QRect> options;
        for (int n = 1; n <= 3; ++n) {
            options.push_back(support::WindowRect(&option(f, n)) & shot.rect());
            front += options.back();
        }
        const bool hasGraph = k >= 8;
        Shown second;
        if (hasGraph) {
            auto& box2 = f.control<forms::PictureBox>("Picture2");
            second = {shot, support::WindowRect(&box2), QImage(QString::fromStdString(formFile(k, 2)))};
            ASSERT_FALSE(second.picture.isNull());
            front += second.box;
        }

        // The question picture, unscaled from the box's corner, wherever
        // nothing stands in front of it; the window's edge and the box cut it.
        EXPECT_EQ(differences(first, pictureArea(first) - front, background1), 0);
        EXPECT_EQ(differences(first, bareBoxArea(first) - front, background1), 0);
        const QRect visible = pictureArea(first).boundingRect();
        EXPECT_EQ(visible.right(),
                  std::min({first.box.right(), shot.width() - 1, first.box.left() + first.picture.width() - 1}));
        EXPECT_EQ(visible.bottom(),
                  std::min({first.box.bottom(), shot.height() - 1, first.box.top() + first.picture.height() - 1}));

        // The graph in front of the question picture, whole where the box
        // and the window let it show.
        if (hasGraph) {
            auto& box2 = f.control<forms::PictureBox>("Picture2");
            const QRgb background2 = box2.palette().color(QPalette::Window).rgb();
            EXPECT_EQ(differences(second, pictureArea(second), background2), 0);
            EXPECT_EQ(differences(second, bareBoxArea(second), background2), 0);
            EXPECT_FALSE((second.box & first.box).isEmpty()) << "the graph overlaps the question picture";
        }

        // Each option button in front of the page: over the blank margin it
        // covers, the window shows the button, not the picture.
        for (size_t n = 0; n < options.size(); ++n) {
            const QRegion covered = QRegion(options[n]) & pictureArea(first);
            ASSERT_FALSE(covered.isEmpty()) << "Option" << n + 1 << " stands on the picture";
            int pixels = 0;
            for (const QRect& r : covered) pixels += r.width() * r.height();
            EXPECT_GT(differences(first, covered, background1), pixels / 2) << "Option" << n + 1;
        }
        f.setVisible(false);
    }
}

}  // namespace
