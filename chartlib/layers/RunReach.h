#pragma once
// RunReach: how high and how low the items of a stretch reach over all of a
// box layer's data sets, and the first item reaching each. An item reaches
// the highest and the lowest of its values, a no-value or NaN counting for
// nothing; an item with no value reaches -kNoValue high and kNoValue low.
// The stretch is read a data set at a time, one plain loop per array, and
// only a data set reaching the extreme is looked through again for its
// first holder, while the stretch is still in the cache.

#include <vector>

namespace pv {

class RunReach {
public:
    // values[i] holds lengths[i] values of data set i; an item past a data
    // set's end has no value in it.
    RunReach(std::vector<const double*> values, std::vector<int> lengths);

    // Items first .. end - 1 (first < end).
    void find(int first, int end);

    int highest = 0, lowest = 0;  // the first items reaching high and low
    double high = 0, low = 0;

private:
    std::vector<const double*> values_;
    std::vector<int> lengths_;
    std::vector<double> highs_, lows_;  // per data set, over the stretch
};

}  // namespace pv
