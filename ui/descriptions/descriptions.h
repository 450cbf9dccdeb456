#pragma once
// The stored descriptions of the eleven windows.

#include "ui/forms/description.h"

namespace ui {

// Form1 to Form10, by their number.
const forms::WindowDescription& QuestionWindowDescription(int number);

// Form11.
const forms::WindowDescription& ResultWindowDescription();

}  // namespace ui
