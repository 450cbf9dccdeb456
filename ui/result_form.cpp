#include "ui/result_form.h"

#include <string>

#include "quiz/mark.h"
#include "quiz/question_table.h"
#include "ui/forms/controls.h"
#include "ui/forms/runtime.h"

namespace ui {

namespace {

// The mark label of a question window. Each question window is loaded by the
// time the result window loads: the quiz showed them one after another.
std::string markOf(int question) {
    return forms::Runtime::current()
        .instance("Form" + std::to_string(question))
        .control<forms::Label>("Label2")
        .Caption();
}

}  // namespace

ResultForm::ResultForm(const forms::WindowDescription& description) : forms::Form(description) {
    on("Command1", forms::Event::Click, [] { forms::Runtime::current().end(); });
}

void ResultForm::Load() {
    for (int question = 1; question < quiz::QuestionCount; ++question) {
        Score[question - 1] = forms::TextToNumber(markOf(question));
    }
    Score10 = forms::ToInt16(forms::TextToNumber(markOf(quiz::QuestionCount)));

    std::array<forms::Variant, quiz::QuestionCount> scores;
    std::copy(Score.begin(), Score.end(), scores.begin());
    scores.back() = Score10;
    Total = quiz::Total(scores);
    Grade = quiz::Grade(Total);
    control<forms::Label>("Label2").setCaption(forms::NumberToText(Grade));
}

}  // namespace ui
