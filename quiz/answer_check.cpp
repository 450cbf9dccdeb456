#include "quiz/answer_check.h"

#include "values/values.h"

namespace quiz {

void AnswerCheck(const QuestionRow& row, QuestionWindow& window, WrongTries& wrongTries) {
    for (int option = 1; option <= 3; ++option) {
        if (window.optionValue(option) != True) continue;
        const OptionOutcome& outcome = row.options[option - 1];
        if (outcome.right) {
            window.setMark(forms::NumberToText(wrongTries.value()));
            window.showForm(row.nextForm);
            window.hideSelf();
        } else {
            window.setMark(outcome.wrongMark);
            wrongTries.raise();
        }
    }
}

}  // namespace quiz
