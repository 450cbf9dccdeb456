#pragma once
// The tables the stored pictures are drawn from: the generator sets every
// picture to them, and the tests measure the committed files against them.
// Rows and columns are picture pixels counted from 0 at the top-left corner;
// every range includes both ends.

#include <span>
#include <string_view>

namespace picture_tables {

// ---------------------------------------------------------------------------
// Question pictures

// Background and ink of the question pictures; red, green and blue alike.
inline constexpr int PaperLevel = 0xDD;
inline constexpr int InkLevel = 0x00;

struct Box {
    int top, bottom, left, right;
};

struct TextLine {
    // UTF-8; '^' raises the character after it as an exponent.
    std::string_view text;
    // The row the letters stand on: the lowest row of a letter without a
    // descender.
    int baseline;
    // Top row of the lower-case letters where the picture fixes it, else -1.
    int lowerTop;
    // Where the line's ink lies: first and last row and column holding ink.
    Box ink;
    // Pixels by which the ink runs on past `ink.right`, where ending it there
    // would squeeze its word space shut; at most 1.
    int overBy = 0;
};

// A part of a picture that must hold background only, because something in
// front of it or the edge of its box or window hides it.
struct Blank {
    Box area;
    std::string_view why;
};

struct QuestionPicture {
    std::string_view file;  // relative to the assets folder
    int width, height;
    std::span<const TextLine> lines;
    std::span<const Blank> blanks;
};

// Form1: evaporation takes place at any temperature.
inline constexpr TextLine Form01Lines[] = {
    {"Испарение происходит…", 17, 11, {7, 20, 7, 177}},
    {"при любой температуре", 36, 30, {26, 39, 20, 183}},
    {"при температуре кипения", 54, 48, {48, 57, 20, 199}},
    {"при определенной для каждой жидкости температуре", 72, 66, {62, 75, 20, 386}},
};
inline constexpr Blank Form01Blanks[] = {
    {{0, 85, 396, 397}, "beyond the right edge of the window"},
    {{24, 76, 2, 18}, "under the option buttons"},
};

// Form2: when a liquid gets warmer it evaporates faster.
inline constexpr TextLine Form02Lines[] = {
    {"При повышении температуры жидкости скорость испарения…", 17, 11, {7, 20, 8, 432}},
    {"уменьшается", 36, 30, {30, 39, 20, 109}},
    {"увеличивается", 54, 48, {48, 57, 20, 121}},
    {"не изменяется", 72, 66, {66, 72, 21, 117}},
};
inline constexpr Blank Form02Blanks[] = {
    {{81, 89, 0, 445}, "below the bottom of the box"},
    {{0, 89, 438, 445}, "beyond the right edge of the window"},
    {{24, 76, 0, 14}, "under the option buttons"},
};

// Form3: wind speeds evaporation up.
inline constexpr TextLine Form03Lines[] = {
    {"В ветреную погоду испарение происходит…", 19, 13, {9, 22, 9, 307}},
    {"быстрее", 38, 32, {28, 41, 18, 73}},
    {"медленнее", 56, 50, {50, 58, 18, 90}},
    {"с той же скоростью, как и при отсутствии ветра", 74, 68, {64, 77, 18, 344}},
};
inline constexpr Blank Form03Blanks[] = {
    {{24, 82, 0, 14}, "under the option buttons"},
};

// Form4: where vapour forms in boiling and in evaporation.
inline constexpr TextLine Form04Lines[] = {
    {"При кипении жидкости пар образуется…, а при ее испарении…", 21, -1, {11, 24, 11, 450}},
    {"на поверхности жидкости; внутри жидкости и на поверхности.", 40, -1, {34, 43, 23, 449}},
    {"внутри жидкости; на поверхности жидкости.", 58, -1, {52, 61, 22, 326}},
    {"внутри жидкости и на поверхности; на поверхности жидкости.", 76, -1, {70, 79, 22, 449}},
};
inline constexpr Blank Form04Blanks[] = {
    {{0, 90, 465, 467}, "beyond the right edge of the window"},
    {{89, 90, 0, 467}, "below the bottom of the box"},
    {{28, 82, 0, 14}, "under the option buttons"},
};

// Form5: the internal energy of steam and of water at the boiling point.
inline constexpr TextLine Form05Lines[] = {
    {"Сравните внутренние энергии 1 кг пара при ста градусах Цельсия", 16, -1, {6, 19, 13, 450}},
    {"и 1 кг воды при той же температуре.", 35, -1, {25, 38, 13, 258}},
    {"Внутренние энергии равны.", 53, -1, {43, 56, 20, 208}},
    {"Внутренняя энергия водяного пара больше.", 71, -1, {61, 74, 20, 314}},
    {"Внутренняя энергия воды больше.", 90, -1, {80, 93, 20, 252}},
};
inline constexpr Blank Form05Blanks[] = {
    {{0, 99, 460, 460}, "beyond the right edge of the window"},
    {{40, 93, 0, 16}, "under the option buttons"},
};

// Form6: the heat given off by condensing alcohol vapour.
inline constexpr TextLine Form06Lines[] = {
    {"Какая энергия выделяется при конденсации 200 г спирта,", 18, -1, {8, 21, 16, 418}},
    {"взятого при температуре 78 °С?", 36, -1, {26, 39, 15, 229}},
    {"0,18 • 10^6Дж.", 54, -1, {42, 57, 28, 114}},
    {"2 • 10^4Дж.", 73, -1, {61, 76, 28, 94}},
    {"3 • 10^6 Дж.", 91, -1, {79, 94, 28, 98}},
};
inline constexpr Blank Form06Blanks[] = {
    {{0, 101, 426, 435}, "beyond the right edge of the window"},
    {{41, 95, 4, 20}, "under the option buttons"},
};

// Form7: the heat that warms ether up and turns it into vapour.
inline constexpr TextLine Form07Lines[] = {
    {"Какое количество теплоты требуется, чтобы превратить в пар 100 г эфира,", 19, -1, {9, 22, 13, 513}},
    {"имеющего температуру 5 °С?", 37, -1, {27, 40, 14, 212}},
    {"200 010 Дж.", 56, -1, {46, 59, 26, 104}},
    {"47 050 Дж.", 74, -1, {64, 77, 25, 96}},
    {"12 090 Дж.", 93, -1, {83, 96, 27, 96}},
};
inline constexpr Blank Form07Blanks[] = {
    {{0, 105, 521, 525}, "beyond the right edge of the window"},
    {{45, 98, 0, 16}, "under the option buttons"},
};

// Form8: the section BC of figure 46.
inline constexpr TextLine Form08Lines[] = {
    {"На рисунке 46 представлен график охлаждения и конденсации жидкости.", 18, -1, {8, 21, 13, 514}},
    {"Какой процесс соответствует участку BC на графике?", 37, -1, {27, 40, 13, 377}},
    {"Нагревание.", 55, -1, {45, 58, 25, 105}},
    {"Охлаждение.", 74, -1, {64, 76, 26, 111}},
    {"Конденсация.", 92, -1, {82, 94, 25, 116}},
};
inline constexpr Blank Form08Blanks[] = {
    {{0, 104, 525, 526}, "beyond the right edge of the window"},
    {{44, 96, 0, 16}, "under the option buttons"},
    {{64, 104, 272, 464}, "behind the graph"},
};

// Form9: which substance figure 47 belongs to.
inline constexpr TextLine Form09Lines[] = {
    {"Для какого вещества построен график нагревания и кипения (см. рис. 47)?", 17, -1, {7, 20, 13, 516}},
    {"Эфир.", 35, -1, {25, 38, 25, 62}},
    {"Вода.", 54, -1, {44, 56, 24, 58}},
    {"Спирт.", 72, -1, {62, 75, 25, 69}},
};
inline constexpr Blank Form09Blanks[] = {
    {{0, 86, 528, 530}, "beyond the box and the right edge of the window"},
    {{24, 75, 0, 16}, "under the option buttons"},
    {{32, 86, 256, 448}, "behind the graph"},
};

// Form10: the heat that warms 2 kg of the substance of figure 47 and boils it away.
inline constexpr TextLine Form10Lines[] = {
    {"Определите по графику (см. рис. 47), какое количество теплоты необходимо", 18, -1, {8, 21, 13, 530}},
    {"для нагревания и обращения в пар 2 кг вещества.", 36, -1, {26, 39, 12, 345}},
    // The figures are too wide to end these lines at their place and keep a
    // word space before the unit; each runs a pixel on.
    {"1950 кДж.", 55, -1, {45, 58, 22, 86}, 1},
    {"2500 кДж.", 73, -1, {63, 76, 21, 86}, 1},
    {"500 кДж.", 92, -1, {82, 95, 21, 78}, 1},
};
inline constexpr Blank Form10Blanks[] = {
    {{97, 105, 0, 542}, "below the bottom of the box"},
    {{0, 105, 540, 542}, "beyond the right edge of the window"},
    {{40, 95, 0, 16}, "under the option buttons"},
    {{48, 96, 280, 472}, "behind the graph"},
};

inline constexpr QuestionPicture QuestionPictures[] = {
    {"pictures/form01_picture1.bmp", 398, 86, Form01Lines, Form01Blanks},
    {"pictures/form02_picture1.bmp", 446, 90, Form02Lines, Form02Blanks},
    {"pictures/form03_picture1.bmp", 362, 84, Form03Lines, Form03Blanks},
    {"pictures/form04_picture1.bmp", 468, 91, Form04Lines, Form04Blanks},
    {"pictures/form05_picture1.bmp", 461, 100, Form05Lines, Form05Blanks},
    {"pictures/form06_picture1.bmp", 436, 102, Form06Lines, Form06Blanks},
    {"pictures/form07_picture1.bmp", 526, 106, Form07Lines, Form07Blanks},
    {"pictures/form08_picture1.bmp", 527, 105, Form08Lines, Form08Blanks},
    {"pictures/form09_picture1.bmp", 531, 87, Form09Lines, Form09Blanks},
    {"pictures/form10_picture1.bmp", 543, 106, Form10Lines, Form10Blanks},
};

// ---------------------------------------------------------------------------
// Figures: grey-scale scans of printed graphs. Levels are the one value of
// red, green and blue alike.

struct Span {
    int low, high;
};

// A point in pixel coordinates: column and row of a pixel's middle; halves
// lie between two pixels.
struct Point {
    double x, y;
};

// A piece of lettering and the box its ink fills. '_' sets the character
// after it in italic.
struct Lettering {
    std::string_view text;
    Box box;
};

// One straight piece of the curve, with the levels of its darkest pixels.
struct CurvePiece {
    Point from, to;
    Span level;
};

struct Figure {
    std::span<const std::string_view> files;  // byte-identical copies
    int width, height;
    int greyLevels;   // distinct levels in the whole picture
    Span levelRange;  // darkest and lightest level, where fixed; else {-1, -1}
    int paperLevel;   // the level of most of the paper
    Span paper;       // the paper's levels, its scan texture included
    // The paper shows faint traces of the back of the page, above and right
    // of the grid only.
    bool showThrough;
    Span gridLevel;  // levels of the thin grid lines
    Span axisLevel;  // levels of the axes and arrowheads
    int letteringDarkest;
    std::span<const int> gridColumns;  // left line first
    std::span<const int> gridRows;     // top line first
    // The upright axis: its columns, and its arrowhead's tip and the row of
    // the arrowhead's base, which is 5 px wide.
    Span uprightAxisColumns;
    Point uprightTip;
    int uprightBaseRow;
    // The lying axis: its row, and its arrowhead's tip and base column.
    int lyingAxisRow;
    Point lyingTip;
    int lyingBaseColumn;
    std::span<const CurvePiece> curve;
    std::span<const Lettering> lettering;
    std::span<const Blank> blanks;  // paper only
};

// A lettering pixel is one at most this level; the grid, the axes and the
// paper are all lighter, so a letter's box can be measured where it crosses
// a grid line.
inline constexpr int LetteringInk = 0x68;

// Figure 46: cooling and condensation, 0 to 25 min across, 0 to 50 °C up.
inline constexpr std::string_view Figure46Files[] = {"pictures/form08_picture2.bmp"};
inline constexpr int Figure46Columns[] = {32, 42, 53, 63, 73, 84, 94, 104, 115, 125, 136};
inline constexpr int Figure46Rows[] = {33, 43, 54, 64, 74, 85, 95, 105, 116, 126, 137};
inline constexpr CurvePiece Figure46Curve[] = {
    {{32, 64}, {105, 64}, {75, 100}},    // B to C: level, 35 °C
    {{105, 64}, {136, 116}, {75, 100}},  // C to A: down to 10 °C at 25 min
};
inline constexpr Lettering Figure46Lettering[] = {
    {"_t, °C", {13, 20, 6, 26}},  {"_t, мин", {142, 147, 145, 175}}, {"10", {113, 119, 18, 27}},
    {"20", {92, 98, 18, 27}},     {"30", {71, 77, 18, 27}},          {"40", {51, 57, 18, 27}},
    {"50", {30, 36, 18, 27}},     {"0", {141, 147, 23, 27}},         {"5", {141, 147, 51, 55}},
    {"10", {141, 147, 68, 77}},   {"15", {141, 147, 89, 98}},        {"20", {141, 147, 110, 119}},
    {"25", {141, 147, 131, 140}}, {"_B", {54, 62, 33, 43}},          {"_C", {53, 62, 107, 116}},
    {"_A", {118, 126, 125, 133}}, {"Рис. 46", {161, 168, 73, 108}},
};
inline constexpr Blank Figure46Blanks[] = {
    {{0, 177, 193, 195}, "beyond the right edge of the box"},
};
inline constexpr Figure Figure46{
    .files = Figure46Files,
    .width = 196,
    .height = 178,
    .greyLevels = 165,
    .levelRange = {-1, -1},
    .paperLevel = 0xE0,
    .paper = {0xCC, 0xEF},
    .showThrough = true,
    .gridLevel = {145, 160},
    .axisLevel = {110, 135},
    .letteringDarkest = 80,
    .gridColumns = Figure46Columns,
    .gridRows = Figure46Rows,
    .uprightAxisColumns = {32, 32},
    .uprightTip = {32, 17},
    .uprightBaseRow = 22,
    .lyingAxisRow = 137,
    .lyingTip = {152, 136},
    .lyingBaseColumn = 146,
    .curve = Figure46Curve,
    .lettering = Figure46Lettering,
    .blanks = Figure46Blanks,
};

// Figure 47: heating and boiling, 0 to 25 min across, 10 °C a cell up; the
// temperature values 48 and 78 only.
inline constexpr std::string_view Figure47Files[] = {"pictures/form09_picture2.bmp", "pictures/form10_picture2.bmp"};
inline constexpr int Figure47Columns[] = {30, 40, 51, 61, 72, 83, 93, 104, 115, 125, 136};
inline constexpr int Figure47Rows[] = {30, 41, 51, 62, 72, 83, 94, 104, 115, 125, 136};
inline constexpr CurvePiece Figure47Curve[] = {
    {{31, 103}, {61, 72.5}, {0x41, 0x5A}},    // 48 °C at 0 min up to 78 °C at 7.5 min
    {{61, 72.5}, {136, 72.5}, {0x64, 0x6E}},  // boiling at 78 °C to 25 min
};
inline constexpr Lettering Figure47Lettering[] = {
    {"_t, °C", {9, 17, 2, 24}},   {"_t, мин", {138, 148, 145, 177}}, {"0", {140, 147, 20, 25}},
    {"5", {140, 147, 48, 53}},    {"10", {140, 147, 67, 77}},        {"15", {141, 148, 88, 99}},
    {"20", {141, 148, 109, 120}}, {"25", {141, 148, 130, 141}},      {"78", {70, 77, 13, 24}},
    {"48", {102, 109, 13, 24}},   {"Рис. 47", {161, 168, 70, 108}},
};
inline constexpr Figure Figure47{
    .files = Figure47Files,
    .width = 179,
    .height = 175,
    .greyLevels = 159,
    .levelRange = {0x41, 0xE1},
    .paperLevel = 0xE0,
    .paper = {0xD1, 0xE1},
    .showThrough = false,
    .gridLevel = {0x96, 0xA5},
    .axisLevel = {0x6C, 0x87},
    .letteringDarkest = 0x48,
    .gridColumns = Figure47Columns,
    .gridRows = Figure47Rows,
    .uprightAxisColumns = {29, 30},
    .uprightTip = {30, 13},
    .uprightBaseRow = 19,
    .lyingAxisRow = 136,
    .lyingTip = {152, 136},
    .lyingBaseColumn = 147,
    .curve = Figure47Curve,
    .lettering = Figure47Lettering,
    .blanks = {},
};

inline constexpr const Figure* Figures[] = {&Figure46, &Figure47};

}  // namespace picture_tables
