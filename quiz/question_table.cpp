#include "quiz/question_table.h"

namespace quiz {

namespace {
constexpr OptionOutcome Right{true, {}};
constexpr OptionOutcome Short{false, ShortMark};
constexpr OptionOutcome Long{false, LongMark};
}  // namespace

int QuestionRow::rightOption() const {
    for (int i = 0; i < 3; ++i) {
        if (options[i].right) return i + 1;
    }
    return 0;
}

const std::array<QuestionRow, QuestionCount> QuestionTable = {{
    {{Right, Short, Long}, "Form2"},
    {{Short, Right, Long}, "Form3"},
    {{Right, Long, Short}, "Form4"},
    {{Short, Long, Right}, "Form5"},
    {{Short, Right, Long}, "Form6"},
    {{Right, Short, Long}, "Form7"},
    {{Short, Right, Long}, "Form8"},
    {{Long, Short, Right}, "Form9"},
    {{Short, Long, Right}, "Form10"},
    {{Right, Short, Long}, "Form11"},
}};

}  // namespace quiz
