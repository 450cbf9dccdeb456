#pragma once
// The count of wrong picks on one question window: a 16-bit field that starts
// at 0 when the window loads and never goes down.

#include <cstdint>
#include <limits>

namespace quiz {

class WrongTries {
public:
    static constexpr std::int16_t Max = std::numeric_limits<std::int16_t>::max();

    std::int16_t value() const { return value_; }
    void reset() { value_ = 0; }
    // One more wrong pick. The count stops at its largest value rather than
    // overflowing: the mark is still written and the quiz goes on.
    void raise() {
        if (value_ < Max) ++value_;
    }

private:
    std::int16_t value_ = 0;
};

}  // namespace quiz
