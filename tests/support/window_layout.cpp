// Prints where every window of the quiz shows what, as the program builds
// it: each window is loaded from its stored description through the forms
// layer under Qt's offscreen platform, and its controls are measured in
// pixels of its client area. The end-to-end tests and the benchmarks take
// their layouts from it.
//
//   window-layout
//
// One fact a line: the window's name, what the line tells, its value.
// Windows come in the project's order. A rectangle is X,Y,W,H.
//   FORM caption TEXT               the window's title
//   FORM client WxH                 its client area
//   FORM right CONTROL              the option button of the right answer
//   FORM controls CONTROL...        its controls, front-most first
//   FORM CONTROL X,Y,W,H            a control's rectangle in the client area
//   FORM CONTROL.font PIXELS WEIGHT the font of a control that has one
//   FORM CONTROL.picture FILE       its stored picture, under the assets folder

#include <QApplication>
#include <QFont>
#include <cstdio>
#include <string>
#include <string_view>

#include "app/project.h"
#include "quiz/question_table.h"
#include "tests/support/window_rect.h"
#include "ui/forms/runtime.h"

namespace {

void printForm(forms::Form& form, int number) {
    form.load();
    const std::string name(form.name());
    const QWidget* window = form.window();
    std::printf("%s caption %s\n", name.c_str(), window->windowTitle().toUtf8().constData());
    std::printf("%s client %dx%d\n", name.c_str(), window->width(), window->height());
    if (number <= quiz::QuestionCount) {
        std::printf("%s right Option%d\n", name.c_str(), quiz::QuestionTable[number - 1].rightOption());
    }
    std::printf("%s controls", name.c_str());
    for (const forms::ControlDescription& d : form.description().controls) {
        std::printf(" %.*s", static_cast<int>(d.name.size()), d.name.data());
    }
    std::printf("\n");
    for (const forms::ControlDescription& d : form.description().controls) {
        const std::string control(d.name);
        const QWidget& widget = form.control<QWidget>(d.name);
        const QRect r = support::WindowRect(&widget);
        std::printf("%s %s %d,%d,%d,%d\n", name.c_str(), control.c_str(), r.x(), r.y(), r.width(), r.height());
        if (d.font) {
            std::printf("%s %s.font %d %d\n", name.c_str(), control.c_str(), widget.font().pixelSize(),
                        widget.font().weight());
        }
        if (constexpr std::string_view Resource = ":/"; d.picture.starts_with(Resource)) {
            const std::string_view file = d.picture.substr(Resource.size());
            std::printf("%s %s.picture %.*s\n", name.c_str(), control.c_str(), static_cast<int>(file.size()),
                        file.data());
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 1) {
        std::fprintf(stderr, "usage: %s\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    forms::Runtime runtime(app::Project());
    int number = 0;
    for (const forms::WindowClass& windowClass : runtime.header().windows) {
        printForm(runtime.instance(windowClass.name), ++number);
    }
    return 0;
}
