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

constexpr int kScanBlock = 512;

// Widens each item's reach by its value in one data set: a sum adds the
// value on the side of its sign, otherwise the reach goes out to the value;
// a no-value leaves the reach as it was. Data sets are folded in their
// order, so the sums are the ones the bars are built from; the first starts
// both reaches at 0.
template <bool Sums, bool First>
void foldReach(const double* __restrict values, int count, double* __restrict highs, double* __restrict lows)
{
    for (int k = 0; k < count; ++k) {
        const double v = values[k];
        const double high = First ? 0.0 : highs[k], low = First ? 0.0 : lows[k];
        if constexpr (Sums) {
            const bool below = v < 0;
            highs[k] = high + (below || v == kNoValue ? 0.0 : v);
            lows[k] = low + (below ? v : 0.0);
        } else {
            highs[k] = high < v && v != kNoValue ? v : high;
            lows[k] = v < low ? v : low;
        }
    }
}

void foldReach(const double* values, int count, bool sums, bool first, double* highs, double* lows)
{
    if (sums)
        first ? foldReach<true, true>(values, count, highs, lows) : foldReach<true, false>(values, count, highs, lows);
    else
        first ? foldReach<false, true>(values, count, highs, lows) : foldReach<false, false>(values, count, highs, lows);
}

}  // namespace

void BarLayerImpl::slotItems(DenseSlot& slot, bool reversed, const std::function<void(int, int)>& draw)
{
    const int n = itemCount_;
    const bool sums = dataCombineMethod_ == kStack || dataCombineMethod_ == kPercentage;
    // Without x data or an x range an item's x value is its index.
    const bool indexed = xData_.empty() && (xMin_ == kNoValue || xMax_ == kNoValue);
    const AxisMapping xMap = xMapping().forMany();
    std::vector<double> buffer(4 * kScanBlock);
    double *xs = buffer.data(), *pxs = xs + kScanBlock, *highs = pxs + kScanBlock, *lows = highs + kScanBlock;
    for (int start = 0; start < n; start += kScanBlock) {
        const int m = std::min(kScanBlock, n - start);
        // The block's items in index order from r0; a reversed axis draws
        // them from the last.
        const int r0 = reversed ? n - start - m : start;
        bool everyX = true;
        if (indexed) {
            for (int k = 0; k < m; ++k) xs[k] = r0 + k;
        } else {
            for (int k = 0; k < m; ++k) {
                xs[k] = getXValue(r0 + k);
                everyX = everyX && xs[k] != kNoValue;
            }
        }
        // Each data set folds the block's items it stores, in data-set
        // order; the first starts the reaches when it stores them all, else
        // they start at 0. Items a data set does not store have no value.
        bool started = false;
        itemHolders().forEachIn(0, dataSetCount(), r0, r0 + m, [&](int i) {
            const DataSetImpl& ds = *dataSetAt(i);
            const long long first = ds.firstItem();
            const long long from = std::max<long long>(first, r0);
            const long long to = std::min(first + static_cast<long long>(ds.values().size()), 0LL + r0 + m);
            if (from >= to) return;
            const bool whole = from == r0 && to == r0 + m;
            if (!started && !whole) {
                std::fill_n(highs, m, 0.0);
                std::fill_n(lows, m, 0.0);
            }
            foldReach(ds.values().data() + (from - first), static_cast<int>(to - from), sums, !started && whole,
                      highs + (from - r0), lows + (from - r0));
            started = true;
        });
        if (!started) {
            std::fill_n(highs, m, 0.0);
            std::fill_n(lows, m, 0.0);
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
        addSlotRuns(slot, start, m, pxs, highs, lows, draw);
    }
}

}  // namespace pv
