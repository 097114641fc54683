#include "chartlib/layers/AreaStackRows.h"

#include <algorithm>
#include <cmath>

namespace pv {

namespace {

// Values held per block, all bands together: a handful of bands place
// long blocks, a crowd of bands short ones, and memory stays small.
constexpr int kValuesPerBlock = 8192;
constexpr int kMostPerBlock = 1024;

}  // namespace

AreaStackRows::AreaStackRows(const LayerImpl& layer, const std::vector<double>& xData,
                             const LayerImpl::AxisMapping& xMap, const LayerImpl::AxisMapping& yMap, bool percentage,
                             bool reversed, int baseY)
    : layer_(layer),
      xData_(xData),
      xMap_(xMap),
      yMap_(yMap),
      percentage_(percentage),
      reversed_(reversed),
      baseY_(baseY),
      itemCount_(layer.itemCount())
{
    for (int d = 0; d < layer.dataSetCount(); ++d) {
        const std::vector<double>& values = layer.dataSetAt(d)->values();
        bands_.push_back({values.data(), static_cast<int>(values.size())});
    }
    const int n = std::max(static_cast<int>(bands_.size()), 1);
    block_ = std::clamp(kValuesPerBlock / n, 1, kMostPerBlock);
    const auto one = static_cast<std::size_t>(block_), all = one * static_cast<std::size_t>(n);
    items_.resize(one);
    xs_.resize(one);
    gaps_.resize(one);
    xValues_.resize(one);
    xPixels_.resize(one);
    sums_.resize(one);
    totals_.resize(one);
    zeros_.resize(one);
    rows_.resize(all);
    shown_.resize(all);
    yPixels_.resize(all);
}

void AreaStackRows::place(int from, int count)
{
    count = std::clamp(count, 0, block_);
    const auto m = static_cast<std::size_t>(count), n = bands_.size();
    // Plain pointers and flags held in locals: the loops store through
    // char and int pointers, which could otherwise be this object's own
    // members and be read again at every step.
    const bool percentage = percentage_;
    int* items = items_.data();
    char* gaps = gaps_.data();
    double* xValues = xValues_.data();
    double* sums = sums_.data();
    double* totals = totals_.data();
    int* zeros = zeros_.data();
    const double* xData = xData_.empty() ? nullptr : xData_.data();
    const int xCount = static_cast<int>(xData_.size());
    for (std::size_t k = 0; k < m; ++k) {
        const int walk = from + static_cast<int>(k);
        const int item = items[k] = reversed_ ? itemCount_ - 1 - walk : walk;
        xValues[k] = !xData ? layer_.getXValue(item) : item < xCount ? xData[item] : kNoValue;
        sums[k] = kNoValue;
        zeros[k] = 0;
        gaps[k] = 1;
    }
    xMap_.atMany(xValues, xPixels_.data(), count);

    if (percentage) {
        // The sum of the absolute values; where it is 0, minus the count of
        // the values (all zero), which then share 100 equally.
        std::fill_n(totals, m, 0.0);
        for (const Band& band : bands_) {
            const double* values = band.values;
            const int size = band.count;
            for (std::size_t k = 0; k < m; ++k) {
                const double v = items[k] < size ? values[items[k]] : kNoValue;
                if (v == kNoValue) continue;
                totals[k] += std::fabs(v);
                ++zeros[k];
            }
        }
        for (std::size_t k = 0; k < m; ++k) {
            if (totals[k] == 0) totals[k] = -zeros[k];
            zeros[k] = 0;
        }
    }
    for (std::size_t d = 0; d < n; ++d) {
        const double* values = bands_[d].values;
        const int size = bands_[d].count;
        double* shown = &shown_[d * m];
        for (std::size_t k = 0; k < m; ++k) {
            double v = items[k] < size ? values[items[k]] : kNoValue;
            if (v == kNoValue) {
                shown[k] = sums[k];
                if (percentage && sums[k] != kNoValue)
                    shown[k] = totals[k] < 0 ? 100.0 * zeros[k] / -totals[k] : sums[k] / totals[k] * 100;
                continue;
            }
            gaps[k] = 0;
            if (percentage) v = std::fabs(v);
            const double sum = sums[k] = sums[k] == kNoValue ? v : sums[k] + v;
            shown[k] = sum;
            if (percentage && sum != kNoValue) {
                if (v == 0) ++zeros[k];
                shown[k] = totals[k] < 0 ? 100.0 * zeros[k] / -totals[k] : sum / totals[k] * 100;
            }
        }
        yMap_.atMany(shown, &yPixels_[d * m], count);
    }
    int* xs = xs_.data();
    const double* xPixels = xPixels_.data();
    const double* shownAll = shown_.data();
    const double* yPixels = yPixels_.data();
    for (std::size_t k = 0; k < m; ++k) {
        if (xValues[k] == kNoValue) gaps[k] = 1;
        xs[k] = pixelOf(xPixels[k]);
        int* rows = &rows_[k * n];
        for (std::size_t d = 0; d < n; ++d)
            rows[d] = shownAll[d * m + k] == kNoValue ? baseY_ : pixelOf(yPixels[d * m + k]);
    }
}

}  // namespace pv
