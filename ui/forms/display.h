#pragma once
// The display the windows open on. The windows are placed centred on the
// screen, which a program can ask of an X server, so they go to the X server
// (on a Wayland desktop, to the X server it runs) unless QT_QPA_PLATFORM
// names another platform. Without a display there is no window to show an
// error in: the program says why in one line on standard error and ends.

#include <QApplication>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

// The exit status when no display can be opened or the display is lost.
inline constexpr int NoDisplayStatus = 1;

// The command line Qt is given. The program takes none of its own: Qt sees
// the program's name and, unless the user named a platform in
// QT_QPA_PLATFORM, the X server's platform. It must outlive the application
// object made with it.
class QtCommandLine {
public:
    explicit QtCommandLine(std::string_view program);
    QtCommandLine(const QtCommandLine&) = delete;
    QtCommandLine& operator=(const QtCommandLine&) = delete;

    int& argc() { return argc_; }
    char** argv() { return argv_.data(); }

private:
    std::string name_;
    std::vector<char*> argv_;
    int argc_ = 0;
};

// Makes the application object on the display, unless there is one already
// (then returns null). When no display can be opened, writes one line that
// names what was tried and ends the process with NoDisplayStatus. From then
// on, losing the display ends the process in the same way. `program` names
// the program in those lines.
std::unique_ptr<QApplication> OpenDisplay(std::string_view program);

}  // namespace forms
