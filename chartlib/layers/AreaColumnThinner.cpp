#include "chartlib/layers/AreaColumnThinner.h"

#include <algorithm>

namespace pv {

namespace {

// The scans below take long runs of one column a vector at a time, the
// wider vectors where the processor has them.
#if defined(__x86_64__) && defined(__GNUC__)
#define PV_AREA_THIN_WIDE __attribute__((target_clones("avx2", "default")))
#else
#define PV_AREA_THIN_WIDE
#endif

// The first position of the lowest and of the highest value of v[from, e):
// each value with its offset (or, for the highest, the offset's complement)
// below it in one 64-bit key, so that one minimum and one maximum find both
// value and first position without a branch.
PV_AREA_THIN_WIDE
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

PV_AREA_THIN_WIDE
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
    : bands_(static_cast<std::size_t>(std::max(bands, 0))),
      few_(std::max(fewPoints, 0)),
      held_(static_cast<std::size_t>(few_)),
      low_(bands_),
      high_(bands_)
{
    kept_.reserve(2 + 2 * bands_);
    keptItems_.reserve(2 + 2 * bands_);
}

int AreaColumnThinner::columnEnd(const int* xs, const char* gaps, int from, int count)
{
    return sameColumnUntil(xs, gaps, from, count);
}

void AreaColumnThinner::take(const int* items, int x, const int* rows, std::size_t stride, int from, int e)
{
    const std::int64_t base = position_;
    if (count_ == 0) {
        x_ = x;
        first_ = {base + from, items[from]};
        for (std::size_t b = 0; b < bands_; ++b) low_[b] = high_[b] = {rows[b * stride + from], first_};
    }
    for (std::size_t b = 0; b < bands_; ++b) {
        const int* band = rows + b * stride;
        int lowAt = 0, highAt = 0;
        firstExtremes(band, from, e, lowAt, highAt);
        // Strictly beyond: of equal extremes the first stays.
        if (band[lowAt] < low_[b].y) low_[b] = {band[lowAt], {base + lowAt, items[lowAt]}};
        if (band[highAt] > high_[b].y) high_[b] = {band[highAt], {base + highAt, items[highAt]}};
    }
    for (int k = from; k < e && count_ + (k - from) < few_; ++k)
        held_[static_cast<std::size_t>(count_ + (k - from))] = items[k];
    last_ = {base + e - 1, items[e - 1]};
    count_ += e - from;
}

const std::vector<int>& AreaColumnThinner::keptItems()
{
    kept_.clear();
    kept_.push_back(first_);
    kept_.push_back(last_);
    for (std::size_t b = 0; b < bands_; ++b) {
        kept_.push_back(low_[b].at);
        kept_.push_back(high_[b].at);
    }
    std::sort(kept_.begin(), kept_.end(), [](const At& a, const At& b) { return a.order < b.order; });
    keptItems_.clear();
    for (std::size_t k = 0; k < kept_.size(); ++k)
        if (k == 0 || kept_[k].order != kept_[k - 1].order) keptItems_.push_back(kept_[k].item);
    return keptItems_;
}

}  // namespace pv
