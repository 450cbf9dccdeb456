#include "ui/result_form.h"

#include <string>

#include "quiz/mark.h"
#include "quiz/question_table.h"
#include "ui/forms/controls.h"
#include "ui/forms/runtime.h"

namespace ui {

namespace {

std::string markOf(int question) {
    return forms::Runtime::current()
        .instance("Form" + std::to_string(question))
        .control<forms::Label>("Label2")
        .Caption();
}

}  // namespace

ResultForm::ResultForm(const forms::WindowDescription& description) : forms::Form(description) {}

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

void ResultForm::Command1_Click() { forms::Runtime::current().end(); }

}  // namespace ui
