#pragma once
// AreaStackRows: places the items of an area, a block at a time in drawing
// order: for each item its pixel column and the row where each band (data
// set) ends, stacked bottom to top, so that a series far denser than the
// pixels is placed at a small cost per item and never held whole. A data
// set painted on its own is a stack of one band.
//
//   1. construct with the layer's bands and mappings;
//   2. place() a block of walk positions (position k is item k, or on a
//      reversed x axis item count - 1 - k), at most blockSize() of them;
//   3. read the block through items(), xs(), gaps() and rows(), or one
//      position's x() and rows(k).

#include <vector>

#include "chartlib/layers/LayerImpl.h"

namespace pv {

class AreaStackRows {
public:
    // xData: the layer's x values (read directly, as getXValue() would;
    // empty when it has none). Percentage: the bands show their absolute
    // values' shares of 100. An item whose band sum is missing stands at
    // baseY. The bands are the data sets from firstBand on, bandCount of
    // them (all when negative).
    AreaStackRows(const LayerImpl& layer, const std::vector<double>& xData, const LayerImpl::AxisMapping& xMap,
                  const LayerImpl::AxisMapping& yMap, bool percentage, bool reversed, int baseY, int firstBand = 0,
                  int bandCount = -1);

    int blockSize() const { return block_; }
    void place(int from, int count);

    int x(int k) const { return xs_[static_cast<std::size_t>(k)]; }
    // The band ends at the k-th position of the block, band b's at
    // rows(k)[b * rowStride()].
    const int* rows(int k) const { return &rows_[static_cast<std::size_t>(k)]; }
    std::size_t rowStride() const { return placed_; }

    // The block's items, columns and gap flags (no x value, or no value in
    // any band: a gap in the area), position by position, and
    // its rows, band by band (rowStride() apart).
    const int* items() const { return items_.data(); }
    const int* xs() const { return xs_.data(); }
    const char* gaps() const { return gaps_.data(); }
    const int* rows() const { return rows_.data(); }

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
    std::size_t placed_ = 0;  // positions in the block placed last
    std::vector<Band> bands_;
    std::vector<int> items_, xs_, rows_;
    std::vector<char> gaps_;
    // Per position: x value and position; per band and position: the value
    // shown (where an axis maps it apart), and the values gathered.
    std::vector<double> xValues_, xPixels_, shown_, gathered_;
    std::vector<const double*> blockValues_;  // per band: its values of the block
};

}  // namespace pv
