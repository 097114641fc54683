#pragma once
// AreaStackRows: places the items of a stacked or percentage area, a block
// at a time in drawing order: for each item its pixel column and the row
// where each band (data set) ends, stacked bottom to top. A block maps its
// values along each axis in one plain loop, so that a series far denser
// than the pixels is placed at a small cost per item and never held whole.
//
//   1. construct with the layer's bands and mappings;
//   2. place() a block of walk positions (position k is item k, or on a
//      reversed x axis item count - 1 - k), at most blockSize() of them;
//   3. read item(), isGap(), x() and rows() of each position in the block.

#include <vector>

#include "chartlib/layers/LayerImpl.h"

namespace pv {

class AreaStackRows {
public:
    // xData: the layer's x values when it has them (read directly, as
    // getXValue() would), else null. Percentage: the bands show their
    // absolute values' shares of 100. An item whose band sum is missing
    // stands at baseY.
    AreaStackRows(const LayerImpl& layer, const std::vector<double>& xData, const LayerImpl::AxisMapping& xMap,
                  const LayerImpl::AxisMapping& yMap, bool percentage, bool reversed, int baseY);

    int blockSize() const { return block_; }
    void place(int from, int count);

    int item(int k) const { return items_[static_cast<std::size_t>(k)]; }
    // No x value, or no value in any band: a gap in the area.
    bool isGap(int k) const { return gaps_[static_cast<std::size_t>(k)] != 0; }
    int x(int k) const { return xs_[static_cast<std::size_t>(k)]; }
    // The band ends at the k-th position of the block, band 0 first.
    const int* rows(int k) const { return &rows_[static_cast<std::size_t>(k) * bands_.size()]; }

private:
    struct Band {
        const double* values;
        int count;
    };

    const LayerImpl& layer_;
    const std::vector<double>& xData_;
    const LayerImpl::AxisMapping& xMap_;
    const LayerImpl::AxisMapping& yMap_;
    bool percentage_, reversed_;
    int baseY_;
    int itemCount_;
    int block_;
    std::vector<Band> bands_;
    std::vector<int> items_, xs_, rows_;
    std::vector<char> gaps_;
    // Per position: x value and pixel; the running sum, the count of zero
    // values so far and the band total; per band and position: the value
    // shown and its pixel.
    std::vector<double> xValues_, xPixels_, sums_, totals_, shown_, yPixels_;
    std::vector<int> zeros_;
};

}  // namespace pv
