#pragma once
// The end of the program on a run-time error.

#include "values/errors.h"

namespace forms {

// Writes the error's message to standard error, shows it in a message box and
// ends the process with a non-zero status.
[[noreturn]] void Fatal(const RuntimeError& error);

inline constexpr int RuntimeErrorStatus = 1;

}  // namespace forms
