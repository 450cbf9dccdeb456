#include "ui/descriptions/descriptions.h"
#include "ui/descriptions/question_controls.h"

namespace ui {

const forms::WindowDescription& ResultWindowDescription() {
    using namespace question;
    // clang-format off
    static const forms::WindowDescription description{
        .name = "Form11",
        .caption = "Результат",
        .clientWidth = 7875,
        .clientHeight = 3570,
        .controls = {
            {.cls = ControlClass::CommandButton, .name = "Command1", .left = 3360, .top = 2198, .width = 1215,
             .height = 495, .caption = "Выход", .font = ButtonFont, .tabIndex = 0},
            {.cls = ControlClass::Label, .name = "Label2", .left = 3600, .top = 1478, .width = 735, .height = 495,
             .font = MarkFont, .foreColor = Black, .alignment = Alignment::Center, .tabIndex = 1},
            {.cls = ControlClass::Label, .name = "Label1", .left = 3030, .top = 878, .width = 1815, .height = 375,
             .caption = "Результат:", .font = ButtonFont, .foreColor = Black, .alignment = Alignment::Center,
             .tabIndex = 2},
        },
    };
    // clang-format on
    return description;
}

}  // namespace ui
