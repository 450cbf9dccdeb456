#pragma once
// The project header: the eleven window classes of the quiz, Form1 first.

#include "ui/forms/runtime.h"

namespace app {

forms::ProjectHeader Project();

}  // namespace app
