// The first question window, used the way a person uses it.
#include <QKeySequence>
#include <QTest>
#include <string>

#include "quiz_fixture.h"
#include "window_tables.h"

namespace {

using QuestionWindow = QuizRun;

// Where a person clicks Form1's controls.
const QPoint Form1Option1 = window_tables::Middle(1, "Option1");
const QPoint Form1Option2 = window_tables::Middle(1, "Option2");
const QPoint Form1Option3 = window_tables::Middle(1, "Option3");
const QPoint Form1Next = window_tables::Middle(1, "Command1");

TEST_F(QuestionWindow, WrongPicksMarkAndCountThenTheRightPickAdvances) {
    forms::Form& first = form(1);
    QWidget* window = first.window();
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(mark(first), "");

    struct Step {
        QPoint select;
        const char* mark;
        int wrongTries;
    };
    const Step steps[] = {
        {Form1Option2, "?", 1},
        {{}, "?", 2},  // the same selection pressed again
        {Form1Option3, "???", 3},
    };
    for (const Step& step : steps) {
        if (!step.select.isNull()) user::clickAt(window, step.select);
        user::clickAt(window, Form1Next);
        EXPECT_EQ(mark(first), step.mark);
        EXPECT_EQ(question(1).wrongTries().value(), step.wrongTries);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(runtime.existing("Form2"), nullptr);
    }

    user::clickAt(window, Form1Option1);
    user::clickAt(window, Form1Next);
    EXPECT_EQ(mark(first), " 3");
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(first.loaded());

    forms::Form* second = runtime.existing("Form2");
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(second->isVisible());
    EXPECT_TRUE(centredOnScreen(second->window()));
    EXPECT_EQ(mark(*second), "");
    EXPECT_EQ(question(2).wrongTries().value(), 0);
    EXPECT_EQ(second->window()->windowTitle(), "2");
}

TEST_F(QuestionWindow, OpensCentredWithNextFocusedAndNothingSelected) {
    forms::Form& first = form(1);
    EXPECT_TRUE(centredOnScreen(first.window()));
    EXPECT_EQ(first.window()->windowTitle(), "1");
    EXPECT_EQ(first.window()->focusWidget(), &first.control<forms::CommandButton>("Command1"));
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(option(first, n).Value(), 0);
}

TEST_F(QuestionWindow, PressWithNothingSelectedChangesNothing) {
    forms::Form& first = form(1);
    for (int i = 0; i < 3; ++i) user::clickAt(first.window(), Form1Next);
    EXPECT_EQ(mark(first), "");
    EXPECT_EQ(question(1).wrongTries().value(), 0);
    EXPECT_TRUE(first.isVisible());
    EXPECT_EQ(runtime.existing("Form2"), nullptr);
}

TEST_F(QuestionWindow, KeyboardAlonePicksAndPresses) {
    forms::Form& first = form(1);
    QWidget* window = first.window();
    QWidget* next = &first.control<forms::CommandButton>("Command1");
    auto tabTo = [&](auto reached) {
        for (int i = 0; i < 10 && !reached(window->focusWidget()); ++i) user::press(window, Qt::Key_Tab);
        return reached(window->focusWidget());
    };
    auto onNext = [&](QWidget* w) { return w == next; };
    auto onOption = [](QWidget* w) { return qobject_cast<forms::OptionButton*>(w) != nullptr; };

    // Space presses the focused "Далее"; with nothing selected that does nothing.
    user::press(window, Qt::Key_Space);
    EXPECT_EQ(mark(first), "");

    // Tab reaches the option buttons; the arrow keys move within the group
    // and select as they go.
    ASSERT_TRUE(tabTo(onOption));
    EXPECT_EQ(window->focusWidget(), &option(first, 1));
    EXPECT_EQ(option(first, 1).Value(), 0);  // focus alone selects nothing
    user::press(window, Qt::Key_Down);
    EXPECT_EQ(option(first, 2).Value(), -1);
    EXPECT_EQ(option(first, 1).Value(), 0);

    // Back on "Далее", Enter presses it: Option2 is wrong on question 1.
    ASSERT_TRUE(tabTo(onNext));
    user::press(window, Qt::Key_Return);
    EXPECT_EQ(mark(first), "?");

    ASSERT_TRUE(tabTo(onOption));
    user::press(window, Qt::Key_Down);  // Option3, and down again wraps to Option1
    EXPECT_EQ(option(first, 3).Value(), -1);
    user::press(window, Qt::Key_Down);
    EXPECT_EQ(option(first, 1).Value(), -1);
    EXPECT_EQ(option(first, 3).Value(), 0);
    ASSERT_TRUE(tabTo(onNext));
    user::press(window, Qt::Key_Enter);
    EXPECT_EQ(mark(first), " 1");
    EXPECT_FALSE(first.isVisible());
    ASSERT_NE(runtime.existing("Form2"), nullptr);
}

// Enter and Space on "Далее" after a wrong pick: each press counts a wrong
// try, however long the key is held down and however fast it is pressed.
struct KeyPresses {
    Qt::Key key;
    int presses;  // one after the other
    int repeats;  // auto-repeats while each press is held
};

std::string Describe(const KeyPresses& p) {
    return QKeySequence(p.key).toString().toStdString() + "_" + std::to_string(p.presses) + "x_" +
           std::to_string(p.repeats) + "_repeats";
}
void PrintTo(const KeyPresses& p, std::ostream* os) { *os << Describe(p); }

class HeldKey : public QuizRun, public ::testing::WithParamInterface<KeyPresses> {};

TEST_P(HeldKey, CountsOneWrongTryForEachPressOfNext) {
    const auto [key, presses, repeats] = GetParam();
    forms::Form& first = form(1);
    QWidget* window = first.window();
    QWidget* next = &first.control<forms::CommandButton>("Command1");
    user::clickAt(window, Form1Option2);
    for (int i = 0; i < 5 && window->focusWidget() != next; ++i) user::press(window, Qt::Key_Tab);
    ASSERT_EQ(window->focusWidget(), next);

    for (int i = 0; i < presses; ++i) user::hold(window, key, repeats);
    EXPECT_EQ(question(1).wrongTries().value(), presses);
    EXPECT_EQ(mark(first), "?");
    EXPECT_TRUE(first.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Keys, HeldKey,
                         ::testing::Values(KeyPresses{Qt::Key_Return, 1, 40}, KeyPresses{Qt::Key_Enter, 1, 40},
                                           KeyPresses{Qt::Key_Space, 1, 40}, KeyPresses{Qt::Key_Return, 3, 10},
                                           KeyPresses{Qt::Key_Return, 5, 0}, KeyPresses{Qt::Key_Enter, 5, 0},
                                           KeyPresses{Qt::Key_Space, 5, 0}),
                         [](const auto& info) { return Describe(info.param); });

}  // namespace
