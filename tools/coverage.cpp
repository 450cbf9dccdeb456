#include "coverage.h"

#include <QImage>
#include <QPainter>

namespace picture_generator {

std::vector<double> coverageOf(const QPainterPath& path, int width, int height) {
    QImage area(width, height, QImage::Format_ARGB32_Premultiplied);
    area.fill(Qt::white);
    QPainter painter(&area);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPath(path);
    painter.end();
    std::vector<double> c(static_cast<size_t>(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) c[static_cast<size_t>(y * width + x)] = 1.0 - qRed(area.pixel(x, y)) / 255.0;
    return c;
}

}  // namespace picture_generator
