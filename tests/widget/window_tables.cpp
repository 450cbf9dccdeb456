#include "window_tables.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace window_tables {

const std::vector<WindowRow>& WindowTables() {
    // clang-format off
    static const std::vector<WindowRow> rows = {
        {1, "1", 5940, 1965,
         {{"Option3", 30, 900, 255, 255}, {"Option2", 30, 630, 255, 255}, {"Option1", 30, 360, 255, 255},
          {"Picture1", 0, 0, 6015, 1335}, {"Command1", 2160, 1440, 1215, 495}, {"Label2", 1200, 1440, 735, 495}}},
        {2, "2", 7050, 1815,
         {{"Option3", 440, 900, 255, 255}, {"Option2", 440, 660, 255, 255}, {"Option1", 440, 360, 255, 375},
          {"Picture1", 480, 0, 8175, 1215}, {"Command1", 3360, 1320, 1215, 495}, {"Label2", 2520, 1320, 735, 495}}},
        {3, "3", 6210, 2100,
         {{"Option3", 200, 1100, 255, 255}, {"Option2", 200, 800, 255, 255}, {"Option1", 200, 480, 255, 255},
          {"Picture1", 240, 120, 5775, 1335}, {"Command1", 3120, 1560, 1215, 495}, {"Label2", 2160, 1560, 735, 495}}},
        {4, "4", 7335, 1995,
         {{"Option3", 330, 1110, 255, 255}, {"Option2", 330, 820, 255, 255}, {"Option1", 330, 540, 255, 255},
          {"Picture1", 360, 120, 9255, 1335}, {"Command1", 3360, 1440, 1215, 495}, {"Label2", 2400, 1440, 735, 495}}},
        {5, "5", 7140, 2205,
         {{"Option3", 240, 1270, 255, 255}, {"Option2", 240, 1000, 255, 255}, {"Option1", 240, 720, 255, 255},
          {"Picture1", 240, 120, 9255, 1575}, {"Command1", 3240, 1680, 1215, 495}, {"Label2", 2280, 1680, 735, 495}}},
        {6, "6", 6630, 2430,
         {{"Option3", 300, 1300, 255, 255}, {"Option2", 300, 1020, 255, 255}, {"Option1", 300, 740, 255, 255},
          {"Picture1", 240, 120, 9495, 1695}, {"Command1", 3000, 1920, 1215, 495}, {"Label2", 2160, 1920, 735, 495}}},
        {7, "7", 8055, 2415,
         {{"Option3", 240, 1340, 255, 255}, {"Option2", 240, 1060, 255, 255}, {"Option1", 240, 800, 255, 255},
          {"Picture1", 240, 120, 9015, 1695}, {"Command1", 3600, 1920, 1215, 495}, {"Label2", 2640, 1800, 735, 495}}},
        {8, "8", 7995, 3765,
         {{"Picture2", 4200, 1080, 2895, 2775}, {"Option3", 120, 1320, 255, 255}, {"Option2", 120, 1050, 255, 255},
          {"Option1", 120, 780, 255, 255}, {"Picture1", 120, 120, 8655, 1575}, {"Command1", 1665, 1920, 1215, 495},
          {"Label2", 720, 1920, 735, 495}}},
        {9, "9", 8040, 3300,
         {{"Picture2", 3960, 600, 2895, 2655}, {"Option3", 120, 1000, 255, 255}, {"Option2", 120, 740, 255, 255},
          {"Option1", 120, 480, 255, 255}, {"Picture1", 120, 120, 7935, 1335}, {"Command1", 1800, 1560, 1215, 495},
          {"Label2", 720, 1560, 735, 495}}},
        {10, "10", 8220, 3495,
         {{"Picture2", 4320, 840, 2895, 2655}, {"Option3", 120, 1300, 255, 255}, {"Option2", 120, 1000, 255, 255},
          {"Option1", 120, 720, 255, 255}, {"Picture1", 120, 120, 8535, 1455}, {"Command1", 1920, 1800, 1215, 495},
          {"Label2", 840, 1680, 735, 495}}},
        {11, "Результат", 7875, 3570,
         {{"Command1", 3360, 2198, 1215, 495}, {"Label2", 3600, 1478, 735, 495}, {"Label1", 3030, 878, 1815, 375}}},
    };
    // clang-format on
    return rows;
}

int Px(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

QRect PixelRect(const ControlRow& c) { return QRect(Px(c.left), Px(c.top), Px(c.width), Px(c.height)); }

const ControlRow& Control(int number, std::string_view name) {
    for (const WindowRow& window : WindowTables()) {
        if (window.number != number) continue;
        for (const ControlRow& c : window.controls) {
            if (c.name == name) return c;
        }
    }
    throw std::out_of_range("no control " + std::string(name) + " on window " + std::to_string(number));
}

QPoint Middle(int number, std::string_view name) { return PixelRect(Control(number, name)).center(); }

}  // namespace window_tables
