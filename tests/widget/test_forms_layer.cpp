// The forms layer on small fixture windows: option groups by container,
// stacking, twips, End and the run time's error.
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "quiz_fixture.h"
#include "tests/support/window_rect.h"
#include "ui/forms/fatal.h"
#include "ui/forms/twips.h"

namespace {

using forms::ControlClass;
using forms::ControlDescription;
using forms::Form;
using forms::OptionButton;
using forms::Runtime;
using forms::WindowDescription;

TEST(Twips, FifteenToAPixelRoundedToTheNearest) {
    const std::pair<int, int> cases[] = {{0, 0},     {15, 1},     {22, 1},   {23, 2},   {255, 17},
                                         {375, 25},  {440, 29},   {820, 55}, {200, 13}, {1000, 67},
                                         {1180, 79}, {5940, 396}, {-22, -1}, {-23, -2}};
    for (auto [twips, pixels] : cases) EXPECT_EQ(forms::TwipsToPixels(twips), pixels) << twips;
    EXPECT_EQ(forms::PointsToPixels(14.25), 19);
    EXPECT_EQ(forms::PointsToPixels(20.25), 27);
}

ControlDescription option(std::string_view name, std::string_view container, int left, int top, int tab) {
    return {.cls = ControlClass::OptionButton,
            .name = name,
            .container = container,
            .left = left,
            .top = top,
            .width = 255,
            .height = 255,
            .caption = name,
            .tabIndex = tab};
}

ControlDescription box(std::string_view name, int left, int top, int width, int height, std::string_view picture,
                       int tab) {
    return {.cls = ControlClass::PictureBox,
            .name = name,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .tabIndex = tab,
            .picture = picture};
}

ControlDescription button(int left, int top, int tab) {
    return {.cls = ControlClass::CommandButton,
            .name = "Command1",
            .left = left,
            .top = top,
            .width = 1215,
            .height = 495,
            .caption = "Далее",
            .tabIndex = tab};
}

// Two option buttons on the window and one inside a picture box, which
// overlaps a second box in front of it.
const WindowDescription groups{
    .name = "Groups",
    .caption = "groups",
    .clientWidth = 4500,
    .clientHeight = 3000,
    .controls =
        {
            box("Front", 2400, 300, 900, 900, {}, 4),
            option("WindowA", {}, 150, 150, 1),
            option("WindowB", {}, 150, 600, 2),
            box("Back", 1500, 0, 2250, 1800, {}, 5),
            option("Boxed", "Back", 150, 150, 3),
            button(150, 2250, 0),
        },
};

// A project of one window class; without `create` its window is a plain Form.
forms::ProjectHeader fixtureProject(const WindowDescription& description,
                                    std::function<std::unique_ptr<Form>()> create = {}) {
    if (!create) create = [&description] { return std::make_unique<Form>(description); };
    return {.title = "fixture", .version = "1.00", .icon = {}, .windows = {{description.name, std::move(create)}}};
}

// A window that binds one handler to the Click of the control of that name.
class Bound : public Form {
public:
    Bound(const WindowDescription& description, std::string_view control, std::function<void()> handler)
        : Form(description) {
        on(control, forms::Event::Click, std::move(handler));
    }
};

// The code of the run-time error the action raises, if it raises one.
std::optional<forms::ErrorCode> errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const forms::RuntimeError& error) {
        return error.code();
    }
    return std::nullopt;
}

class FormsLayer : public ::testing::Test {
protected:
    Form& show(const WindowDescription& description) {
        runtime.emplace(fixtureProject(description));
        Form& f = runtime->instance(description.name);
        runtime->dispatch([&f] { f.Show(); });
        user::settle();
        return f;
    }
    std::optional<Runtime> runtime;
};

TEST_F(FormsLayer, OptionButtonsFormOneGroupPerContainer) {
    Form& f = show(groups);
    auto& a = f.control<OptionButton>("WindowA");
    auto& b = f.control<OptionButton>("WindowB");
    auto& boxed = f.control<OptionButton>("Boxed");
    EXPECT_EQ(boxed.parentWidget(), &f.control<forms::PictureBox>("Back"));

    struct Step {
        OptionButton* click;
        std::array<int, 3> values;  // WindowA, WindowB, Boxed
    };
    const Step steps[] = {
        {&boxed, {0, 0, -1}},
        {&a, {-1, 0, -1}},      // the window's group leaves the box's alone
        {&b, {0, -1, -1}},      // and clears its own
        {&boxed, {0, -1, -1}},  // a selected button stays selected
    };
    for (const Step& step : steps) {
        user::clickOn(step.click);
        EXPECT_EQ(a.Value(), step.values[0]);
        EXPECT_EQ(b.Value(), step.values[1]);
        EXPECT_EQ(boxed.Value(), step.values[2]);
    }
}

TEST_F(FormsLayer, ControlsStackFrontMostFirstAndSitAtTheirPixels) {
    Form& f = show(groups);
    QWidget* window = f.window();
    EXPECT_EQ(window->size(), QSize(300, 200));
    EXPECT_EQ(support::WindowRect(&f.control<forms::PictureBox>("Back")), QRect(100, 0, 150, 120));
    EXPECT_EQ(support::WindowRect(&f.control<OptionButton>("Boxed")), QRect(110, 10, 17, 17));
    // Where the two boxes overlap the front one takes the click and the
    // pixel; where only the back one lies, it does.
    EXPECT_EQ(window->childAt(200, 50), &f.control<forms::PictureBox>("Front"));
    EXPECT_EQ(window->childAt(150, 100), &f.control<forms::PictureBox>("Back"));
    EXPECT_EQ(window->childAt(115, 15), &f.control<OptionButton>("Boxed"));
}

TEST_F(FormsLayer, AHiddenWindowKeepsItsControlsAndCanBeShownAgain) {
    Form& f = show(groups);
    user::clickOn(&f.control<OptionButton>("Boxed"));
    f.setVisible(false);
    user::settle();  // the window system's window goes back here
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(f.loaded());
    EXPECT_EQ(f.control<OptionButton>("Boxed").Value(), -1);
    f.Show();
    user::settle();
    ASSERT_TRUE(f.isVisible());
    EXPECT_NE(f.window()->windowHandle(), nullptr);
    user::clickOn(&f.control<OptionButton>("WindowA"));
    EXPECT_EQ(f.control<OptionButton>("WindowA").Value(), -1);
    EXPECT_EQ(f.control<OptionButton>("Boxed").Value(), -1);
}

TEST(Lookup, AControlOfAWindowNotLoadedIsARuntimeErrorAndLoadsNothing) {
    Runtime runtime(fixtureProject(groups));
    Form& f = runtime.instance("Groups");
    EXPECT_EQ(errorOf([&] { f.control<OptionButton>("WindowA"); }), forms::ErrorCode::WindowNotLoaded);
    EXPECT_FALSE(f.loaded());
    f.load();
    EXPECT_EQ(errorOf([&] { f.control<OptionButton>("WindowA"); }), std::nullopt);
    EXPECT_EQ(errorOf([&] { f.control<OptionButton>("Nothing"); }), forms::ErrorCode::NoSuchControl);
    EXPECT_EQ(errorOf([&] { f.control<OptionButton>("Back"); }), forms::ErrorCode::NoSuchControl);  // not an option
}

TEST(Binding, ABindingTheWindowCannotHonourFailsItsBuild) {
    const std::pair<std::string_view, forms::ErrorCode> cases[] = {
        {"Command2", forms::ErrorCode::NoSuchControl},  // not in the description
        {"Back", forms::ErrorCode::NoSuchEvent},        // a picture box takes no Click
    };
    for (auto [control, code] : cases) {
        Runtime runtime(fixtureProject(groups, [control] { return std::make_unique<Bound>(groups, control, [] {}); }));
        Form& f = runtime.instance("Groups");
        EXPECT_EQ(errorOf([&] { f.load(); }), code) << control;
        EXPECT_FALSE(f.loaded()) << control;
    }
}

TEST(Binding, TheHandlerRunsOnEveryClickOfItsControlAndNoOther) {
    int clicks = 0;
    Runtime runtime(fixtureProject(
        groups, [&clicks] { return std::make_unique<Bound>(groups, "Command1", [&clicks] { ++clicks; }); }));
    Form& f = runtime.instance("Groups");
    runtime.dispatch([&] { f.Show(); });
    user::settle();
    user::clickOn(&f.control<OptionButton>("WindowA"));
    EXPECT_EQ(clicks, 0);
    user::clickOn(&f.control<forms::CommandButton>("Command1"));
    user::press(f.window(), Qt::Key_Return);  // the click gave Command1 the focus
    EXPECT_EQ(clicks, 2);
}

// The error path ends the process, so it runs in a child process; the child
// answers the message box as a person would and says what it showed.
void answerTheMessageBox() {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            std::fprintf(stderr, "box shown\n");
            QTest::keyClick(box, Qt::Key_Enter);
        }
    });
    timer->start(10);
}

TEST(RuntimeErrorDeathTest, UnreadablePictureEndsTheProgramWithItsMessage) {
    static const WindowDescription broken{
        .name = "Broken",
        .caption = "broken",
        .clientWidth = 1500,
        .clientHeight = 1500,
        .controls = {box("Picture1", 0, 0, 600, 600, ":/pictures/no-such-picture.bmp", 0)},
    };
    EXPECT_EXIT(
        {
            answerTheMessageBox();
            Runtime runtime(fixtureProject(broken));
            runtime.dispatch([&] { runtime.instance("Broken").Show(); });
            std::exit(0);  // not reached: the error ends the process first
        },
        ::testing::ExitedWithCode(forms::RuntimeErrorStatus),
        "Ошибка выполнения: не удаётся прочитать рисунок.*no-such-picture.*\n.*box shown");
}

TEST(RuntimeErrorDeathTest, AnErrorInABoundHandlerEndsTheProgramWithItsMessage) {
    EXPECT_EXIT(
        {
            answerTheMessageBox();
            Runtime runtime(fixtureProject(groups, [] {
                return std::make_unique<Bound>(groups, "Command1",
                                               [] { throw forms::RuntimeError(forms::ErrorCode::Overflow); });
            }));
            Form& f = runtime.instance("Groups");
            runtime.dispatch([&] { f.Show(); });
            user::settle();
            user::clickOn(&f.control<forms::CommandButton>("Command1"));
            std::exit(0);
        },
        ::testing::ExitedWithCode(forms::RuntimeErrorStatus), "Ошибка выполнения: переполнение\n.*box shown");
}

TEST(RuntimeErrorDeathTest, CorruptPictureIsUnreadableToo) {
    QTemporaryDir dir;
    const QString path = dir.filePath("corrupt.bmp");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("BM this is no bitmap");
    }
    static std::string picture;
    picture = path.toStdString();
    static WindowDescription corrupt{
        .name = "Corrupt", .caption = "corrupt", .clientWidth = 1500, .clientHeight = 1500, .controls = {}};
    corrupt.controls = {box("Picture1", 0, 0, 600, 600, picture, 0)};
    EXPECT_EXIT(
        {
            answerTheMessageBox();
            Runtime runtime(fixtureProject(corrupt));
            runtime.dispatch([&] { runtime.instance("Corrupt").Show(); });
            std::exit(0);
        },
        ::testing::ExitedWithCode(forms::RuntimeErrorStatus), "не удаётся прочитать рисунок");
}

// A window whose "Далее" ends the program.
class Ending : public Form {
public:
    explicit Ending(const WindowDescription& description) : Form(description) {
        on("Command1", forms::Event::Click, [this] {
            ++clicks;
            Runtime::current().end();
        });
    }
    int clicks = 0;
};

TEST(EndDeathTest, StartRunsTheLoopAndEndExitsWithStatusZero) {
    static const WindowDescription one{
        .name = "One", .caption = "one", .clientWidth = 3000, .clientHeight = 1500, .controls = {button(150, 150, 0)}};
    EXPECT_EXIT(
        {
            QTimer::singleShot(0, [] {
                Form& f = Runtime::current().instance("One");
                if (f.isVisible()) user::clickOn(&f.control<forms::CommandButton>("Command1"));
            });
            forms::Start(fixtureProject(one, [] { return std::make_unique<Ending>(one); }));
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(End, ClosesEveryWindowAndRunsNoFurtherHandler) {
    static const WindowDescription one{
        .name = "One", .caption = "one", .clientWidth = 3000, .clientHeight = 1500, .controls = {button(150, 150, 0)}};
    Runtime runtime(fixtureProject(one, [] { return std::make_unique<Ending>(one); }));
    auto& f = runtime.instance<Ending>("One");
    runtime.dispatch([&] { f.Show(); });
    user::settle();
    auto& next = f.control<forms::CommandButton>("Command1");
    next.click();
    EXPECT_TRUE(runtime.ended());
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(f.loaded());
    next.click();  // a click that still arrives finds no handler running
    EXPECT_EQ(f.clicks, 1);
}

}  // namespace
