#pragma once
// The run time's typed values: the number/text conversions, the conversion to a
// 16-bit integer and the arithmetic on variant values that the windows use.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace forms {

// A variant holds one value together with its numeric type. Empty is a fresh,
// never assigned variant field.
struct Empty {
    bool operator==(const Empty&) const = default;
};
using Variant = std::variant<Empty, std::int16_t, std::int32_t, double>;

// Decimal digits after one blank for a value that is not negative, after "-"
// for a negative one: 7 -> " 7", -1 -> "-1".
std::string NumberToText(double value);
std::string NumberToText(const Variant& value);

// The number at the start of the text: leading blanks skipped, an optional
// sign, digits, an optional fraction. 0 when no digit comes first.
double TextToNumber(std::string_view text);

// To the nearest integer, halves to even; out of the 16-bit range it raises
// the overflow error.
std::int16_t ToInt16(double value);

// Arithmetic on variants. With a double operand addition and subtraction give
// a double; integer operands give the wider of their two integer types, with
// an overflow error where the result does not fit it. Empty counts as 0.
Variant Add(const Variant& a, const Variant& b);
Variant Subtract(const Variant& a, const Variant& b);
// Both operands rounded to whole numbers (halves to even), the quotient
// truncated toward zero; the result is a 32-bit integer.
Variant IntegerDivide(const Variant& a, const Variant& b);

double ToDouble(const Variant& value);

}  // namespace forms
