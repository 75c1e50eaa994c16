/*
 * Collects values and reduces them to a mean or a percentile.
 */
#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

/// Values of one figure, one from each frame sampled.
class Samples {
public:
    void add(double value) { values_.push_back(value); }
    double mean() const {
        return std::reduce(values_.begin(), values_.end()) / double(values_.size());
    }
    // Sorts the values in place, and throws if there are none. The index rounds down: of 100
    // values, percentile 99 takes index 99 * 99 / 100 = 98.
    double percentile(int percent) {
        std::ranges::sort(values_);
        return values_.at((values_.size() - 1) * size_t(percent) / 100);
    }

private:
    std::vector<double> values_;
};
