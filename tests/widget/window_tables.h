#pragma once
// The layouts of the eleven windows, kept apart from the program's stored
// descriptions so that a fault in either shows: each window's caption and
// client area and the places of its controls in twips, front-most control
// first. The layout test checks the built windows against it; other tests
// click where it says.

#include <QPoint>
#include <QRect>
#include <string_view>
#include <vector>

namespace window_tables {

struct ControlRow {
    const char* name;
    int left, top, width, height;  // twips, in the window's client area
};

struct WindowRow {
    int number;
    const char* caption;
    int width, height;                 // client area, twips
    std::vector<ControlRow> controls;  // front-most first
};

const std::vector<WindowRow>& WindowTables();

// Pixels of a length in twips: 15 twips to a pixel, to the nearest pixel.
int Px(int twips);

// A control's rectangle in pixels of its window's client area.
QRect PixelRect(const ControlRow& control);

// The row of window `number`'s control `name`.
const ControlRow& Control(int number, std::string_view name);

// The window pixel at the middle of a control, where a person clicks it.
QPoint Middle(int number, std::string_view name);

}  // namespace window_tables
