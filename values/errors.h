#pragma once
// The run time's errors. An operation of the forms layer that fails throws
// RuntimeError; the event dispatch catches it and ends the program with the
// error's message (see ui/forms/fatal.h). The program itself handles no error.

#include <stdexcept>
#include <string>

namespace forms {

enum class ErrorCode {
    Overflow,           // a value does not fit the integer type it must go into
    DivisionByZero,     // integer division by a value that rounds to zero
    PictureUnreadable,  // a stored picture could not be read
    NoSuchControl,      // a window's code names a control its description lacks
    NoSuchEvent,        // a handler bound to an event its control does not have
    WindowNotLoaded,    // a control looked up in a window that is not loaded
    NoSuchWindow,       // a window class the project header does not list
};

// The Russian text the run time shows for an error.
std::string errorText(ErrorCode code);

class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(ErrorCode code, const std::string& detail = {});
    ErrorCode code() const { return code_; }
    // The whole line shown in the message box and on standard error.
    std::string message() const { return what(); }

private:
    ErrorCode code_;
};

}  // namespace forms
