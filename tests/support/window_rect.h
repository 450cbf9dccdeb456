#pragma once
// Where a control shows: the rectangle it covers in its window's client area,
// in pixels, whatever container it stands in.

#include <QRect>
#include <QWidget>

namespace support {

inline QRect WindowRect(const QWidget* control) {
    return QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size());
}

}  // namespace support
