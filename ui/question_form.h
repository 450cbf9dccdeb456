#pragma once
// A question window, Form1 to Form10: a picture of the question, three option
// buttons beside its answer lines, "Далее" and the mark label.

#include "quiz/answer_check.h"
#include "quiz/question_table.h"
#include "quiz/wrong_tries.h"
#include "ui/forms/form.h"

namespace ui {

class QuestionForm : public forms::Form, private quiz::QuestionWindow {
public:
    QuestionForm(const forms::WindowDescription& description, const quiz::QuestionRow& row);

    const quiz::WrongTries& wrongTries() const { return WrongTries; }

protected:
    void Load() override;

private:
    std::int16_t optionValue(int option) override;
    void setMark(std::string_view caption) override;
    void showForm(std::string_view formName) override;
    void hideSelf() override;

    const quiz::QuestionRow& row_;
    quiz::WrongTries WrongTries;
};

}  // namespace ui
