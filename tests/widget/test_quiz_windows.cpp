// The whole quiz in one process: the chain of windows, the mark, the layouts
// of the eleven windows, the option groups, the colour of question 4's mark
// and closing through the title bar.
#include <QFontInfo>
#include <QPalette>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "quiz_fixture.h"
#include "ui/result_form.h"
#include "window_tables.h"

namespace {

using QuizWindows = QuizRun;

// Records what a window shows the moment it is first shown.
class FirstShow : public QObject {
public:
    explicit FirstShow(std::string formName) : formName_(std::move(formName)) { qApp->installEventFilter(this); }
    ~FirstShow() override { qApp->removeEventFilter(this); }
    bool seen = false;
    std::string label2;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show && !seen && object->objectName() == formName_.c_str() &&
            static_cast<QWidget*>(object)->isWindow()) {
            seen = true;
            auto* label = object->findChild<forms::Label*>("Label2");
            label2 = label ? label->Caption() : "(no label)";
        }
        return false;
    }

private:
    std::string formName_;
};

TEST_F(QuizWindows, EachRightPickOpensTheNextWindowOnceAndHidesItsOwn) {
    for (int k = 2; k <= 11; ++k) EXPECT_EQ(runtime.existing(formName(k)), nullptr) << k;
    EXPECT_EQ(shownWindows(), std::vector<std::string>{"Form1"});

    // k % 3 wrong tries on window k: 10 in all.
    FirstShow result("Form11");
    for (int k = 1; k <= 10; ++k) {
        answer(k, k % 3);
        EXPECT_EQ(question(k).wrongTries().value(), k % 3) << k;
        EXPECT_FALSE(form(k).isVisible()) << k;
        EXPECT_TRUE(form(k).loaded()) << k;
        EXPECT_EQ(shownWindows(), std::vector<std::string>{formName(k + 1)}) << k;
        EXPECT_TRUE(centredOnScreen(form(k + 1).window())) << k + 1;
        if (k + 2 <= 11) {
            EXPECT_EQ(runtime.existing(formName(k + 2)), nullptr) << k;
        }
    }
    // Form11 loaded inside the Show of Form10: the mark was there when it showed.
    ASSERT_TRUE(result.seen);
    EXPECT_EQ(result.label2, " 2");
    EXPECT_EQ(mark(form(11)), " 2");
    EXPECT_EQ(form(11).window()->windowTitle(), "Результат");

    // "Выход" ends the program with the ten question windows still loaded.
    user::clickOn(&form(11).control<forms::CommandButton>("Command1"));
    EXPECT_TRUE(runtime.ended());
    EXPECT_TRUE(shownWindows().empty());
    for (int k = 1; k <= 11; ++k) EXPECT_TRUE(form(k).loaded()) << k;
}

TEST_F(QuizWindows, HiddenWindowsKeepTheirMarkLabels) {
    const int wrong[] = {3, 0, 1, 2, 0, 5, 1, 0, 2, 1};
    for (int k = 1; k <= 10; ++k) answer(k, wrong[k - 1]);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(mark(form(k)), forms::NumberToText(wrong[k - 1])) << k;
        EXPECT_EQ(question(k).wrongTries().value(), wrong[k - 1]) << k;
    }
    auto& result = runtime.instance<ui::ResultForm>("Form11");
    EXPECT_EQ(forms::ToDouble(result.total()), 15.0);
    EXPECT_EQ(mark(result), " 1");
}

class MarkForTotal : public QuizRun, public ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(MarkForTotal, ShowsTheGradeOfTheWrongTriesSpreadOverTheQuestions) {
    const auto [total, shown] = GetParam();
    for (int k = 1; k <= 10; ++k) answer(k, total / 10 + (k <= total % 10 ? 1 : 0));
    EXPECT_EQ(mark(form(11)), shown);
}

INSTANTIATE_TEST_SUITE_P(Totals, MarkForTotal,
                         ::testing::Values(std::pair{0, " 5"}, std::pair{1, " 4"}, std::pair{4, " 4"},
                                           std::pair{5, " 3"}, std::pair{16, " 1"}, std::pair{17, " 0"},
                                           std::pair{23, " 0"}, std::pair{24, "-1"}, std::pair{27, "-1"},
                                           std::pair{28, "-2"}));

// ---- layouts ----

TEST_F(QuizWindows, EveryWindowAndControlSitsWhereItsTableSays) {
    using window_tables::ControlRow, window_tables::Px, window_tables::PixelRect;
    for (const window_tables::WindowRow& row : window_tables::WindowTables()) {
        forms::Form& f = form(row.number);
        runtime.dispatch([&f] { f.Show(); });
        QWidget* window = f.window();
        SCOPED_TRACE(row.caption);
        EXPECT_EQ(window->windowTitle().toStdString(), row.caption);
        EXPECT_EQ(window->size(), QSize(Px(row.width), Px(row.height)));

        std::vector<std::string> frontToBack;
        const QObjectList& children = window->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if ((*it)->isWidgetType()) frontToBack.push_back((*it)->objectName().toStdString());
        }
        std::vector<std::string> expected;
        for (const ControlRow& c : row.controls) {
            QWidget* control = &f.control<QWidget>(c.name);
            EXPECT_EQ(control->parentWidget(), window) << c.name;
            EXPECT_EQ(control->geometry(), PixelRect(c)) << c.name;
            expected.emplace_back(c.name);
        }
        if (row.number <= 10) {
            EXPECT_EQ(frontToBack, expected);
        }
        f.setVisible(false);
    }
}

TEST_F(QuizWindows, ButtonsAndMarksUseTheSerifFaceAtTheirSizes) {
    for (int k = 1; k <= 10; ++k) answer(k, 0);
    for (int k : {1, 11}) {
        forms::Form& f = form(k);
        const QFontInfo button(f.control<forms::CommandButton>("Command1").font());
        const QFontInfo label(f.control<forms::Label>("Label2").font());
        EXPECT_EQ(button.family(), "Liberation Serif");
        EXPECT_EQ(button.pixelSize(), 19);
        EXPECT_FALSE(button.bold());
        EXPECT_EQ(label.family(), "Liberation Serif");
        EXPECT_EQ(label.pixelSize(), 27);
        EXPECT_TRUE(label.bold());
    }
    EXPECT_EQ(form(1).control<forms::CommandButton>("Command1").text(), "Далее");
    EXPECT_EQ(form(11).control<forms::CommandButton>("Command1").text(), "Выход");
    EXPECT_EQ(form(11).control<forms::Label>("Label1").Caption(), "Результат:");
}

TEST_F(QuizWindows, EveryWindowShowsTheProgramsIcon) {
    for (int k = 1; k <= 11; ++k) {
        form(k).load();
        const QIcon icon = form(k).window()->windowIcon();
        ASSERT_FALSE(icon.isNull()) << k;
        const QList<QSize> sizes = icon.availableSizes();
        EXPECT_TRUE(sizes.contains(QSize(32, 32))) << k;
        EXPECT_TRUE(sizes.contains(QSize(16, 16))) << k;
    }
}

TEST_F(QuizWindows, InTheOverlapOfForm2sFirstTwoButtonsTheSecondTakesTheClick) {
    answer(1, 0);
    forms::Form& second = form(2);
    // Option1 reaches down into Option2's top rows.
    const QRect first = window_tables::PixelRect(window_tables::Control(2, "Option1"));
    const QRect strip = first & window_tables::PixelRect(window_tables::Control(2, "Option2"));
    ASSERT_FALSE(strip.isEmpty());
    user::clickAt(second.window(), strip.center());
    EXPECT_EQ(option(second, 2).Value(), -1);
    EXPECT_EQ(option(second, 1).Value(), 0);
    user::clickAt(second.window(), QPoint(strip.center().x(), (first.top() + strip.top()) / 2));  // Option1 alone
    EXPECT_EQ(option(second, 1).Value(), -1);
    EXPECT_EQ(option(second, 2).Value(), 0);
}

TEST_F(QuizWindows, AClickOnThePictureAwayFromTheButtonsChangesNothing) {
    forms::Form& first = form(1);
    for (QPoint p : {QPoint(200, 40), QPoint(30, 32), QPoint(390, 80), QPoint(120, 115)}) {
        user::clickAt(first.window(), p);
    }
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(option(first, n).Value(), 0);
    EXPECT_EQ(mark(first), "");
    EXPECT_EQ(shownWindows(), std::vector<std::string>{"Form1"});
}

TEST_F(QuizWindows, TheThreeOptionButtonsOfEveryWindowFormOneGroup) {
    for (int k = 1; k <= 10; ++k) {
        forms::Form& f = form(k);
        ASSERT_TRUE(f.isVisible()) << k;
        user::clickOn(&option(f, 3));
        user::clickOn(&option(f, 1));
        EXPECT_EQ(option(f, 3).Value(), 0) << k;
        EXPECT_EQ(option(f, 1).Value(), -1) << k;
        user::clickOn(&option(f, 2));
        EXPECT_EQ(option(f, 1).Value(), 0) << k;
        EXPECT_EQ(option(f, 2).Value(), -1) << k;
        user::clickOn(&option(f, 3));
        EXPECT_EQ(option(f, 1).Value(), 0) << k;
        EXPECT_EQ(option(f, 2).Value(), 0) << k;
        EXPECT_EQ(option(f, 3).Value(), -1) << k;
        answer(k, 0);
    }
}

TEST_F(QuizWindows, EveryWrongPressCountsAndTheMarkStaysToTheEnd) {
    for (int k = 1; k <= 4; ++k) answer(k, 0);
    pick(5, 3);
    pick(5, 3);
    EXPECT_EQ(mark(form(5)), "???");
    pick(5, 2);  // the right answer, with Option3 picked before
    EXPECT_EQ(mark(form(5)), " 2");
    EXPECT_EQ(question(5).wrongTries().value(), 2);
    for (int k = 6; k <= 10; ++k) answer(k, 0);
    EXPECT_EQ(mark(form(5)), " 2");
    EXPECT_EQ(mark(form(11)), " 4");  // total 2
}

TEST_F(QuizWindows, SelectingAWrongOptionWithoutPressingCountsNoWrongTry) {
    for (int k = 1; k <= 7; ++k) answer(k, 0);
    user::clickOn(&option(form(8), 1));
    pick(8, 3);
    EXPECT_EQ(mark(form(8)), " 0");
    EXPECT_EQ(question(8).wrongTries().value(), 0);
}

// Question 4's mark follows the desktop's window-text colour; the others stay black.
TEST_F(QuizWindows, Form4sMarkTakesThePalettesWindowTextColour) {
    const QPalette original = QApplication::palette();
    QPalette scheme = original;
    scheme.setColor(QPalette::WindowText, QColor(200, 0, 0));
    QApplication::setPalette(scheme);
    for (int k = 1; k <= 3; ++k) answer(k, 0);
    auto inkOf = [](forms::Label& label) {
        const QImage image = label.grab().toImage();
        QColor darkest = Qt::white;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.lightness() < darkest.lightness()) darkest = c;
            }
        }
        return darkest;
    };
    pick(4, 1);  // "?" on Form4
    const QColor fourth = inkOf(form(4).control<forms::Label>("Label2"));
    answer(4, 0);
    pick(5, 1);  // "?" on Form5
    const QColor fifth = inkOf(form(5).control<forms::Label>("Label2"));
    QApplication::setPalette(original);

    EXPECT_GT(fourth.red(), 150);
    EXPECT_LT(fourth.green(), 60);
    EXPECT_EQ(fifth, QColor(0, 0, 0));
    for (int k : {1, 2, 3, 5}) {
        EXPECT_EQ(form(k).control<forms::Label>("Label2").palette().color(QPalette::WindowText), QColor(0, 0, 0)) << k;
    }
}

class ClosingAWindow : public QuizRun, public ::testing::WithParamInterface<int> {};

// The window closed is the one shown after the right picks on the windows
// before it; the first has none.
TEST_P(ClosingAWindow, ThroughItsTitleBarEndsTheProgram) {
    const int shown = GetParam();
    for (int k = 1; k < shown; ++k) answer(k, 0);
    form(shown).window()->windowHandle()->close();
    user::settle();
    EXPECT_TRUE(runtime.ended());
    EXPECT_TRUE(shownWindows().empty());
}

INSTANTIATE_TEST_SUITE_P(Shown, ClosingAWindow, ::testing::Values(1, 4));

// The program as main starts it: once the event loop runs, Form1 alone has
// been created, loaded and shown. The child says what it found, and ends
// through End only when that is all.
TEST(StartDeathTest, StartsTheQuizWithForm1AloneLoadedAndShown) {
    EXPECT_EXIT(
        {
            QTimer::singleShot(0, [] {
                forms::Runtime& runtime = forms::Runtime::current();
                std::string found;
                for (const forms::WindowClass& w : runtime.header().windows) {
                    if (forms::Form* f = runtime.existing(w.name)) {
                        found += std::string(w.name) + (f->loaded() ? " loaded" : "") +
                                 (f->isVisible() ? " shown" : "") + ";";
                    }
                }
                std::fprintf(stderr, "at start: %s\n", found.c_str());
                if (found != "Form1 loaded shown;") std::exit(3);
                runtime.end();
            });
            forms::Start(app::Project());
        },
        ::testing::ExitedWithCode(0), "at start: Form1 loaded shown;\n");
}

}  // namespace

namespace {

// A person who never touches the mouse: Tab to the group, arrows to the
// right answer, Tab back to "Далее", Enter.
TEST_F(QuizWindows, AllTenQuestionsCanBeAnsweredWithTheKeyboardAlone) {
    for (int k = 1; k <= 10; ++k) {
        forms::Form& f = form(k);
        QWidget* window = f.window();
        QWidget* next = &f.control<forms::CommandButton>("Command1");
        ASSERT_EQ(window->focusWidget(), next) << k;
        user::press(window, Qt::Key_Tab);
        ASSERT_NE(qobject_cast<forms::OptionButton*>(window->focusWidget()), nullptr) << k;
        user::press(window, Qt::Key_Space);
        const int right = quiz::QuestionTable[k - 1].rightOption();
        for (int i = 0; i < 3 && option(f, right).Value() != -1; ++i) user::press(window, Qt::Key_Down);
        ASSERT_EQ(option(f, right).Value(), -1) << k;
        for (int i = 0; i < 5 && window->focusWidget() != next; ++i) user::press(window, Qt::Key_Tab);
        ASSERT_EQ(window->focusWidget(), next) << k;
        user::press(window, Qt::Key_Return);
        ASSERT_FALSE(f.isVisible()) << k;
    }
    forms::Form& result = form(11);
    EXPECT_EQ(mark(result), " 5");
    EXPECT_EQ(result.window()->focusWidget(), &result.control<forms::CommandButton>("Command1"));
    user::press(result.window(), Qt::Key_Enter);
    EXPECT_TRUE(runtime.ended());
}

}  // namespace
