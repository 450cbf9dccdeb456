// Seeded random sessions: clicks anywhere in the shown window, on pictures
// and labels too, and the keys a person uses (Tab, arrows, Space, Enter).
// After every event the quiz must still make sense: one window shown, each
// mark label empty, "?", "???" or a count, every window's wrong tries equal
// to its wrong presses, and the result window's mark the formula over them.
#include <QTest>
#include <array>
#include <random>
#include <regex>

#include "quiz_fixture.h"
#include "ui/result_form.h"

namespace {

constexpr int Sessions = 2000;
constexpr int MaxEvents = 600;

// What the quiz should hold, counted from the presses of "Далее" seen.
struct Model {
    std::array<int, 11> wrongPresses{};  // by question number, 1..10
    std::array<std::string, 11> lastMark;
};

class RandomSession : public QuizSession {
public:
    // Watches every press of "Далее" on a question window as it happens.
    void watch(int k) {
        if (watched_[k]) return;
        watched_[k] = true;
        auto& button = form(k).control<forms::CommandButton>("Command1");
        QObject::connect(&button, &QAbstractButton::clicked, [this, k] {
            const quiz::QuestionRow& row = quiz::QuestionTable[k - 1];
            for (int n = 1; n <= 3; ++n) {
                if (option(form(k), n).Value() != -1) continue;
                if (row.options[n - 1].right) {
                    model_.lastMark[k] = forms::NumberToText(model_.wrongPresses[k]);
                } else {
                    ++model_.wrongPresses[k];
                    model_.lastMark[k] = row.options[n - 1].wrongMark;
                }
            }
        });
    }

    // One event at random: a click anywhere, at a control's middle, or a key.
    void randomEvent(std::mt19937& rng, forms::Form& shown) {
        QWidget* window = shown.window();
        std::uniform_int_distribution<int> kind(0, 9);
        const int k = kind(rng);
        if (k < 3) {
            std::uniform_int_distribution<int> x(0, window->width() - 1), y(0, window->height() - 1);
            user::clickAt(window, QPoint(x(rng), y(rng)));
        } else if (k < 8) {
            const auto& controls = shown.description().controls;
            std::uniform_int_distribution<std::size_t> pick(0, controls.size() - 1);
            QWidget& control = shown.control<QWidget>(controls[pick(rng)].name);
            if (control.isVisible()) user::clickOn(&control);
        } else {
            static constexpr Qt::Key keys[] = {Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Up,
                                               Qt::Key_Down,  Qt::Key_Left,    Qt::Key_Right,
                                               Qt::Key_Space, Qt::Key_Return,  Qt::Key_Enter};
            std::uniform_int_distribution<std::size_t> key(0, std::size(keys) - 1);
            user::press(window, keys[key(rng)]);
        }
    }

    void checkInvariants(int reached) {
        const auto shown = shownWindows();
        ASSERT_EQ(shown.size(), 1u) << "after reaching window " << reached;
        static const std::regex markText(R"(|\?|\?\?\?| \d{1,5})");
        for (int k = 1; k <= std::min(reached, 10); ++k) {
            const std::string caption = mark(form(k));
            ASSERT_TRUE(std::regex_match(caption, markText)) << "Form" << k << " shows \"" << caption << '"';
            ASSERT_EQ(caption, model_.lastMark[k]) << "Form" << k;
            ASSERT_EQ(question(k).wrongTries().value(), model_.wrongPresses[k]) << "Form" << k;
        }
    }

    void checkResult() {
        int total = 0;
        for (int k = 1; k <= 10; ++k) total += model_.wrongPresses[k];
        const int grade = (20 - total) / 4;  // C++ division truncates toward zero
        const std::string expected = (grade < 0 ? "-" : " ") + std::to_string(std::abs(grade));
        ASSERT_EQ(mark(form(11)), expected) << "total " << total;
    }

    void run(unsigned seed) {
        std::mt19937 rng(seed);
        int reached = 1;
        watch(1);
        for (int event = 0; event < MaxEvents && !runtime.ended(); ++event) {
            forms::Form& shown = runtime.instance(shownWindows().at(0));
            randomEvent(rng, shown);
            if (runtime.ended()) break;  // "Выход" was pressed
            for (int k = reached + 1; k <= 11 && runtime.existing(formName(k)); ++k) {
                reached = k;
                if (k <= 10) watch(k);
                if (k == 11) {
                    ASSERT_NO_FATAL_FAILURE(checkResult());
                }
            }
            ASSERT_NO_FATAL_FAILURE(checkInvariants(reached)) << "event " << event;
        }
        if (runtime.ended()) {
            ASSERT_EQ(reached, 11) << "the program ended before the result window";
            ASSERT_TRUE(shownWindows().empty());
        }
    }

    bool reachedResult() const { return runtime.existing("Form11") != nullptr; }

private:
    Model model_;
    std::array<bool, 11> watched_{};
};

class RandomSessions : public ::testing::TestWithParam<int> {};

TEST_P(RandomSessions, KeepTheQuizConsistentAfterEveryEvent) {
    const int chunk = GetParam();
    constexpr int PerChunk = Sessions / 10;
    int finished = 0;
    for (int i = 0; i < PerChunk; ++i) {
        const unsigned seed = static_cast<unsigned>(chunk * PerChunk + i);
        RandomSession session;
        session.run(seed);
        if (::testing::Test::HasFatalFailure()) {
            ADD_FAILURE() << "random session failed; its seed is " << seed;
            return;
        }
        finished += session.reachedResult();
    }
    // Most sessions get through all ten questions, so the result window is tried.
    EXPECT_GT(finished, PerChunk / 4);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomSessions, ::testing::Range(0, 10));

}  // namespace
