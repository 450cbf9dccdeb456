#pragma once
// The forms run time: the project header, the single instance of each window
// class, the dispatch of handlers, End, and the start of the program.

#include <QMargins>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/forms/form.h"

namespace forms {

struct WindowClass {
    std::string_view name;
    std::function<std::unique_ptr<Form>()> create;
};

// One description of the whole program.
struct ProjectHeader {
    std::string_view title;            // the application's name
    std::string_view version;          // e.g. "1.00"
    std::string_view icon;             // resource path of the window icon, or empty
    std::vector<WindowClass> windows;  // in order; the first is the start-up window
};

class Runtime {
public:
    explicit Runtime(ProjectHeader header);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The run time of this process; there is one at a time.
    static Runtime& current();

    const ProjectHeader& header() const { return header_; }

    // The single instance of a window class, created on first use (not loaded).
    Form& instance(std::string_view className);
    template <typename T>
    T& instance(std::string_view className) {
        return dynamic_cast<T&>(instance(className));
    }
    // The instance if it has been created, else null; creates nothing.
    Form* existing(std::string_view className) const;

    // Runs a handler of the program. A run-time error it raises ends the
    // program with the error's message; after End no handler runs.
    void dispatch(const std::function<void()>& handler);

    // Closes every window at once and ends the event loop with status 0.
    void end();
    bool ended() const { return ended_; }

    // The frame the window manager puts around the windows, once one told it.
    QMargins knownFrame() const { return knownFrame_; }
    void rememberFrame(QMargins frame) { knownFrame_ = frame; }

private:
    // The slot of a window class in the header's order, if it is listed.
    std::optional<std::size_t> slotOf(std::string_view className) const;

    ProjectHeader header_;
    std::vector<std::unique_ptr<Form>> slots_;  // one per window class, in header order
    bool ended_ = false;
    QMargins knownFrame_;
};

// Starts the program: loads and shows the start-up window and runs the event
// loop. Does not return; the process ends with the loop's status.
[[noreturn]] void Start(ProjectHeader header);

}  // namespace forms
