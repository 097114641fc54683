// The bar layer's walk over its items for the slot that thins crowded pixel
// positions: positions and reaches are found a block of items at a time, in
// one tight pass per data set, since nothing more of an item is needed until
// the slot picks it to be drawn.

#include <algorithm>
#include <vector>

#include "chartlib/layers/BarLayerImpl.h"
#include "chartlib/layers/DenseSlotRuns.h"

namespace pv {

namespace {

constexpr int kBlock = 2048;

// Widens each item's reach by its value in one data set: a sum adds the
// value on the side of its sign, otherwise the reach goes out to the value;
// a no-value leaves the reach as it was. Data sets are folded in their
// order, so the sums are the ones the bars are built from.
void foldReach(const double* __restrict values, int count, bool sums, double* __restrict highs,
               double* __restrict lows)
{
    if (sums) {
        for (int k = 0; k < count; ++k) {
            const double v = values[k];
            const bool below = v < 0;
            highs[k] += below || v == kNoValue ? 0.0 : v;
            lows[k] += below ? v : 0.0;
        }
        return;
    }
    for (int k = 0; k < count; ++k) {
        const double v = values[k];
        highs[k] = highs[k] < v && v != kNoValue ? v : highs[k];
        lows[k] = v < lows[k] ? v : lows[k];
    }
}

}  // namespace

void BarLayerImpl::slotItems(DenseSlot& slot, bool reversed, const std::function<void(int, int)>& draw)
{
    const int n = itemCount_;
    const bool sums = dataCombineMethod_ == kStack || dataCombineMethod_ == kPercentage;
    // Without x data or an x range an item's x value is its index.
    const bool indexed = xData_.empty() && (xMin_ == kNoValue || xMax_ == kNoValue);
    const AxisMapping xMap = xMapping().forMany();
    std::vector<double> buffer(4 * kBlock);
    double *xs = buffer.data(), *pxs = xs + kBlock, *highs = pxs + kBlock, *lows = highs + kBlock;
    std::vector<int> positions(kBlock);
    for (int start = 0; start < n; start += kBlock) {
        const int m = std::min(kBlock, n - start);
        // The block's items in index order from r0; a reversed axis draws
        // them from the last.
        const int r0 = reversed ? n - start - m : start;
        bool everyX = true;
        for (int k = 0; k < m; ++k) {
            xs[k] = indexed ? r0 + k : getXValue(r0 + k);
            everyX = everyX && xs[k] != kNoValue;
        }
        std::fill_n(highs, m, 0.0);
        std::fill_n(lows, m, 0.0);
        for (int i = 0; i < dataSetCount(); ++i) {
            const std::vector<double>& values = dataSetAt(i)->values();
            const int end = std::min(m, static_cast<int>(values.size()) - r0);
            if (end > 0) foldReach(values.data() + r0, end, sums, highs, lows);
        }
        xMap.atMany(xs, pxs, m);
        if (reversed) {
            for (double* a : {xs, pxs, highs, lows}) std::reverse(a, a + m);
        }
        if (!everyX) {
            for (int k = 0; k < m; ++k)
                if (xs[k] != kNoValue) slot.add(start + k, pixelOf(pxs[k]), highs[k], lows[k], draw);
            continue;
        }
        for (int k = 0; k < m; ++k) positions[static_cast<size_t>(k)] = pixelOf(pxs[k]);
        addSlotRuns(slot, start, m, positions.data(), highs, lows, draw);
    }
}

}  // namespace pv
