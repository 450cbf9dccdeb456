#include "quiz/mark.h"

#include <cstdint>

namespace quiz {

forms::Variant Total(std::span<const forms::Variant> scores) {
    if (scores.empty()) return forms::Empty{};
    forms::Variant sum = scores.front();
    for (const forms::Variant& score : scores.subspan(1)) sum = forms::Add(sum, score);
    return sum;
}

forms::Variant Grade(const forms::Variant& total) {
    const forms::Variant top = std::int16_t{20};
    const forms::Variant perMark = std::int16_t{4};
    return forms::IntegerDivide(forms::Subtract(top, total), perMark);
}

}  // namespace quiz
