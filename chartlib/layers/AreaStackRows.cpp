#include "chartlib/layers/AreaStackRows.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "chartlib/engine/VectorClones.h"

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
constexpr std::size_t kStackLanes = 4;
typedef double Values __attribute__((vector_size(kStackLanes * sizeof(double))));
typedef long long ValueBits __attribute__((vector_size(kStackLanes * sizeof(double))));
typedef int Pixels __attribute__((vector_size(kStackLanes * sizeof(int))));

// Vectors pass between functions by reference only: by value their
// passing would differ between the builds for each instruction set.
template <class T>
struct Lanes {
    using Type = T;
};

// Runs step(k, Lanes<T>) over [0, m): with T a vector of kStackLanes positions,
// then a double position by position.
template <class Step>
inline void eachPosition(std::size_t m, const Step& step)
{
    std::size_t k = 0;
    for (; k + kStackLanes <= m; k += kStackLanes) step(k, Lanes<Values>{});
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

// pixelOf() of a position, or fallback where key is missing.
inline void pixelAt(const double& position, const double& key, int fallback, int* out)
{
    *out = key == kNoValue ? fallback : pixelOf(position);
}
inline void pixelAt(const Values& position, const Values& key, int fallback, int* out)
{
    Values pixel;
    pixelOfLanes(position, pixel);
    const Pixels chosen = __builtin_convertvector(key == kNoValue ? Values{} + fallback : pixel, Pixels);
    std::memcpy(out, &chosen, sizeof chosen);
}

// pixelOf() of each position, or fallback where key is missing.
PV_VECTOR_CLONES
void pixelsOf(const double* key, const double* position, int fallback, int* out, std::size_t m)
{
    eachPosition(m, [&](std::size_t k, auto lanes) {
        using T = typename decltype(lanes)::Type;
        T p, keys;
        load(p, position, k);
        load(keys, key, k);
        pixelAt(p, keys, fallback, out + k);
    });
}

// A linear axis mapping's steps, as ExactCoorMap::placeMany() takes them
// in the same order (so to the bit), for a loop that goes on from the
// position to the pixel without storing it.
struct LinearPlace {
    double origin = 0, factor = 0, span = 0, length = 0, margin = 0, offset = 0, sign = 0;
    bool reversed = false, indented = false;

    // False where the mapping is not linear or goes through the layer.
    bool take(const LayerImpl::AxisMapping& map)
    {
        if (!map.mapped || !map.map.mapping.linearTerms(origin, factor)) return false;
        span = map.map.span;
        length = map.map.length;
        margin = map.map.margin;
        offset = map.offset;
        sign = map.sign;
        reversed = map.map.reversed;
        indented = map.map.indented;
        return true;
    }

    template <class T>
    [[gnu::always_inline]] inline void position(const T& v, T& out) const
    {
        T f = (v - origin) * factor;
        if (reversed) f = 1.0 - f;
        if (indented) f = (span * f + 0.5) / (span + 1);
        out = offset + sign * (f * length + margin);
    }

    // pixelOf() of the position of each value, or fallback where it is missing.
    template <class T>
    [[gnu::always_inline]] inline void pixels(const T& v, int fallback, int* out) const
    {
        T p;
        position(v, p);
        pixelAt(p, v, fallback, out);
    }
};

// Each band's value on the sums so far: a missing value shows the sum
// below it. present counts the bands with a value.
template <class T>
[[gnu::always_inline]] inline void stackPlain(const T& v, T& sum, T& present)
{
    const auto missing = v == kNoValue;
    const T added = sum + v;
    const T first = sum == kNoValue ? v : added;
    sum = missing ? sum : first;
    present = present + (missing ? T{} : T{} + 1.0);
}

// The sum of the bands' absolute values into total, and the count of
// values into present.
template <class T>
[[gnu::always_inline]] inline void addTotal(const T& v, T& total, T& present)
{
    T a;
    absOf(v, a);
    const auto missing = v == kNoValue;
    total = total + (missing ? T{} : a);
    present = present + (missing ? T{} : T{} + 1.0);
}

// Each band's absolute value on the sums so far, shown as its share of the
// total; where the total is 0 the values (all zero) share 100 equally, so
// the total turns into minus their count and the share is that of the
// zero values so far.
template <class T>
[[gnu::always_inline]] inline void stackShare(const T& v, const T& total, T& sum, T& zeros, T& shown)
{
    T a;
    absOf(v, a);
    const auto missing = v == kNoValue;
    const T added = sum + a;
    const T first = sum == kNoValue ? a : added;
    sum = missing ? sum : first;
    const T one = a == 0 ? T{} + 1.0 : T{};
    zeros = zeros + (missing ? T{} : one);
    // One division for either share, each with its own steps in their
    // order: 100 * zeros / -total, or sum / total * 100.
    const auto ofZeros = total < 0;
    const T quotient = (ofZeros ? 100.0 * zeros : sum) / (ofZeros ? -total : total);
    const T share = ofZeros ? quotient : quotient * 100;
    shown = sum == kNoValue ? T{} + kNoValue : share;
}

// No x value, or none in any band: a gap.
inline void markGap(const double& x, const double& present, char* out) { *out = x == kNoValue || present == 0; }
inline void markGap(const Values& x, const Values& present, char* out)
{
    const ValueBits gap = (x == kNoValue) | (present == 0);
    for (std::size_t l = 0; l < kStackLanes; ++l) out[l] = gap[l] != 0;
}

// The rows of the top band of a percentage stack: none where no band has
// a value, past where the total is infinite, else all.
inline void topRowsAt(const double& present, const double& total, int none, int past, int all, int* out)
{
    *out = present == 0 ? none : total == HUGE_VAL ? past : all;
}
inline void topRowsAt(const Values& present, const Values& total, int none, int past, int all, int* out)
{
    const Values chosen = present == 0 ? Values{} + none : total == HUGE_VAL ? Values{} + past : Values{} + all;
    const Pixels rows = __builtin_convertvector(chosen, Pixels);
    std::memcpy(out, &rows, sizeof rows);
}

// A block of positions: its x values and each band's values, in walk order.
struct Block {
    const double* x;
    const double* const* values;
    std::size_t bands, m;
};

// Stacks a block, every band of a position in one go, so that a long
// series is read from memory in one pass over all its arrays, and marks
// its gaps. Placed: on a linear y axis, the rows are found on the way;
// else the values shown go to shown for the axis to map.
template <bool Percentage, bool Placed>
[[gnu::always_inline]] inline void stackBlock(const Block& b, const LinearPlace& yPlace, int baseY, int* rows,
                                              char* gaps, double* shown)
{
    // Copies the loop keeps in registers: it stores gap flags as bytes,
    // which might otherwise overwrite the originals.
    const std::size_t m = b.m, bands = b.bands;
    const LinearPlace yp = yPlace;
    // The top band of a percentage stack sums what the total sums, in the
    // same order, so shows 100 (not a number where the total ran past the
    // double range): its rows are known before the loop.
    constexpr bool kTopShowsAll = Percentage && Placed;
    const std::size_t shared = kTopShowsAll && bands > 0 ? bands - 1 : bands;
    int all = 0, past = 0;
    if constexpr (kTopShowsAll) {
        yp.pixels(100.0, baseY, &all);
        yp.pixels(std::numeric_limits<double>::quiet_NaN(), baseY, &past);
    }
    eachPosition(m, [&](std::size_t k, auto lanes) {
        using T = typename decltype(lanes)::Type;
        T x, v, present = T{}, total = T{}, sum = T{} + kNoValue, zeros = T{};
        load(x, b.x, k);
        if constexpr (Percentage) {
            for (std::size_t d = 0; d < bands; ++d) {
                load(v, b.values[d], k);
                addTotal(v, total, present);
            }
            total = total == 0 ? -present : total;
        }
        for (std::size_t d = 0; d < shared; ++d) {
            load(v, b.values[d], k);
            T band;
            if constexpr (Percentage) {
                stackShare(v, total, sum, zeros, band);
            } else {
                stackPlain(v, sum, present);
                band = sum;
            }
            if constexpr (Placed)
                yp.pixels(band, baseY, rows + d * m + k);
            else
                store(shown + d * m, k, band);
        }
        if constexpr (kTopShowsAll)
            if (shared < bands) topRowsAt(present, total, baseY, past, all, rows + shared * m + k);
        markGap(x, present, gaps + k);
    });
}

PV_VECTOR_CLONES
void placeBlock(const Block& b, bool percentage, const LinearPlace& yPlace, int baseY, int* rows, char* gaps)
{
    percentage ? stackBlock<true, true>(b, yPlace, baseY, rows, gaps, nullptr)
               : stackBlock<false, true>(b, yPlace, baseY, rows, gaps, nullptr);
}

PV_VECTOR_CLONES
void stackBlock(const Block& b, bool percentage, char* gaps, double* shown)
{
    percentage ? stackBlock<true, false>(b, LinearPlace{}, 0, nullptr, gaps, shown)
               : stackBlock<false, false>(b, LinearPlace{}, 0, nullptr, gaps, shown);
}

// The pixel columns of a block's x values on a linear axis, kFarOffPixel
// (far off like pixelOf()'s) where one is missing. Where the values rise or
// fall through the block, none missing, each lies between the first and
// the last, and so does each step of its mapping (every step rounds
// monotonically, and finite ends keep the steps between finite): ends on
// one column put the whole block there, as a series far denser than the
// pixels mostly is.
PV_VECTOR_CLONES
void columnsOf(const double* x, const LinearPlace& place, int* xs, std::size_t m)
{
    if (m == 0) return;
    ValueBits notRising{}, notFalling{}, missing{};
    bool rising = true, falling = true, there = x[m - 1] != kNoValue;
    std::size_t k = 0;
    for (; k + kStackLanes < m; k += kStackLanes) {
        Values at, next;
        load(at, x, k);
        load(next, x, k + 1);
        notRising |= ~(at <= next);
        notFalling |= ~(at >= next);
        missing |= at == kNoValue;
    }
    for (; k + 1 < m; ++k) {
        rising = rising && x[k] <= x[k + 1];
        falling = falling && x[k] >= x[k + 1];
        there = there && x[k] != kNoValue;
    }
    for (std::size_t l = 0; l < kStackLanes; ++l) {
        rising = rising && notRising[l] == 0;
        falling = falling && notFalling[l] == 0;
        there = there && missing[l] == 0;
    }
    if ((rising || falling) && there) {
        double first, last;
        place.position(x[0], first);
        place.position(x[m - 1], last);
        if (std::isfinite(first) && std::isfinite(last) && pixelOf(first) == pixelOf(last)) {
            std::fill_n(xs, m, pixelOf(first));
            return;
        }
    }
    const LinearPlace p = place;
    eachPosition(m, [&](std::size_t at, auto lanes) {
        using T = typename decltype(lanes)::Type;
        T v;
        load(v, x, at);
        p.pixels(v, kFarOffPixel, xs + at);
    });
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
    const Block block{xValues, values, n, m};
    LinearPlace xPlace, yPlace;
    if (xPlace.take(xMap_) && yPlace.take(yMap_)) {
        placeBlock(block, percentage_, yPlace, baseY_, rows_.data(), gaps);
        columnsOf(xValues, xPlace, xs_.data(), m);
    } else {
        stackBlock(block, percentage_, gaps, shown_.data());
        xMap_.atMany(xValues, xPixels_.data(), count);
        // A missing x value keeps its missing position, far off like pixelOf()'s.
        pixelsOf(xValues, xPixels_.data(), kFarOffPixel, xs_.data(), m);
        for (std::size_t d = 0; d < n; ++d) {
            yMap_.atMany(&shown_[d * m], xPixels_.data(), count);
            pixelsOf(&shown_[d * m], xPixels_.data(), baseY_, &rows_[d * m], m);
        }
    }
    placed_ = m;
}

}  // namespace pv
