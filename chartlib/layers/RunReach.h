#pragma once
// RunReach: how high and how low the items of a stretch reach over all of a
// box layer's data sets, and the first item reaching each. An item reaches
// the highest and the lowest of its values, a no-value or NaN counting for
// nothing; an item with no value reaches -kNoValue high and kNoValue low.
// The stretch is read a data set at a time, one plain loop per array, and
// only a data set reaching the extreme is looked through again for its
// first holder, while the stretch is still in the cache.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "chartlib/layers/BlockReach.h"

namespace pv {

class RunReach {
public:
    // values[i] holds lengths[i] values of data set i; an item past a data
    // set's end has no value in it.
    RunReach(std::vector<const double*> values, std::vector<int> lengths);
    // With the reach of the blocks of every data set (null where unknown):
    // a stretch is then bounded by the blocks it covers whole, and only its
    // ends and the block holding a first item are read.
    RunReach(std::vector<const double*> values, std::vector<int> lengths, std::vector<const BlockReach*> blocks);

    // Items first .. end - 1 (first < end).
    void find(int first, int end);
    // find() that also gives how high and low each kPiece items from first
    // on reach (the last piece may be shorter), in pieceHighs and pieceLows.
    static constexpr int kPiece = 128;
    void find(int first, int end, double* pieceHighs, double* pieceLows);
    // find() without looking for the first items: high and low only.
    void bound(int first, int end);
    // How high and low each of count items from first reaches over every
    // data set: -kNoValue and kNoValue for an item without a value.
    void itemReach(int first, int count, double* highs, double* lows) const;
    // Whether every data set's blocks stand in for its values.
    bool boundedByBlocks() const
    {
        return std::find(blocks_.begin(), blocks_.end(), nullptr) == blocks_.end();
    }

    int highest = 0, lowest = 0;  // the first items reaching high and low
    double high = 0, low = 0;

private:
    // highest and lowest, from high and low and those of each data set.
    void findHolders(int first, int end);
    // How high and low data set i reaches over items first .. stop - 1, into
    // highs_[i] and lows_[i].
    void boundSet(std::size_t i, int first, int stop);
    // The first of data set i's items from .. end - 1 equal to target, one
    // of the set's highs (or lows) over them; end if none.
    int firstOfSet(std::size_t i, int from, int end, double target, bool high) const;
    // find() with pieces where every data set holds the stretch: the data
    // sets are read side by side, and the first items looked for in the
    // pieces that reach as far.
    void findJointly(int first, int end, double* pieceHighs, double* pieceLows);

    std::vector<const double*> values_;
    std::vector<int> lengths_;
    std::vector<const BlockReach*> blocks_;  // per data set, null where unknown
    std::vector<double> highs_, lows_;  // per data set, over the stretch
    std::vector<double> pieceHighs_, pieceLows_;  // of one data set
};

}  // namespace pv
