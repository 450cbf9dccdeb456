#include "ui/question_form.h"

#include <string>

#include "ui/forms/controls.h"
#include "ui/forms/runtime.h"

namespace ui {

QuestionForm::QuestionForm(const forms::WindowDescription& description, const quiz::QuestionRow& row)
    : forms::Form(description), row_(row) {
    on("Command1", forms::Event::Click, [this] { quiz::AnswerCheck(row_, *this, WrongTries); });
}

void QuestionForm::Load() { WrongTries.reset(); }

std::int16_t QuestionForm::optionValue(int option) {
    return control<forms::OptionButton>("Option" + std::to_string(option)).Value();
}

void QuestionForm::setMark(std::string_view caption) { control<forms::Label>("Label2").setCaption(caption); }

void QuestionForm::showForm(std::string_view formName) { forms::Runtime::current().instance(formName).Show(); }

// The window hides itself through the single instance of its class.
void QuestionForm::hideSelf() { forms::Runtime::current().instance(name()).setVisible(false); }

}  // namespace ui
