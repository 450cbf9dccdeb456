#include "values/values.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "values/errors.h"

namespace forms {

namespace {

// Rounds to the nearest whole number, halves to even, whatever the current
// floating-point rounding mode is.
double roundHalfEven(double value) {
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff > 0.5) return floor + 1.0;
    if (diff < 0.5) return floor;
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

template <typename Int>
Int toIntegerChecked(double value) {
    const double rounded = roundHalfEven(value);
    if (!(rounded >= std::numeric_limits<Int>::min() && rounded <= std::numeric_limits<Int>::max())) {
        throw RuntimeError(ErrorCode::Overflow);
    }
    return static_cast<Int>(rounded);
}

bool isDouble(const Variant& v) { return std::holds_alternative<double>(v); }
bool isLong(const Variant& v) { return std::holds_alternative<std::int32_t>(v); }

// Integer results keep the wider of the operands' integer types.
Variant integerResult(const Variant& a, const Variant& b, std::int64_t exact) {
    if (isLong(a) || isLong(b)) {
        if (exact < std::numeric_limits<std::int32_t>::min() || exact > std::numeric_limits<std::int32_t>::max()) {
            throw RuntimeError(ErrorCode::Overflow);
        }
        return static_cast<std::int32_t>(exact);
    }
    if (exact < std::numeric_limits<std::int16_t>::min() || exact > std::numeric_limits<std::int16_t>::max()) {
        throw RuntimeError(ErrorCode::Overflow);
    }
    return static_cast<std::int16_t>(exact);
}

}  // namespace

double ToDouble(const Variant& value) {
    return std::visit(
        [](const auto& v) -> double {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, Empty>) {
                return 0.0;
            } else {
                return static_cast<double>(v);
            }
        },
        value);
}

std::string NumberToText(double value) {
    // The values shown are whole numbers; a fraction is kept with up to
    // fifteen significant digits, without trailing zeros.
    std::string digits;
    if (value == std::trunc(value) && std::fabs(value) < 1e15) {
        digits = std::to_string(static_cast<long long>(std::fabs(value)));
    } else {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.15g", std::fabs(value));
        digits = buffer;
    }
    return (value < 0 ? "-" : " ") + digits;
}

std::string NumberToText(const Variant& value) { return NumberToText(ToDouble(value)); }

double TextToNumber(std::string_view text) {
    // The extent of the number is found first: blanks, a sign, digits, a
    // fraction. Its digits and fraction are then converted exactly.
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string_view::npos) return 0.0;
    const bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+') ++i;
    const std::size_t start = i;
    while (i < text.size() && digit(text[i])) ++i;
    const std::string_view whole = text.substr(start, i - start);
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && digit(text[i])) ++i;
    }
    const std::string_view number = text.substr(start, i - start);
    if (number.find_first_of("0123456789") == std::string_view::npos) return 0.0;

    double value = 0.0;
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc::result_out_of_range) {
        // More digits than a double holds: too large, or too close to zero.
        value = whole.find_first_not_of('0') != std::string_view::npos ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

std::int16_t ToInt16(double value) { return toIntegerChecked<std::int16_t>(value); }

Variant Add(const Variant& a, const Variant& b) {
    if (isDouble(a) || isDouble(b)) return ToDouble(a) + ToDouble(b);
    return integerResult(a, b, static_cast<std::int64_t>(ToDouble(a)) + static_cast<std::int64_t>(ToDouble(b)));
}

Variant Subtract(const Variant& a, const Variant& b) {
    if (isDouble(a) || isDouble(b)) return ToDouble(a) - ToDouble(b);
    return integerResult(a, b, static_cast<std::int64_t>(ToDouble(a)) - static_cast<std::int64_t>(ToDouble(b)));
}

Variant IntegerDivide(const Variant& a, const Variant& b) {
    const std::int32_t dividend = toIntegerChecked<std::int32_t>(ToDouble(a));
    const std::int32_t divisor = toIntegerChecked<std::int32_t>(ToDouble(b));
    if (divisor == 0) throw RuntimeError(ErrorCode::DivisionByZero);
    if (dividend == std::numeric_limits<std::int32_t>::min() && divisor == -1) {
        throw RuntimeError(ErrorCode::Overflow);
    }
    return static_cast<std::int32_t>(dividend / divisor);  // C++ truncates toward zero
}

}  // namespace forms
