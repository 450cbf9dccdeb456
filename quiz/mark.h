#pragma once
// The mark of the quiz, from the scores the result window reads off the ten
// mark labels.

#include <span>

#include "values/values.h"

namespace quiz {

// The scores added from the left, each partial sum in the type the variant
// addition gives.
forms::Variant Total(std::span<const forms::Variant> scores);

// (20 - total) integer-divided by 4: 0 wrong tries give 5, every 4 more one less,
// the quotient truncated toward zero.
forms::Variant Grade(const forms::Variant& total);

}  // namespace quiz
