#pragma once
// The median of a sample: its middle value, or the mean of the two middle
// values when it has an even number of them.

#include <algorithm>
#include <vector>

namespace support {

template <typename T>
double Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? static_cast<double>(values[n / 2])
                 : (static_cast<double>(values[n / 2 - 1]) + static_cast<double>(values[n / 2])) / 2;
}

}  // namespace support
