#include "chartlib/layers/AreaStackRows.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pv {

namespace {

// Values held per block, all bands together: a handful of bands place
// long blocks, a crowd of bands short ones, and memory stays small.
constexpr int kValuesPerBlock = 8192;
constexpr int kMostPerBlock = 1024;

// Each step below runs four positions at a time in vectors, the wider ones
// where the processor has them: a dense series goes through these loops
// millions of times. The steps are written once for a value and for a
// vector of four (the choices read alike for both), and the values of a
// vector are found before one is chosen, so a vector takes no branch.
#if defined(__x86_64__) && defined(__GNUC__)
#define PV_AREA_ROWS_WIDE __attribute__((target_clones("avx2", "default")))
#else
#define PV_AREA_ROWS_WIDE
#endif

constexpr std::size_t kLanes = 4;
typedef double Values __attribute__((vector_size(kLanes * sizeof(double))));
typedef long long ValueBits __attribute__((vector_size(kLanes * sizeof(double))));
typedef int Pixels __attribute__((vector_size(kLanes * sizeof(int))));

// Vectors pass between functions by reference only: by value their
// passing would differ between the builds for each instruction set.
template <class T>
struct Lanes {
    using Type = T;
};

// Runs step(k, Lanes<T>) over [0, m): with T a vector of kLanes positions,
// then a double position by position.
template <class Step>
inline void eachPosition(std::size_t m, const Step& step)
{
    std::size_t k = 0;
    for (; k + kLanes <= m; k += kLanes) step(k, Lanes<Values>{});
    for (; k < m; ++k) step(k, Lanes<double>{});
}

template <class T>
void load(T& v, const double* from, std::size_t k)
{
    std::memcpy(&v, from + k, sizeof v);
}

template <class T>
void store(double* to, std::size_t k, const T& v)
{
    std::memcpy(to + k, &v, sizeof v);
}

// fabs(), of a vector by its bits: the sign cleared.
inline void absOf(const double& v, double& out) { out = std::fabs(v); }
inline void absOf(const Values& v, Values& out)
{
    out = (Values)((ValueBits)v & (ValueBits{} + 0x7FFFFFFFFFFFFFFFLL));
}

// pixelOf() of each position, or fallback where key is missing.
PV_AREA_ROWS_WIDE
void pixelsOf(const double* key, const double* position, int fallback, int* out, std::size_t m)
{
    constexpr double kFarOff = 1 << 28;
    std::size_t k = 0;
    for (; k + kLanes <= m; k += kLanes) {
        Values p, keys;
        load(p, position, k);
        load(keys, key, k);
        // As pixelOf(): clamped, not a number far off, and rounded half up
        // by truncation stepped down below 0; all in doubles (whole numbers
        // there), so that every choice takes lanes of one width.
        const Values far = Values{} + kFarOff;
        Values c = p < -far ? -far : p;
        c = c > far ? far : c;
        c = p != p ? far : c;
        const Values up = c + 0.5;
        const Values whole = __builtin_convertvector(__builtin_convertvector(up, Pixels), Values);
        const Values pixel = whole > up ? whole - 1.0 : whole;
        const Pixels chosen = __builtin_convertvector(keys == kNoValue ? Values{} + fallback : pixel, Pixels);
        std::memcpy(out + k, &chosen, sizeof chosen);
    }
    for (; k < m; ++k) out[k] = key[k] == kNoValue ? fallback : pixelOf(position[k]);
}

// One band on the sums so far: a missing value shows the sum below it.
// present counts the bands with a value.
PV_AREA_ROWS_WIDE
void stackPlain(const double* values, double* sums, double* shown, double* present, std::size_t m)
{
    eachPosition(m, [&](std::size_t k, auto lanes) {
        using T = typename decltype(lanes)::Type;
        T v, below, count;
        load(v, values, k);
        load(below, sums, k);
        load(count, present, k);
        const auto missing = v == kNoValue;
        const T added = below + v;
        const T sum = below == kNoValue ? v : added;
        const T kept = missing ? below : sum;
        store(sums, k, kept);
        store(shown, k, kept);
        store(present, k, T(count + (missing ? T{} : T{} + 1.0)));
    });
}

// The sum of one band's absolute values into totals, and the count of
// values into present.
PV_AREA_ROWS_WIDE
void addTotals(const double* values, double* totals, double* present, std::size_t m)
{
    eachPosition(m, [&](std::size_t k, auto lanes) {
        using T = typename decltype(lanes)::Type;
        T v, total, count, a;
        load(v, values, k);
        load(total, totals, k);
        load(count, present, k);
        absOf(v, a);
        const auto missing = v == kNoValue;
        store(totals, k, T(total + (missing ? T{} : a)));
        store(present, k, T(count + (missing ? T{} : T{} + 1.0)));
    });
}

// Where the total is 0, minus the count of the values (all zero), which
// then share 100 equally.
PV_AREA_ROWS_WIDE
void settleTotals(double* totals, const double* present, std::size_t m)
{
    eachPosition(m, [&](std::size_t k, auto lanes) {
        using T = typename decltype(lanes)::Type;
        T total, count;
        load(total, totals, k);
        load(count, present, k);
        store(totals, k, T(total == 0 ? -count : total));
    });
}

// One band's absolute value on the sums so far, shown as its share of the
// total (of the zero values so far where the total is negative).
PV_AREA_ROWS_WIDE
void stackShares(const double* values, double* sums, double* zeros, const double* totals, double* shown,
                 std::size_t m)
{
    eachPosition(m, [&](std::size_t k, auto lanes) {
        using T = typename decltype(lanes)::Type;
        T v, below, total, zerosSoFar, a;
        load(v, values, k);
        load(below, sums, k);
        load(total, totals, k);
        load(zerosSoFar, zeros, k);
        absOf(v, a);
        const auto missing = v == kNoValue;
        const T added = below + a;
        const T first = below == kNoValue ? a : added;
        const T sum = missing ? below : first;
        const T one = a == 0 ? T{} + 1.0 : T{};
        const T zero = zerosSoFar + (missing ? T{} : one);
        // One division for either share, each with its own steps in their
        // order: 100 * zeros / -total, or sum / total * 100.
        const auto ofZeros = total < 0;
        const T quotient = (ofZeros ? 100.0 * zero : sum) / (ofZeros ? -total : total);
        const T share = ofZeros ? quotient : quotient * 100;
        store(shown, k, T(sum == kNoValue ? T{} + kNoValue : share));
        store(sums, k, sum);
        store(zeros, k, zero);
    });
}

// No x value, or none in any band (found equal to none): a gap.
PV_AREA_ROWS_WIDE
void markGaps(const double* xValues, const double* found, double none, char* gaps, std::size_t m)
{
    for (std::size_t k = 0; k < m; ++k) gaps[k] = xValues[k] == kNoValue || found[k] == none;
}

}  // namespace

AreaStackRows::AreaStackRows(const LayerImpl& layer, const std::vector<double>& xData,
                             const LayerImpl::AxisMapping& xMap, const LayerImpl::AxisMapping& yMap, bool percentage,
                             bool reversed, int baseY, int firstBand, int bandCount)
    : layer_(layer),
      xData_(xData),
      xMap_(xMap),
      yMap_(yMap),
      percentage_(percentage),
      reversed_(reversed),
      baseY_(baseY),
      itemCount_(layer.itemCount())
{
    const int end = bandCount < 0 ? layer.dataSetCount() : std::min(layer.dataSetCount(), firstBand + bandCount);
    for (int d = std::max(firstBand, 0); d < end; ++d) {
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
    present_.resize(one);
    rows_.resize(all);
    shown_.resize(all);
    gathered_.resize(all);
    blockValues_.resize(bands_.size());
}

void AreaStackRows::place(int from, int count)
{
    count = std::clamp(count, 0, block_);
    const auto m = static_cast<std::size_t>(count), n = bands_.size();
    int* items = items_.data();
    char* gaps = gaps_.data();
    const double* xData = xData_.empty() ? nullptr : xData_.data();
    const int xCount = static_cast<int>(xData_.size());
    for (std::size_t k = 0; k < m; ++k) {
        const int walk = from + static_cast<int>(k);
        items[k] = reversed_ ? itemCount_ - 1 - walk : walk;
    }
    // In walk order with x values for the whole block: read in place.
    const double* xValues = xValues_.data();
    if (!reversed_ && xData && from + count <= xCount) {
        xValues = xData + from;
    } else {
        for (std::size_t k = 0; k < m; ++k) {
            const int item = items[k];
            xValues_[k] = !xData ? layer_.getXValue(item) : item < xCount ? xData[item] : kNoValue;
        }
    }
    xMap_.atMany(xValues, xPixels_.data(), count);
    // A missing x value keeps its missing position, far off like pixelOf()'s.
    pixelsOf(xValues, xPixels_.data(), 1 << 28, xs_.data(), m);

    // Each band's values of the block in walk order: in place where the
    // band holds them all, else gathered.
    const double** values = blockValues_.data();
    for (std::size_t d = 0; d < n; ++d) {
        const Band band = bands_[d];
        if (!reversed_ && from + count <= band.count) {
            values[d] = band.values + from;
            continue;
        }
        double* into = &gathered_[d * m];
        for (std::size_t k = 0; k < m; ++k) into[k] = items[k] < band.count ? band.values[items[k]] : kNoValue;
        values[d] = into;
    }
    const double* shown = shown_.data();
    if (n == 1 && !percentage_) {
        // A band alone shows its own values.
        shown = values[0];
        markGaps(xValues, shown, kNoValue, gaps, m);
    } else {
        double* sums = sums_.data();
        double* present = present_.data();
        std::fill_n(sums, m, kNoValue);
        std::fill_n(present, m, 0.0);
        if (percentage_) {
            double* totals = totals_.data();
            double* zeros = zeros_.data();
            std::fill_n(totals, m, 0.0);
            std::fill_n(zeros, m, 0.0);
            for (std::size_t d = 0; d < n; ++d) addTotals(values[d], totals, present, m);
            settleTotals(totals, present, m);
            for (std::size_t d = 0; d < n; ++d) stackShares(values[d], sums, zeros, totals, &shown_[d * m], m);
        } else {
            for (std::size_t d = 0; d < n; ++d) stackPlain(values[d], sums, &shown_[d * m], present, m);
        }
        markGaps(xValues, present, 0, gaps, m);
    }
    for (std::size_t d = 0; d < n; ++d) {
        yMap_.atMany(shown + d * m, xPixels_.data(), count);
        pixelsOf(shown + d * m, xPixels_.data(), baseY_, &rows_[d * m], m);
    }
    placed_ = m;
}

}  // namespace pv
