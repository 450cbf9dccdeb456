#pragma once
// One fixed row per question window: which option advances, what each wrong
// option writes into the mark label, and which window the right pick shows.

#include <array>
#include <string_view>

namespace quiz {

inline constexpr std::string_view ShortMark = "?";
inline constexpr std::string_view LongMark = "???";

// What picking one option does: advance, or write its wrong mark.
struct OptionOutcome {
    bool right;
    std::string_view wrongMark;  // empty for the right option
};

struct QuestionRow {
    std::array<OptionOutcome, 3> options;  // Option1, Option2, Option3
    std::string_view nextForm;             // the window the right pick shows

    int rightOption() const;  // 1, 2 or 3
};

inline constexpr int QuestionCount = 10;

// Row k - 1 belongs to window Formk.
extern const std::array<QuestionRow, QuestionCount> QuestionTable;

}  // namespace quiz
