#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "values/errors.h"
#include "values/values.h"

namespace {

using forms::ErrorCode;
using forms::RuntimeError;
using forms::Variant;

struct NumberToTextCase {
    double value;
    const char* text;
};

TEST(NumberToText, BlankBeforeNonNegativeMinusBeforeNegative) {
    const NumberToTextCase cases[] = {
        {0, " 0"}, {7, " 7"}, {32767, " 32767"}, {-1, "-1"}, {-81912, "-81912"}, {327670, " 327670"},
    };
    for (const auto& c : cases) EXPECT_EQ(forms::NumberToText(c.value), c.text) << c.value;
}

TEST(NumberToText, TypedVariantsReadTheSame) {
    EXPECT_EQ(forms::NumberToText(Variant{std::int16_t{12}}), " 12");
    EXPECT_EQ(forms::NumberToText(Variant{std::int32_t{-2}}), "-2");
    EXPECT_EQ(forms::NumberToText(Variant{3.0}), " 3");
}

struct TextToNumberCase {
    const char* text;
    double number;
};

TEST(TextToNumber, ReadsTheNumberAtTheStart) {
    // Fractions read exactly; an exponent, "inf" or a hexadecimal prefix is
    // no part of a number here.
    const TextToNumberCase cases[] = {
        {"?", 0},         {"???", 0},        {" 3", 3},     {"", 0},     {"-2", -2}, {" 12abc", 12},
        {" 0", 0},        {" 32767", 32767}, {"   7", 7},   {"-", 0},    {"+4", 4},  {"2.5", 2.5},
        {"x1", 0},        {"0.3", 0.3},      {"-.5", -0.5}, {"7.", 7},   {".", 0},   {"+-1", 0},
        {"\t1.25", 1.25}, {"1e3", 1},        {"inf", 0},    {"0x10", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(forms::TextToNumber(c.text), c.number) << '"' << c.text << '"';
}

TEST(TextToNumber, MoreDigitsThanADoubleHoldsReadAsInfinityOrZero) {
    const std::string nines(400, '9');
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(forms::TextToNumber(nines), infinity);
    EXPECT_EQ(forms::TextToNumber(" -" + nines + ".5"), -infinity);
    EXPECT_EQ(forms::TextToNumber("0." + std::string(400, '0') + "1"), 0.0);
}

struct ToInt16Case {
    double value;
    std::int16_t result;
};

TEST(ToInt16, RoundsToNearestWithHalvesToEven) {
    const ToInt16Case cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {32767.4, 32767}, {2.4999, 2}, {-32768.4, -32768}, {0.5, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(forms::ToInt16(c.value), c.result) << c.value;
}

TEST(ToInt16, OutOfRangeRaisesOverflow) {
    for (double value : {32767.5, 32768.0, -32768.6, 1e10}) {
        try {
            forms::ToInt16(value);
            ADD_FAILURE() << value << " converted without an error";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.code(), ErrorCode::Overflow) << value;
            EXPECT_NE(error.message().find("переполнение"), std::string::npos);
        }
    }
}

struct DivideCase {
    Variant dividend;
    Variant divisor;
    std::int32_t quotient;
};

TEST(IntegerDivide, RoundsOperandsAndTruncatesTowardZero) {
    const DivideCase cases[] = {
        {23.0, std::int16_t{4}, 5},
        {24.0, std::int16_t{4}, 6},
        {-3.0, std::int16_t{4}, 0},  // 20 - 23: truncated toward zero, not down
        {-4.0, std::int16_t{4}, -1},
        {-7.0, std::int16_t{4}, -1},
        {-8.0, std::int16_t{4}, -2},
        {-327650.0, std::int16_t{4}, -81912},
        {10.5, 4.0, 2},  // 10.5 rounds to 10
        {11.5, 4.0, 3},  // 11.5 rounds to 12
        {9.0, 2.5, 4},   // 2.5 rounds to 2
    };
    for (const auto& c : cases) {
        const Variant q = forms::IntegerDivide(c.dividend, c.divisor);
        ASSERT_TRUE(std::holds_alternative<std::int32_t>(q));
        EXPECT_EQ(std::get<std::int32_t>(q), c.quotient)
            << "IntegerDivide(" << forms::ToDouble(c.dividend) << ", " << forms::ToDouble(c.divisor) << ")";
    }
}

TEST(IntegerDivide, ByZeroRaisesItsError) {
    EXPECT_THROW(
        {
            try {
                forms::IntegerDivide(5.0, 0.4);  // 0.4 rounds to 0
            } catch (const RuntimeError& e) {
                EXPECT_EQ(e.code(), ErrorCode::DivisionByZero);
                throw;
            }
        },
        RuntimeError);
}

TEST(VariantArithmetic, ResultTypeFollowsOperands) {
    const Variant sum = forms::Add(1.0, std::int16_t{2});
    ASSERT_TRUE(std::holds_alternative<double>(sum));
    EXPECT_EQ(std::get<double>(sum), 3.0);

    const Variant difference = forms::Subtract(std::int16_t{20}, 23.0);
    ASSERT_TRUE(std::holds_alternative<double>(difference));
    EXPECT_EQ(std::get<double>(difference), -3.0);

    const Variant small = forms::Add(std::int16_t{2}, std::int16_t{3});
    ASSERT_TRUE(std::holds_alternative<std::int16_t>(small));
    EXPECT_EQ(std::get<std::int16_t>(small), 5);

    EXPECT_THROW(forms::Add(std::int16_t{32767}, std::int16_t{1}), RuntimeError);
    const Variant wide = forms::Add(std::int32_t{32767}, std::int16_t{1});
    ASSERT_TRUE(std::holds_alternative<std::int32_t>(wide));
    EXPECT_EQ(std::get<std::int32_t>(wide), 32768);
}

}  // namespace
