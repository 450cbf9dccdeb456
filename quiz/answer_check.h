#pragma once
// The press of "Далее" on a question window.

#include <cstdint>
#include <string_view>

#include "quiz/question_table.h"
#include "quiz/wrong_tries.h"

namespace quiz {

// What the check needs of its window; the window implements it over the
// forms run time, and tests implement it without any window.
class QuestionWindow {
public:
    virtual ~QuestionWindow() = default;
    // The Value of Option1..Option3: True (-1) when selected, else 0.
    virtual std::int16_t optionValue(int option) = 0;
    virtual void setMark(std::string_view caption) = 0;    // Caption of Label2
    virtual void showForm(std::string_view formName) = 0;  // Show, not modal
    virtual void hideSelf() = 0;                           // Visible = False
};

inline constexpr std::int16_t True = -1;

// Checks Option1, Option2 and Option3 in that order, each on its own: a
// selected wrong option writes its mark and counts a wrong try; the selected
// right option writes the count, shows the next window and hides this one.
// A check that follows the right one still runs.
void AnswerCheck(const QuestionRow& row, QuestionWindow& window, WrongTries& wrongTries);

}  // namespace quiz
