// The right pick, measured inside the process: from the press of "Далее"
// with the right option selected to the next window painted, for each of
// the ten question windows, over many walks through the whole quiz, each
// with a fresh run time. Meant for the xcb platform on a real X server, so
// that showing a window waits for the server to map and expose it.
//
//   bench-right-pick [--walks N]
//       Prints, for Form1 to Form10, the time to the next window's first
//       handled paint event and to the end of its first expose (every
//       control painted and the frame handed to the X server).

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "app/project.h"
#include "quiz/question_table.h"
#include "tests/support/median.h"
#include "tests/support/window_rect.h"
#include "ui/forms/controls.h"
#include "ui/forms/display.h"
#include "ui/forms/runtime.h"

namespace {

constexpr int QuestionCount = quiz::QuestionCount;
constexpr qint64 Unset = -1;

std::string formName(int number) { return "Form" + std::to_string(number); }

QPoint rightOptionPoint(forms::Form& form, int question) {
    const int right = quiz::QuestionTable[question - 1].rightOption();
    return support::WindowRect(&form.control<forms::OptionButton>("Option" + std::to_string(right))).center();
}

QPoint nextButtonPoint(forms::Form& form) {
    return support::WindowRect(&form.control<forms::CommandButton>("Command1")).center();
}

// Watches one window being drawn for the first time: the moment its
// top-level widget has handled its first paint event, and the moment its
// native window has handled its first expose, which paints every control
// and flushes the frame to the window system.
struct FirstFrame {
    std::string window;
    QElapsedTimer clock;
    qint64 released = Unset;  // nanoseconds since the clock started
    qint64 firstPaint = Unset;
    qint64 painted = Unset;
    double cpuStart = 0;  // CPU time of this thread, milliseconds
    double cpuPainted = 0;

    static double threadCpuMs() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
    }

    void arm(std::string name) {
        window = std::move(name);
        released = firstPaint = painted = Unset;
        cpuStart = threadCpuMs();
        clock.start();
    }
    bool done() const { return painted != Unset && firstPaint != Unset; }

    void handled(QObject* receiver, QEvent* event) {
        if (window.empty()) return;
        if (event->type() == QEvent::MouseButtonRelease && released == Unset) {
            // The window system's release, delivered to the native window:
            // the click handler has run.
            if (qobject_cast<QWindow*>(receiver)) released = clock.nsecsElapsed();
        } else if (event->type() == QEvent::Paint && firstPaint == Unset) {
            auto* widget = qobject_cast<QWidget*>(receiver);
            if (widget && widget->isWindow() && widget->objectName().toStdString() == window)
                firstPaint = clock.nsecsElapsed();
        } else if (event->type() == QEvent::Expose && painted == Unset) {
            forms::Form* form = forms::Runtime::current().existing(window);
            auto* native = qobject_cast<QWindow*>(receiver);
            if (form && form->window() && native && native == form->window()->windowHandle() && native->isExposed()) {
                painted = clock.nsecsElapsed();
                cpuPainted = threadCpuMs();
            }
        }
    }
};

// Every event passes here; the watch looks at it once it has been handled.
class BenchApplication : public QApplication {
public:
    using QApplication::QApplication;
    FirstFrame* watch = nullptr;

    bool notify(QObject* receiver, QEvent* event) override {
        const QEvent::Type type = event->type();  // the event may not outlive its handling
        const bool result = QApplication::notify(receiver, event);
        if (watch && (type == QEvent::Paint || type == QEvent::Expose || type == QEvent::MouseButtonRelease))
            watch->handled(receiver, event);
        return result;
    }
};

// Lets the events of the last few milliseconds run, as the pause of a
// person between two clicks.
void settle(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

bool waitFor(const FirstFrame& watch, int milliseconds) {
    QTimer wake;  // processEvents below blocks until something happens
    wake.start(20);
    QElapsedTimer timer;
    timer.start();
    while (!watch.done() && timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return watch.done();
}

void click(forms::Form& form, QPoint pixel) {
    QTest::mouseClick(form.window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, pixel);
}

struct Step {
    double releasedMs;  // the release handled: the click handler has shown the next window
    double firstPaintMs;
    double paintedMs;
    double cpuMs;  // CPU time of the user-interface thread until painted
};

}  // namespace

int main(int argc, char** argv) {
    int walks = 100;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--walks") && i + 1 < argc) {
            walks = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: %s [--walks N]\n", argv[0]);
            return 2;
        }
    }

    forms::QtCommandLine commandLine("bench-right-pick");
    BenchApplication application(commandLine.argc(), commandLine.argv());
    QGuiApplication::setQuitOnLastWindowClosed(false);

    // steps[k - 1][walk]: the press on Formk.
    std::vector<std::vector<Step>> steps(QuestionCount);
    FirstFrame watch;
    application.watch = &watch;
    for (int walk = 0; walk < walks; ++walk) {
        forms::Runtime runtime(app::Project());
        watch.arm("Form1");
        runtime.dispatch([&] { runtime.instance("Form1").Show(); });
        if (!waitFor(watch, 5000)) {
            std::fprintf(stderr, "Form1 was not painted within 5 s\n");
            return 1;
        }
        settle(10);
        for (int number = 1; number <= QuestionCount; ++number) {
            forms::Form& form = runtime.instance(formName(number));
            click(form, rightOptionPoint(form, number));
            settle(10);
            const QPoint next = nextButtonPoint(form);
            watch.arm(formName(number + 1));
            click(form, next);
            if (!waitFor(watch, 5000) || watch.released == Unset) {
                std::fprintf(stderr, "%s was not painted within 5 s after the press on %s\n",
                             formName(number + 1).c_str(), formName(number).c_str());
                return 1;
            }
            steps[number - 1].push_back(
                {watch.released / 1e6, watch.firstPaint / 1e6, watch.painted / 1e6, watch.cpuPainted - watch.cpuStart});
            settle(5);
        }
        watch.arm({});
    }
    application.watch = nullptr;

    std::printf("  %-18s %9s %9s %9s %9s %9s %9s\n", "", "release", "first", "window", "", "CPU", "first");
    std::printf("  %-18s %9s %9s %9s %9s %9s %9s\n", "press on", "handled", "paint", "painted", "", "", "walk");
    std::printf("  %-18s %9s %9s %9s %9s %9s %9s\n", "(ms)", "median", "median", "median", "max", "max", "painted");
    double worstMedian = 0, worstMax = 0;
    for (int number = 1; number <= QuestionCount; ++number) {
        std::vector<double> released, first, painted, cpu;
        for (const Step& s : steps[number - 1]) {
            released.push_back(s.releasedMs);
            first.push_back(s.firstPaintMs);
            painted.push_back(s.paintedMs);
            cpu.push_back(s.cpuMs);
        }
        const double maxPainted = *std::max_element(painted.begin(), painted.end());
        worstMedian = std::max(worstMedian, support::Median(painted));
        worstMax = std::max(worstMax, maxPainted);
        const std::string label = formName(number) + " -> " + formName(number + 1);
        std::printf("  %-18s %9.2f %9.2f %9.2f %9.2f %9.2f %9.2f\n", label.c_str(), support::Median(released),
                    support::Median(first), support::Median(painted), maxPainted,
                    *std::max_element(cpu.begin(), cpu.end()), painted.front());
    }
    std::printf("RESULT right_pick_worst_median_ms=%.2f right_pick_worst_max_ms=%.2f walks=%d\n", worstMedian, worstMax,
                walks);
    return 0;
}
