#include "app/project.h"

#include <memory>

#include "quiz/question_table.h"
#include "ui/descriptions/descriptions.h"
#include "ui/question_form.h"
#include "ui/result_form.h"

namespace app {

forms::ProjectHeader Project() {
    forms::ProjectHeader header{
        .title = "vapour-quiz",
        .version = "1.00",
        .icon = ":/icon.ico",
        .windows = {},
    };
    for (int number = 1; number <= quiz::QuestionCount; ++number) {
        const forms::WindowDescription& description = ui::QuestionWindowDescription(number);
        header.windows.push_back({description.name, [&description, number] {
                                      return std::make_unique<ui::QuestionForm>(description,
                                                                                quiz::QuestionTable[number - 1]);
                                  }});
    }
    header.windows.push_back({ui::ResultWindowDescription().name,
                              [] { return std::make_unique<ui::ResultForm>(ui::ResultWindowDescription()); }});
    return header;
}

}  // namespace app
