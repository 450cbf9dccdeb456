#include "ui/forms/runtime.h"

#include <QApplication>
#include <QIcon>
#include <cstdlib>
#include <optional>

#include "ui/forms/display.h"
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

void Start(ProjectHeader header) {
    std::unique_ptr<QApplication> application = OpenDisplay(header.title);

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
