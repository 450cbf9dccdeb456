// Start-up seen from outside: starts a program on an X server and times
// it from the exec to its window mapped and to the "Далее" button of that
// window painted, without touching the program. Two programs take turns,
// run after run, so that both see the same machine.
//
//   bench-startup [--runs N] [--settle-ms M] --button X,Y,W,H QUIZ BARE [ARG...]
//
// QUIZ runs without arguments; BARE gets the ARGs. X,Y,W,H is the button's
// rectangle in the window's client area.
//
// Mapped: the MapNotify of a top-level window whose _NET_WM_PID is the
// child's, waited for on the connection without spinning. Painted: from
// then on, the button's rectangle is read back from the server (GetImage)
// until it shows a drawn button: mostly a light face with dark ink of a
// caption on it. An unpainted window shows the black of the root (Xvfb
// -br). The painted time is late by at most one read-back, whose round trip
// is measured and printed.
//
// CPU is the time all threads of the child have run, from the scheduler's
// statistics, read the moment it is painted. VmHWM of the child is read M
// milliseconds after it is painted; then the child is ended and its windows
// are awaited gone.

#include <xcb/xcb.h>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/median.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct RunResult {
    double mappedMs = 0;
    double paintedMs = 0;
    double cpuMs = 0;  // CPU time of all the child's threads until painted
    long hwmKiB = 0;
    int polls = 0;
    double pollMs = 0;  // mean round trip of one read-back
};

long readHwmKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return -1;
}

// The time all threads of a process have run on a CPU, from the scheduler's
// statistics (nanoseconds).
double cpuMs(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double total = 0;
    if (DIR* dir = opendir(tasks.c_str())) {
        while (dirent* entry = readdir(dir)) {
            if (entry->d_name[0] == '.') continue;
            std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
            double ns = 0;
            if (stat >> ns) total += ns;
        }
        closedir(dir);
    }
    return total / 1e6;
}

class Display {
public:
    Display() {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_)) {
            std::fprintf(stderr, "bench-startup: cannot open the display\n");
            std::exit(2);
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        const char name[] = "_NET_WM_PID";
        auto* atom =
            xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, sizeof name - 1, name), nullptr);
        pidAtom_ = atom ? atom->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        std::free(atom);
        xcb_flush(connection_);
    }
    ~Display() { xcb_disconnect(connection_); }

    // The next event, or null when none comes before the deadline.
    xcb_generic_event_t* waitEvent(Clock::time_point deadline) {
        for (;;) {
            if (auto* e = xcb_poll_for_event(connection_)) return e;
            const double left = msBetween(Clock::now(), deadline);
            if (left <= 0) return nullptr;
            pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
            ::poll(&fd, 1, static_cast<int>(left) + 1);
        }
    }

    uint32_t windowPid(xcb_window_t window) {
        auto* reply = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        uint32_t pid = 0;
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4)
            std::memcpy(&pid, xcb_get_property_value(reply), 4);
        std::free(reply);
        return pid;
    }

    // Whether the rectangle of the window shows a drawn button: at least
    // half of it light, and some dark ink.
    bool showsButton(xcb_window_t window, Rect r) {
        xcb_generic_error_t* error = nullptr;
        auto* reply = xcb_get_image_reply(
            connection_,
            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<int16_t>(r.x),
                          static_cast<int16_t>(r.y), static_cast<uint16_t>(r.w), static_cast<uint16_t>(r.h), ~0u),
            &error);
        std::free(error);
        if (!reply) return false;
        const int length = xcb_get_image_data_length(reply);
        const uint8_t* data = xcb_get_image_data(reply);
        bool drawn = false;
        if (length == r.w * r.h * 4) {  // 32 bits a pixel, blue first
            int light = 0, dark = 0;
            for (int i = 0; i < length; i += 4) {
                const int b = data[i], g = data[i + 1], red = data[i + 2];
                if (std::min({red, g, b}) >= 0xB0) ++light;
                if (std::max({red, g, b}) < 0x70) ++dark;
            }
            drawn = light * 2 >= r.w * r.h && dark >= 15;
        }
        std::free(reply);
        return drawn;
    }

private:
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
};

RunResult runOnce(Display& display, const std::vector<std::string>& command, Rect button, int settleMs) {
    std::vector<char*> argv;
    for (const auto& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    RunResult result;
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "bench-startup: cannot start %s\n", argv[0]);
        std::exit(2);
    }

    const Clock::time_point deadline = start + std::chrono::seconds(10);
    xcb_window_t window = 0;
    while (!window) {
        xcb_generic_event_t* e = display.waitEvent(deadline);
        if (!e) {
            std::fprintf(stderr, "bench-startup: %s mapped no window within 10 s\n", argv[0]);
            kill(pid, SIGKILL);
            std::exit(1);
        }
        if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(e);
            const Clock::time_point at = Clock::now();
            if (display.windowPid(map->window) == static_cast<uint32_t>(pid)) {
                window = map->window;
                result.mappedMs = msBetween(start, at);
            }
        }
        std::free(e);
    }

    Clock::time_point pollStart = Clock::now();
    while (!display.showsButton(window, button)) {
        ++result.polls;
        if (Clock::now() > deadline) {
            std::fprintf(stderr, "bench-startup: %s painted no button within 10 s\n", argv[0]);
            kill(pid, SIGKILL);
            std::exit(1);
        }
    }
    const Clock::time_point painted = Clock::now();
    result.cpuMs = cpuMs(pid);
    ++result.polls;
    result.paintedMs = msBetween(start, painted);
    result.pollMs = msBetween(pollStart, painted) / result.polls;

    if (settleMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    result.hwmKiB = readHwmKiB(pid);

    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    // The server destroys the child's windows once it sees the connection
    // gone; the next run must not find this one's window still there.
    const Clock::time_point gone = Clock::now() + std::chrono::seconds(5);
    for (;;) {
        xcb_generic_event_t* e = display.waitEvent(gone);
        if (!e) break;
        const bool destroyed = (e->response_type & 0x7f) == XCB_DESTROY_NOTIFY &&
                               reinterpret_cast<xcb_destroy_notify_event_t*>(e)->window == window;
        std::free(e);
        if (destroyed) break;
    }
    // The rest of its windows go in the same moment; let the server settle.
    while (xcb_generic_event_t* e = display.waitEvent(Clock::now() + std::chrono::milliseconds(50))) std::free(e);
    return result;
}

struct Summary {
    std::vector<double> mapped, painted, cpu, polls;
    std::vector<long> hwm;
    void add(const RunResult& r) {
        mapped.push_back(r.mappedMs);
        painted.push_back(r.paintedMs);
        cpu.push_back(r.cpuMs);
        polls.push_back(r.pollMs);
        hwm.push_back(r.hwmKiB);
    }
    long medianHwm() const { return static_cast<long>(support::Median(hwm)); }
};

void printRow(const char* name, const Summary& s) {
    std::printf("  %-16s %8.1f %8.1f %8.1f %8.1f %8.1f %10ld\n", name, support::Median(s.mapped),
                support::Median(s.painted), *std::min_element(s.painted.begin(), s.painted.end()),
                *std::max_element(s.painted.begin(), s.painted.end()), support::Median(s.cpu), s.medianHwm());
}

bool parseRect(const char* text, Rect& r) { return std::sscanf(text, "%d,%d,%d,%d", &r.x, &r.y, &r.w, &r.h) == 4; }

}  // namespace

int main(int argc, char** argv) {
    int runs = 21;
    int settleMs = 0;
    Rect button;
    bool haveButton = false;
    int i = 1;
    for (; i < argc && argv[i][0] == '-'; ++i) {
        if (!std::strcmp(argv[i], "--runs") && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (!std::strcmp(argv[i], "--settle-ms") && i + 1 < argc) {
            settleMs = std::max(0, std::atoi(argv[++i]));
        } else if (!std::strcmp(argv[i], "--button") && i + 1 < argc) {
            haveButton = parseRect(argv[++i], button) && button.w > 0 && button.h > 0;
        } else {
            break;
        }
    }
    if (!haveButton || argc - i < 2) {
        std::fprintf(stderr, "usage: %s [--runs N] [--settle-ms M] --button X,Y,W,H QUIZ BARE [ARG...]\n", argv[0]);
        return 2;
    }
    const std::vector<std::string> quiz{argv[i]};
    const std::vector<std::string> bare(argv + i + 1, argv + argc);

    Display display;
    // One run of each, not counted: the page cache and the font cache warm up.
    runOnce(display, quiz, button, 0);
    runOnce(display, bare, button, 0);

    Summary quizRuns, bareRuns;
    std::vector<double> pairRatios;
    for (int run = 0; run < runs; ++run) {
        // Turns alternate which of the two goes first.
        RunResult q, b;
        if (run % 2 == 0) {
            q = runOnce(display, quiz, button, settleMs);
            b = runOnce(display, bare, button, settleMs);
        } else {
            b = runOnce(display, bare, button, settleMs);
            q = runOnce(display, quiz, button, settleMs);
        }
        quizRuns.add(q);
        bareRuns.add(b);
        pairRatios.push_back(q.paintedMs / b.paintedMs);
    }

    std::printf("  %-16s %8s %8s %8s %8s %8s %10s\n", "", "mapped", "painted", "min", "max", "CPU", "VmHWM");
    std::printf("  %-16s %8s %8s %8s %8s %8s %10s\n", "(ms, KiB)", "median", "median", "", "", "median", "median");
    printRow("vapour-quiz", quizRuns);
    printRow("bare window", bareRuns);
    std::vector<double> allPolls = quizRuns.polls;
    allPolls.insert(allPolls.end(), bareRuns.polls.begin(), bareRuns.polls.end());
    const double ratio = support::Median(quizRuns.painted) / support::Median(bareRuns.painted);
    std::printf("  %d runs each, alternating; read-back round trip %.3f ms (median)\n", runs,
                support::Median(allPolls));
    std::printf(
        "RESULT startup_ratio=%.3f pair_ratio_median=%.3f quiz_painted_ms=%.2f bare_painted_ms=%.2f "
        "quiz_cpu_ms=%.2f bare_cpu_ms=%.2f quiz_hwm_kib=%ld bare_hwm_kib=%ld\n",
        ratio, support::Median(pairRatios), support::Median(quizRuns.painted), support::Median(bareRuns.painted),
        support::Median(quizRuns.cpu), support::Median(bareRuns.cpu), quizRuns.medianHwm(), bareRuns.medianHwm());
    return 0;
}
