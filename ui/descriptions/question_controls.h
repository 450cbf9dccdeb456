#pragma once
// The controls every question window has, with the properties they share;
// each window's description gives only their places, sizes and pictures.

#include <string_view>

#include "ui/forms/description.h"

namespace ui::question {

using forms::Alignment;
using forms::Color;
using forms::ControlClass;
using forms::ControlDescription;
using forms::FontDescription;

inline constexpr FontDescription ButtonFont{.name = "Times New Roman", .points = 14.25, .weight = 400};
inline constexpr FontDescription MarkFont{.name = "Times New Roman", .points = 20.25, .weight = 700};
inline constexpr Color Black = 0x00000000;

// Tab order shared by the question windows.
enum TabIndex { Command1Tab, Label2Tab, Picture1Tab, Option1Tab, Option2Tab, Option3Tab, Picture2Tab };

// Picture1 holds the question, Picture2 a graph.
inline ControlDescription Picture(int number, int left, int top, int width, int height, std::string_view picture) {
    static constexpr std::string_view names[] = {"Picture1", "Picture2"};
    static constexpr int tabs[] = {Picture1Tab, Picture2Tab};
    return {.cls = ControlClass::PictureBox,
            .name = names[number - 1],
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .tabIndex = tabs[number - 1],
            .picture = picture};
}

// Option buttons are 255 twips square, too narrow for their captions, so
// only the round button shows.
inline ControlDescription Option(int number, int left, int top, int height = 255) {
    static constexpr std::string_view names[] = {"Option1", "Option2", "Option3"};
    return {.cls = ControlClass::OptionButton,
            .name = names[number - 1],
            .left = left,
            .top = top,
            .width = 255,
            .height = height,
            .caption = names[number - 1],
            .tabIndex = Option1Tab + number - 1};
}

inline ControlDescription NextButton(int left, int top) {
    return {.cls = ControlClass::CommandButton,
            .name = "Command1",
            .left = left,
            .top = top,
            .width = 1215,
            .height = 495,
            .caption = "Далее",
            .font = ButtonFont,
            .tabIndex = Command1Tab};
}

inline ControlDescription MarkLabel(int left, int top, Color foreColor = Black) {
    return {.cls = ControlClass::Label,
            .name = "Label2",
            .left = left,
            .top = top,
            .width = 735,
            .height = 495,
            .font = MarkFont,
            .foreColor = foreColor,
            .alignment = Alignment::Center,
            .tabIndex = Label2Tab};
}

}  // namespace ui::question
