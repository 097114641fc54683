#include "chartlib/layers/AreaStackRows.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pv {

namespace {

// Values held per block, all bands together: a handful of bands place
// long blocks, a crowd of bands short ones, and memory stays small.
constexpr int kValuesPerBlock = 8192;
constexpr int kMostPerBlock = 1024;

}  // namespace

AreaStackRows::AreaStackRows(const LayerImpl& layer, const std::vector<double>& xData,
                             const LayerImpl::AxisMapping& xMap, const LayerImpl::AxisMapping& yMap, bool percentage,
                             bool reversed, int baseY, bool skipInside)
    : layer_(layer),
      xData_(xData),
      xMap_(xMap),
      yMap_(yMap),
      percentage_(percentage),
      reversed_(reversed),
      baseY_(baseY),
      itemCount_(layer.itemCount()),
      // Only a linear mapping keeps the order of values in the order of
      // their rows (every step of it rounds monotonically).
      skipInside_(skipInside && yMap.mapped && !yMap.map.mapping.isLog())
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
    inside_.resize(one);
    xValues_.resize(one);
    xPixels_.resize(one);
    sums_.resize(one);
    totals_.resize(one);
    zeros_.resize(one);
    rows_.resize(all);
    shown_.resize(all);
    runLow_.resize(bands_.size());
    runHigh_.resize(bands_.size());
}

void AreaStackRows::place(int from, int count)
{
    count = std::clamp(count, 0, block_);
    const auto m = static_cast<std::size_t>(count), n = bands_.size();
    // Plain pointers and flags held in locals: the loops store through
    // char and int pointers, which could otherwise be this object's own
    // members and be read again at every step.
    int* items = items_.data();
    char* gaps = gaps_.data();
    double* xValues = xValues_.data();
    double* sums = sums_.data();
    int* zeros = zeros_.data();
    const double* xData = xData_.empty() ? nullptr : xData_.data();
    const int xCount = static_cast<int>(xData_.size());
    // In walk order with x values for the whole block: read straight.
    const bool straight = !reversed_ && xData && from + count <= xCount;
    for (std::size_t k = 0; k < m; ++k) {
        const int walk = from + static_cast<int>(k);
        items[k] = reversed_ ? itemCount_ - 1 - walk : walk;
        sums[k] = kNoValue;
        zeros[k] = 0;
        gaps[k] = 1;
    }
    if (straight) {
        std::copy_n(xData + from, m, xValues);
    } else {
        for (std::size_t k = 0; k < m; ++k) {
            const int item = items[k];
            xValues[k] = !xData ? layer_.getXValue(item) : item < xCount ? xData[item] : kNoValue;
        }
    }
    xMap_.atMany(xValues, xPixels_.data(), count);

    // Every band holding the whole block in walk order: read straight.
    bool bandsStraight = !reversed_;
    for (const Band& band : bands_) bandsStraight = bandsStraight && from + count <= band.count;
    if (bandsStraight) {
        stackBands(m, [&](const Band& band, std::size_t k) { return band.values[from + static_cast<int>(k)]; });
    } else {
        stackBands(m, [&](const Band& band, std::size_t k) {
            return items[k] < band.count ? band.values[items[k]] : kNoValue;
        });
    }
    int* xs = xs_.data();
    const double* xPixels = xPixels_.data();
    for (std::size_t k = 0; k < m; ++k) {
        if (xValues[k] == kNoValue) gaps[k] = 1;
        xs[k] = pixelOf(xPixels[k]);
    }
    placed_ = m;
    const double* shownAll = shown_.data();
    const double* runLow = runLow_.data();
    const double* runHigh = runHigh_.data();
    for (std::size_t k = 0; k < m; ++k) {
        inside_[k] = 0;
        if (gaps[k]) {
            inRun_ = false;  // a gap ends the run
            continue;
        }
        if (!inRun_ || xs[k] != runX_) {
            inRun_ = true;
            runX_ = xs[k];
            runBounded_ = skipInside_;
            std::fill(runLow_.begin(), runLow_.end(), std::numeric_limits<double>::infinity());
            std::fill(runHigh_.begin(), runHigh_.end(), -std::numeric_limits<double>::infinity());
        } else if (runBounded_) {
            bool inside = true;
            for (std::size_t d = 0; d < n && inside; ++d) {
                const double v = shownAll[d * m + k];
                inside = v != kNoValue && v >= runLow[d] && v <= runHigh[d];
            }
            if (inside) {
                inside_[k] = 1;
                continue;
            }
        }
        if (!placeRows(k)) runBounded_ = false;
    }
}

template <class Read>
void AreaStackRows::stackBands(std::size_t m, const Read& read)
{
    const std::size_t n = bands_.size();
    const bool percentage = percentage_;
    char* gaps = gaps_.data();
    double* sums = sums_.data();
    double* totals = totals_.data();
    int* zeros = zeros_.data();
    if (percentage) {
        // The sum of the absolute values; where it is 0, minus the count of
        // the values (all zero), which then share 100 equally.
        std::fill_n(totals, m, 0.0);
        for (const Band band : bands_) {
            for (std::size_t k = 0; k < m; ++k) {
                const double v = read(band, k);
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
        // A copy: the stores through char pointers below could otherwise
        // be to the band's own pointer, read again at every step.
        const Band band = bands_[d];
        double* shown = &shown_[d * m];
        if (!percentage) {
            for (std::size_t k = 0; k < m; ++k) {
                const double v = read(band, k);
                if (v == kNoValue) {
                    shown[k] = sums[k];
                    continue;
                }
                gaps[k] = 0;
                shown[k] = sums[k] = sums[k] == kNoValue ? v : sums[k] + v;
            }
            continue;
        }
        for (std::size_t k = 0; k < m; ++k) {
            double v = read(band, k);
            if (v == kNoValue) {
                shown[k] = sums[k];
                if (sums[k] != kNoValue)
                    shown[k] = totals[k] < 0 ? 100.0 * zeros[k] / -totals[k] : sums[k] / totals[k] * 100;
                continue;
            }
            gaps[k] = 0;
            v = std::fabs(v);
            const double sum = sums[k] = sums[k] == kNoValue ? v : sums[k] + v;
            shown[k] = sum;
            if (sum != kNoValue) {
                if (v == 0) ++zeros[k];
                shown[k] = totals[k] < 0 ? 100.0 * zeros[k] / -totals[k] : sum / totals[k] * 100;
            }
        }
    }
}

bool AreaStackRows::placeRows(std::size_t k)
{
    const std::size_t m = placed_, n = bands_.size();
    bool bounds = true;
    for (std::size_t d = 0; d < n; ++d) {
        const double v = shown_[d * m + k];
        if (v == kNoValue) {
            rows_[d * m + k] = baseY_;
            continue;
        }
        const double position = yMap_.at(v);
        rows_[d * m + k] = pixelOf(position);
        // A missing sum stands at the base, out of the values' order; an
        // endless position may not keep it: neither bounds the run.
        if (!std::isfinite(position)) bounds = false;
        runLow_[d] = std::min(runLow_[d], v);
        runHigh_[d] = std::max(runHigh_[d], v);
    }
    return bounds;
}

}  // namespace pv
