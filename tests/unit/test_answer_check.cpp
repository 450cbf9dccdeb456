#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "quiz/answer_check.h"
#include "quiz/question_table.h"

namespace {

using quiz::AnswerCheck;
using quiz::QuestionTable;
using quiz::WrongTries;

// A question window without a window: it records every call in order.
class RecordingWindow : public quiz::QuestionWindow {
public:
    std::array<bool, 3> selected{};
    std::string mark;
    std::vector<std::string> calls;
    bool hidden = false;

    std::int16_t optionValue(int option) override { return selected[option - 1] ? quiz::True : 0; }
    void setMark(std::string_view caption) override {
        mark = caption;
        calls.push_back("mark " + mark);
    }
    void showForm(std::string_view name) override { calls.push_back("show " + std::string(name)); }
    void hideSelf() override {
        hidden = true;
        calls.push_back("hide");
    }

    void select(int option) {
        selected = {};
        selected[option - 1] = true;
    }
};

std::string nameOf(int question) { return "Form" + std::to_string(question); }

TEST(QuestionTable, EachRowHasOneRightOneShortAndOneLongMark) {
    for (int k = 1; k <= quiz::QuestionCount; ++k) {
        const auto& row = QuestionTable[k - 1];
        int right = 0, shortMarks = 0, longMarks = 0;
        for (const auto& o : row.options) {
            right += o.right;
            shortMarks += !o.right && o.wrongMark == quiz::ShortMark;
            longMarks += !o.right && o.wrongMark == quiz::LongMark;
        }
        EXPECT_EQ(right, 1) << nameOf(k);
        EXPECT_EQ(shortMarks, 1) << nameOf(k);
        EXPECT_EQ(longMarks, 1) << nameOf(k);
        EXPECT_EQ(row.nextForm, nameOf(k + 1));
    }
}

TEST(QuestionTable, RightOptionsAndMarksOfEveryRow) {
    // Marks of Option1..Option3, "" for the right one.
    const char* expected[10][3] = {
        {"", "?", "???"}, {"?", "", "???"}, {"", "???", "?"}, {"?", "???", ""}, {"?", "", "???"},
        {"", "?", "???"}, {"?", "", "???"}, {"???", "?", ""}, {"?", "???", ""}, {"", "?", "???"},
    };
    for (int k = 0; k < 10; ++k) {
        for (int o = 0; o < 3; ++o) {
            const auto& outcome = QuestionTable[k].options[o];
            EXPECT_EQ(outcome.right, std::string(expected[k][o]).empty()) << nameOf(k + 1) << " Option" << o + 1;
            EXPECT_EQ(outcome.wrongMark, expected[k][o]) << nameOf(k + 1) << " Option" << o + 1;
        }
    }
}

TEST(AnswerCheck, WrongPicksWriteTheirMarkAndCountOnEveryRow) {
    for (int k = 1; k <= quiz::QuestionCount; ++k) {
        const auto& row = QuestionTable[k - 1];
        RecordingWindow window;
        WrongTries tries;
        int expectedTries = 0;
        for (int option = 1; option <= 3; ++option) {
            if (option == row.rightOption()) continue;
            window.select(option);
            for (int press = 0; press < 2; ++press) {
                AnswerCheck(row, window, tries);
                ++expectedTries;
                EXPECT_EQ(window.mark, row.options[option - 1].wrongMark) << nameOf(k);
                EXPECT_EQ(tries.value(), expectedTries) << nameOf(k);
                EXPECT_FALSE(window.hidden) << nameOf(k);
            }
        }
        // The right pick writes the count with its leading blank, then shows
        // the next window, then hides this one.
        window.select(row.rightOption());
        window.calls.clear();
        AnswerCheck(row, window, tries);
        const std::vector<std::string> order = {"mark  4", "show " + nameOf(k + 1), "hide"};
        EXPECT_EQ(window.calls, order) << nameOf(k);
        EXPECT_EQ(tries.value(), 4) << nameOf(k);
    }
}

TEST(AnswerCheck, RightPickAtFirstTryWritesBlankZero) {
    RecordingWindow window;
    WrongTries tries;
    window.select(1);
    AnswerCheck(QuestionTable[0], window, tries);
    EXPECT_EQ(window.mark, " 0");
    EXPECT_TRUE(window.hidden);
}

TEST(AnswerCheck, NothingSelectedChangesNothing) {
    RecordingWindow window;
    window.mark = "?";
    WrongTries tries;
    tries.raise();
    for (const auto& row : QuestionTable) {
        AnswerCheck(row, window, tries);
        EXPECT_TRUE(window.calls.empty());
        EXPECT_EQ(window.mark, "?");
        EXPECT_EQ(tries.value(), 1);
    }
}

// The check reads Option1 to Option3 in turn and lets each selected one take
// effect, those after the right one too.
TEST(AnswerCheck, EverySelectedOptionTakesEffectInOrderEvenAfterTheRightOne) {
    struct Case {
        int row;  // index into QuestionTable
        std::array<bool, 3> selected;
        std::vector<std::string> calls;
        int wrongTries;
    };
    const Case cases[] = {
        // Row 5: Option2 right, Option3 "???".
        {4, {false, true, true}, {"mark  0", "show Form6", "hide", "mark ???"}, 1},
        // Row 8: Option1 "???", Option3 right.
        {7, {true, false, true}, {"mark ???", "mark  1", "show Form9", "hide"}, 1},
    };
    for (const Case& c : cases) {
        RecordingWindow window;
        WrongTries tries;
        window.selected = c.selected;
        AnswerCheck(QuestionTable[c.row], window, tries);
        EXPECT_EQ(window.calls, c.calls) << "row " << c.row + 1;
        EXPECT_EQ(tries.value(), c.wrongTries) << "row " << c.row + 1;
    }
}

TEST(AnswerCheck, CountHoldsAtItsLargestValue) {
    RecordingWindow window;
    WrongTries tries;
    window.select(2);
    for (int i = 0; i < WrongTries::Max; ++i) tries.raise();
    ASSERT_EQ(tries.value(), 32767);

    window.mark.clear();
    AnswerCheck(QuestionTable[0], window, tries);  // a wrong pick at the largest count
    EXPECT_EQ(window.mark, "?");
    EXPECT_EQ(tries.value(), 32767);

    window.select(1);
    AnswerCheck(QuestionTable[0], window, tries);
    EXPECT_EQ(window.mark, " 32767");
    EXPECT_TRUE(window.hidden);
}

}  // namespace
