#include "ui/forms/display.h"

#include <fcntl.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace forms {

namespace {

// Qt ends a program that finds no display with a fatal message from the
// application object's constructor, after warnings of its own on why; it
// notices a lost X server on the next events and warns before it ends the
// program. These messages are turned into the program's own line.

std::string programName;
QtMessageHandler nextHandler = nullptr;  // gets every message not turned into a line

// While the application object is made, Qt's messages wait: a display that
// opens lets them through, one that does not leaves the program's line alone.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};
std::mutex heldMutex;
bool opening = false;
std::vector<HeldMessage> held;

// The X server answered the probe made before the application object.
bool xServerAnswered = false;

std::string Environment(const char* name) { return qEnvironmentVariable(name).toStdString(); }

[[noreturn]] void EndWithLine(const std::string& line) {
    std::fprintf(stderr, "%s: %s\n", programName.c_str(), line.c_str());
    std::fflush(stderr);
    // The process ends at once: with the display gone, nothing of it can be
    // shown or saved.
    std::_Exit(NoDisplayStatus);
}

// Whether the platform is the X server's, chosen by the program or named by the user.
bool OnXServer() {
    const std::string platform = Environment("QT_QPA_PLATFORM");
    return platform.empty() || platform.starts_with("xcb");
}

// A connection to the X server named in DISPLAY, made before Qt's. A server
// that refuses it sends a reason, which libxcb writes on standard error; the
// program's own line tells the user, so that reason goes nowhere. The
// connection is held until Qt has its own: an X server may reset, or end,
// when its last client leaves.
class XServerProbe {
public:
    XServerProbe() {
        std::fflush(stderr);
        const int savedError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (savedError >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
        connection_ = xcb_connect(nullptr, nullptr);
        if (savedError >= 0) {
            dup2(savedError, STDERR_FILENO);
            close(savedError);
        }
        if (nowhere >= 0) close(nowhere);
    }
    ~XServerProbe() { xcb_disconnect(connection_); }
    XServerProbe(const XServerProbe&) = delete;
    XServerProbe& operator=(const XServerProbe&) = delete;

    bool answered() const { return xcb_connection_has_error(connection_) == 0; }

private:
    xcb_connection_t* connection_;
};

// The X server the windows go to, as the lines name it.
std::string XServer() { return "X-сервер DISPLAY=" + Environment("DISPLAY"); }

// What was tried, when no display could be opened.
std::string CannotOpenLine() {
    const std::string platform = Environment("QT_QPA_PLATFORM");
    const std::string wayland = Environment("WAYLAND_DISPLAY");
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const std::string cannot = "не удалось открыть дисплей для окон: ";
    if (!OnXServer()) return cannot + "платформа QT_QPA_PLATFORM=" + platform + " не запустилась";
    if (!x11 && wayland.empty()) return "не найден дисплей для окон (не заданы DISPLAY и WAYLAND_DISPLAY)";
    if (xServerAnswered) return cannot + "платформа xcb не запустилась, хотя " + XServer() + " отвечает";
    const std::string x = x11 ? XServer() + " недоступен" : "нет X-сервера (DISPLAY не задан)";
    if (wayland.empty()) return cannot + x;
    return cannot + "есть Wayland (WAYLAND_DISPLAY=" + wayland + "), но " + x;
}

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    {
        const std::lock_guard lock(heldMutex);
        if (opening) {
            if (type == QtFatalMsg) EndWithLine(CannotOpenLine());
            held.push_back({type, context.file, context.line, context.function, context.category, text});
            return;
        }
    }
    if (type == QtWarningMsg && text.startsWith(u"The X11 connection broke")) {
        EndWithLine("потеряна связь с дисплеем (" + XServer() + ")");
    }
    nextHandler(type, context, text);
}

void SetOpening(bool on) {
    std::vector<HeldMessage> passed;
    {
        const std::lock_guard lock(heldMutex);
        opening = on;
        passed.swap(held);
    }
    for (const HeldMessage& message : passed) {
        const QMessageLogContext context(message.file, message.line, message.function, message.category);
        nextHandler(message.type, context, message.text);
    }
}

void WatchDisplay(std::string_view program) {
    if (nextHandler) return;
    programName = program;
    nextHandler = qInstallMessageHandler(OnMessage);
}

}  // namespace

QtCommandLine::QtCommandLine(std::string_view program) : name_(program) {
    static char platformOption[] = "-platform";
    static char xcb[] = "xcb";
    argv_ = {name_.data()};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) argv_.insert(argv_.end(), {platformOption, xcb});
    argc_ = static_cast<int>(argv_.size());
    argv_.push_back(nullptr);
}

std::unique_ptr<QApplication> OpenDisplay(std::string_view program) {
    WatchDisplay(program);
    if (QCoreApplication::instance()) return nullptr;
    static std::optional<QtCommandLine> commandLine;
    commandLine.emplace(program);

    std::optional<XServerProbe> probe;
    if (OnXServer()) {
        probe.emplace();
        xServerAnswered = probe->answered();
        if (!xServerAnswered) EndWithLine(CannotOpenLine());
    }
    SetOpening(true);
    auto application = std::make_unique<QApplication>(commandLine->argc(), commandLine->argv());
    SetOpening(false);
    return application;
}

}  // namespace forms
