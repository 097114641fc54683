#include "chartlib/layers/AreaColumnThinner.h"

#include <algorithm>
#include <cstdint>

#include "chartlib/engine/VectorClones.h"

namespace pv {

namespace {

// The first position of the lowest and of the highest value of v[from, e):
// each value with its offset (or, for the highest, the offset's complement)
// below it in one 64-bit key, so that one minimum and one maximum find both
// value and first position without a branch.
PV_VECTOR_CLONES
void firstExtremes(const int* v, int from, int e, int& lowAt, int& highAt)
{
    constexpr std::int64_t kOffsets = std::int64_t(1) << 32, kLast = kOffsets - 1;
    std::int64_t low = INT64_MAX, high = INT64_MIN;
    for (int k = from; k < e; ++k) {
        const std::int64_t value = static_cast<std::int64_t>(v[k]) * kOffsets, offset = k - from;
        low = std::min(low, value + offset);
        high = std::max(high, value + (kLast - offset));
    }
    lowAt = from + static_cast<int>(low & kLast);
    highAt = from + static_cast<int>(kLast - (high & kLast));
}

PV_VECTOR_CLONES
int sameColumnUntil(const int* xs, const char* gaps, int from, int count)
{
    constexpr int kGroup = 16;
    const int x = xs[from];
    int k = from + 1;
    // A group at a time while the whole group stays.
    for (; k + kGroup <= count; k += kGroup) {
        int off = 0;
        for (int l = 0; l < kGroup; ++l) off |= (xs[k + l] != x) | (gaps[k + l] != 0);
        if (off) break;
    }
    while (k < count && xs[k] == x && !gaps[k]) ++k;
    return k;
}

}  // namespace

AreaColumnThinner::AreaColumnThinner(int bands, int fewPoints)
    : bands_(static_cast<std::size_t>(std::max(bands, 0))), few_(std::max(fewPoints, 0)), crowd_(bands, fewPoints)
{
    candidates_.reserve(static_cast<std::size_t>(few_) + 2 + 2 * bands_);
}

int AreaColumnThinner::columnEnd(const int* xs, const char* gaps, int from, int count)
{
    return sameColumnUntil(xs, gaps, from, count);
}

const std::vector<int>& AreaColumnThinner::candidates(const int* rows, std::size_t stride, int from, int e)
{
    candidates_.clear();
    // The run's first few positions, all: the crowd counts the run's
    // length by what it is handed, and a run with more always hands on
    // its last besides.
    int k = from;
    for (; k < e && runLength_ < few_; ++k, ++runLength_) candidates_.push_back(k);
    if (k == e) return candidates_;
    // Of the rest, a position earlier in the run holds any extreme it
    // ties, so only the first extremes of the rest and its last can stay.
    const std::size_t before = candidates_.size();
    for (std::size_t b = 0; b < bands_; ++b) {
        int lowAt = 0, highAt = 0;
        firstExtremes(rows + b * stride, k, e, lowAt, highAt);
        candidates_.push_back(lowAt);
        candidates_.push_back(highAt);
    }
    candidates_.push_back(e - 1);
    std::sort(candidates_.begin() + static_cast<std::ptrdiff_t>(before), candidates_.end());
    candidates_.erase(std::unique(candidates_.begin() + static_cast<std::ptrdiff_t>(before), candidates_.end()),
                      candidates_.end());
    runLength_ += e - k;
    return candidates_;
}

}  // namespace pv
