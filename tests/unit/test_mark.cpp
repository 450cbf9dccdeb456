#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "quiz/mark.h"
#include "values/values.h"

namespace {

using forms::Variant;

TEST(Mark, GradeForEveryBandOfTotals) {
    struct Case {
        double total;
        const char* shown;
    };
    const Case cases[] = {
        {0, " 5"},  {1, " 4"},  {4, " 4"},  {5, " 3"},  {8, " 3"},  {9, " 2"},
        {12, " 2"}, {13, " 1"}, {16, " 1"}, {17, " 0"}, {21, " 0"}, {23, " 0"},
        {24, "-1"}, {27, "-1"}, {28, "-2"}, {31, "-2"}, {32, "-3"}, {327670, "-81912"},
    };
    for (const auto& c : cases) {
        const Variant grade = quiz::Grade(c.total);
        ASSERT_TRUE(std::holds_alternative<std::int32_t>(grade));
        EXPECT_EQ(forms::NumberToText(grade), c.shown) << c.total;
    }
}

TEST(Mark, TotalAddsFromTheLeftAsDoubles) {
    std::array<Variant, 10> scores;
    for (int i = 0; i < 9; ++i) scores[i] = static_cast<double>(i);
    scores[9] = std::int16_t{32767};
    const Variant total = quiz::Total(scores);
    ASSERT_TRUE(std::holds_alternative<double>(total));
    EXPECT_EQ(std::get<double>(total), 36.0 + 32767.0);

    // Ten largest counts do not overflow: the sum is a double.
    std::array<Variant, 10> largest;
    for (int i = 0; i < 9; ++i) largest[i] = 32767.0;
    largest[9] = std::int16_t{32767};
    EXPECT_EQ(forms::NumberToText(quiz::Grade(quiz::Total(largest))), "-81912");
}

}  // namespace
