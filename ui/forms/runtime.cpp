#include "ui/forms/runtime.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "ui/forms/fatal.h"

namespace forms {

namespace {
Runtime* currentRuntime = nullptr;
}

Runtime::Runtime(ProjectHeader header) : header_(std::move(header)), slots_(header_.windows.size()) {
    currentRuntime = this;
    // Every window shows the program's icon in its title bar.
    if (!header_.icon.empty()) {
        QGuiApplication::setWindowIcon(QIcon(QString::fromUtf8(header_.icon.data(), header_.icon.size())));
    }
}

Runtime::~Runtime() {
    // Windows go in reverse order of their classes; none of their handlers runs.
    ended_ = true;
    while (!slots_.empty()) slots_.pop_back();
    if (currentRuntime == this) currentRuntime = nullptr;
}

Runtime& Runtime::current() { return *currentRuntime; }

std::optional<std::size_t> Runtime::slotOf(std::string_view className) const {
    for (std::size_t i = 0; i < header_.windows.size(); ++i) {
        if (header_.windows[i].name == className) return i;
    }
    return std::nullopt;
}

Form& Runtime::instance(std::string_view className) {
    const auto slot = slotOf(className);
    if (!slot) throw RuntimeError(ErrorCode::NoSuchWindow, std::string(className));
    if (!slots_[*slot]) slots_[*slot] = header_.windows[*slot].create();
    return *slots_[*slot];
}

Form* Runtime::existing(std::string_view className) const {
    const auto slot = slotOf(className);
    return slot ? slots_[*slot].get() : nullptr;
}

void Runtime::dispatch(const std::function<void()>& handler) {
    if (ended_) return;
    try {
        handler();
    } catch (const RuntimeError& error) {
        Fatal(error);
    }
}

void Runtime::end() {
    if (ended_) return;
    ended_ = true;
    for (auto& form : slots_) {
        if (form && form->window()) form->window()->hide();
    }
    QCoreApplication::exit(0);
}

namespace {

// Qt would abort with a core dump when it finds no display to open its
// windows on; the quiz says so in one line and ends instead.
void requireDisplay() {
    if (QCoreApplication::instance()) return;
    const bool platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (platformChosen || x11 || wayland) return;
    std::fprintf(stderr, "vapour-quiz: не найден дисплей для окон (не заданы DISPLAY и WAYLAND_DISPLAY)\n");
    std::exit(NoDisplayStatus);
}

}  // namespace

void Start(ProjectHeader header) {
    requireDisplay();
    // The program takes no command line: Qt sees only the program's name.
    static int argc = 1;
    static char name[] = "vapour-quiz";
    static char* argv[] = {name, nullptr};
    std::optional<QApplication> application;
    if (!QCoreApplication::instance()) application.emplace(argc, argv);

    QCoreApplication::setApplicationName(QString::fromUtf8(header.title.data(), header.title.size()));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(header.version.data(), header.version.size()));
    QGuiApplication::setQuitOnLastWindowClosed(false);

    int status = 0;
    {
        Runtime runtime(std::move(header));
        const std::string_view startUp = runtime.header().windows.front().name;
        runtime.dispatch([&] { runtime.instance(startUp).Show(); });
        if (!runtime.ended()) status = QCoreApplication::exec();
    }
    application.reset();
    std::exit(status);
}

}  // namespace forms
