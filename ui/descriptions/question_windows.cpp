#include "ui/descriptions/descriptions.h"
#include "ui/descriptions/question_controls.h"

#include <array>

#include <string>

#include "values/errors.h"

namespace ui {

using namespace question;

namespace {

// The question windows, Form1 to Form10: client sizes and the places of their
// controls in twips, front-most control first. On every window the three
// option buttons lie on the window itself and form one group, each level with
// its answer line of the picture.
// clang-format off
const std::array<forms::WindowDescription, 10> questionWindows{{
    {.name = "Form1", .caption = "1", .clientWidth = 5940, .clientHeight = 1965,
     .controls = {
         Option(3, 30, 900),
         Option(2, 30, 630),
         Option(1, 30, 360),
         Picture(1, 0, 0, 6015, 1335, ":/pictures/form01_picture1.bmp"),
         NextButton(2160, 1440),
         MarkLabel(1200, 1440),
     }},
    {.name = "Form2", .caption = "2", .clientWidth = 7050, .clientHeight = 1815,
     .controls = {
         Option(3, 440, 900),
         Option(2, 440, 660),
         Option(1, 440, 360, 375),
         Picture(1, 480, 0, 8175, 1215, ":/pictures/form02_picture1.bmp"),
         NextButton(3360, 1320),
         MarkLabel(2520, 1320),
     }},
    {.name = "Form3", .caption = "3", .clientWidth = 6210, .clientHeight = 2100,
     .controls = {
         Option(3, 200, 1100),
         Option(2, 200, 800),
         Option(1, 200, 480),
         Picture(1, 240, 120, 5775, 1335, ":/pictures/form03_picture1.bmp"),
         NextButton(3120, 1560),
         MarkLabel(2160, 1560),
     }},
    {.name = "Form4", .caption = "4", .clientWidth = 7335, .clientHeight = 1995,
     .controls = {
         Option(3, 330, 1110),
         Option(2, 330, 820),
         Option(1, 330, 540),
         Picture(1, 360, 120, 9255, 1335, ":/pictures/form04_picture1.bmp"),
         NextButton(3360, 1440),
         // The mark takes the desktop's window-text colour here.
         MarkLabel(2400, 1440, forms::WindowTextColor),
     }},
    {.name = "Form5", .caption = "5", .clientWidth = 7140, .clientHeight = 2205,
     .controls = {
         Option(3, 240, 1270),
         Option(2, 240, 1000),
         Option(1, 240, 720),
         Picture(1, 240, 120, 9255, 1575, ":/pictures/form05_picture1.bmp"),
         NextButton(3240, 1680),
         MarkLabel(2280, 1680),
     }},
    {.name = "Form6", .caption = "6", .clientWidth = 6630, .clientHeight = 2430,
     .controls = {
         Option(3, 300, 1300),
         Option(2, 300, 1020),
         Option(1, 300, 740),
         Picture(1, 240, 120, 9495, 1695, ":/pictures/form06_picture1.bmp"),
         NextButton(3000, 1920),
         MarkLabel(2160, 1920),
     }},
    {.name = "Form7", .caption = "7", .clientWidth = 8055, .clientHeight = 2415,
     .controls = {
         Option(3, 240, 1340),
         Option(2, 240, 1060),
         Option(1, 240, 800),
         Picture(1, 240, 120, 9015, 1695, ":/pictures/form07_picture1.bmp"),
         NextButton(3600, 1920),
         MarkLabel(2640, 1800),
     }},
    {.name = "Form8", .caption = "8", .clientWidth = 7995, .clientHeight = 3765,
     .controls = {
         Picture(2, 4200, 1080, 2895, 2775, ":/pictures/form08_picture2.bmp"),
         Option(3, 120, 1320),
         Option(2, 120, 1050),
         Option(1, 120, 780),
         Picture(1, 120, 120, 8655, 1575, ":/pictures/form08_picture1.bmp"),
         NextButton(1665, 1920),
         MarkLabel(720, 1920),
     }},
    {.name = "Form9", .caption = "9", .clientWidth = 8040, .clientHeight = 3300,
     .controls = {
         Picture(2, 3960, 600, 2895, 2655, ":/pictures/form09_picture2.bmp"),
         Option(3, 120, 1000),
         Option(2, 120, 740),
         Option(1, 120, 480),
         Picture(1, 120, 120, 7935, 1335, ":/pictures/form09_picture1.bmp"),
         NextButton(1800, 1560),
         MarkLabel(720, 1560),
     }},
    {.name = "Form10", .caption = "10", .clientWidth = 8220, .clientHeight = 3495,
     .controls = {
         Picture(2, 4320, 840, 2895, 2655, ":/pictures/form10_picture2.bmp"),
         Option(3, 120, 1300),
         Option(2, 120, 1000),
         Option(1, 120, 720),
         Picture(1, 120, 120, 8535, 1455, ":/pictures/form10_picture1.bmp"),
         NextButton(1920, 1800),
         MarkLabel(840, 1680),
     }},
}};
// clang-format on

}  // namespace

const forms::WindowDescription& QuestionWindowDescription(int number) {
    if (number < 1 || number > static_cast<int>(questionWindows.size())) {
        throw forms::RuntimeError(forms::ErrorCode::NoSuchWindow, "Form" + std::to_string(number));
    }
    return questionWindows[number - 1];
}

}  // namespace ui
