#pragma once
// AreaStackRows: places the items of a stacked or percentage area, a block
// at a time in drawing order: for each item its pixel column and the row
// where each band (data set) ends, stacked bottom to top, so that a series
// far denser than the pixels is placed at a small cost per item and never
// held whole.
//
// Items on one pixel column after the first, unbroken by a gap, make a run.
// When asked to, it leaves out the rows of an item whose every band lies
// within the values the run has already shown in that band: on a linear y
// axis its rows lie within the rows already found, so it can set no
// extreme of the run (see CrowdedColumns) and its rows are never needed.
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
    // xData: the layer's x values (read directly, as getXValue() would;
    // empty when it has none). Percentage: the bands show their absolute
    // values' shares of 100. An item whose band sum is missing stands at
    // baseY. skipInside: leave out the rows of an item inside its run.
    AreaStackRows(const LayerImpl& layer, const std::vector<double>& xData, const LayerImpl::AxisMapping& xMap,
                  const LayerImpl::AxisMapping& yMap, bool percentage, bool reversed, int baseY, bool skipInside);

    int blockSize() const { return block_; }
    void place(int from, int count);

    int item(int k) const { return items_[static_cast<std::size_t>(k)]; }
    // No x value, or no value in any band: a gap in the area.
    bool isGap(int k) const { return gaps_[static_cast<std::size_t>(k)] != 0; }
    int x(int k) const { return xs_[static_cast<std::size_t>(k)]; }
    // The band ends at the k-th position of the block, band b's at
    // rows(k)[b * rowStride()]; null for an item inside its run.
    const int* rows(int k) const
    {
        return inside_[static_cast<std::size_t>(k)] ? nullptr : &rows_[static_cast<std::size_t>(k)];
    }
    std::size_t rowStride() const { return placed_; }

private:
    struct Band {
        const double* values;
        int count;
    };
    // The band values of the block, stacked (or their shares), into
    // shown_; read(band, k) is the band's value at the k-th position.
    template <class Read>
    void stackBands(std::size_t m, const Read& read);
    // The rows of the k-th position, and the run's value bounds widened to
    // its values; false when one of them lies at no finite position.
    bool placeRows(std::size_t k);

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
    std::vector<char> gaps_, inside_;
    // Per position: x value and pixel; the running sum, the count of zero
    // values so far and the band total; per band and position: the value
    // shown.
    std::vector<double> xValues_, xPixels_, sums_, totals_, shown_;
    std::vector<int> zeros_;
    // The current run: whether inside items are left out, its column, and
    // per band the lowest and highest value shown (all finite positions).
    bool skipInside_;
    bool inRun_ = false;
    bool runBounded_ = false;
    int runX_ = 0;
    std::vector<double> runLow_, runHigh_;
};

}  // namespace pv
