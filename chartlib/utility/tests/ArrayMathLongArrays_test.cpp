// The array maths on arrays long enough for its vector loops, under every
// instruction set the processor can run: each result against a closed form
// of its own, and the sets against each other bit for bit. Missing items sit
// at and around the sixteen-lane boundaries, and lengths leave partial rows.
#include "chartlib/engine/EngineMath.h"
#include "chartlib/utility/ArrayMath.h"
#include "chartlib/utility/ItemLoops.h"
#include "chartlib/utility/tests/RunArrayMath.h"
#include "chartlib/engine/tests/NumericConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace pv {

namespace {

using pv::testing::kNaN;
using pv::testing::kInf;
using pv::testing::NV;

constexpr loops::InstructionSet kSets[] = {loops::InstructionSet::Base, loops::InstructionSet::Avx2,
                                           loops::InstructionSet::Avx512};

// The sets this processor runs; the widest is in use again afterwards.
std::vector<loops::InstructionSet> runnableSets()
{
    std::vector<loops::InstructionSet> sets;
    for (loops::InstructionSet s : kSets)
        if (loops::useInstructionSet(s)) sets.push_back(s);
    return sets;
}

using tests::run;

double reduce(std::vector<double> input, const std::function<double(ArrayMath&)>& op)
{
    ArrayMath* a = createArrayMath(static_cast<int>(input.size()), input.data());
    const double r = op(*a);
    a->destroy();
    return r;
}

// Position i is missing when i % 16 is 0 or 15 (both ends of a row) and
// every 37th: NaN on odd positions, kNoValue on even ones.
bool gap(std::size_t i) { return i % 16 == 0 || i % 16 == 15 || i % 37 == 0; }
double missing(std::size_t i) { return i % 2 ? kNaN : NV; }

std::vector<double> withGaps(std::size_t n, const std::function<double(std::size_t)>& value)
{
    std::vector<double> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = gap(i) ? missing(i) : value(i);
    return v;
}

// Bit for bit, so that the sign of a zero and every last digit count.
bool same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(ArrayMathLongArrays, ElementWiseAgainstClosedForms)
{
    // Long enough for the passes that ask for memory ahead, and for the
    // stretch after them.
    const std::size_t n = 5003;
    const std::vector<double> x = withGaps(n, [](std::size_t i) { return i * 0.5 - 100; });
    std::vector<double> y(n);
    for (std::size_t i = 0; i < n; ++i) y[i] = i % 29 == 3 ? NV : (i % 3 == 0 ? 0.0 : 4.0);
    const DoubleArray ys{static_cast<int>(n), y.data()};
    struct Case {
        const char* what;
        std::function<void(ArrayMath&)> op;
        std::function<double(double, double)> expected;  // of x[i] and y[i], both valid
        bool usesY;
    };
    const std::vector<Case> cases = {
        {"add2", [](ArrayMath& a) { a.add2(2.5); }, [](double v, double) { return v + 2.5; }, false},
        {"div2", [](ArrayMath& a) { a.div2(4); }, [](double v, double) { return v / 4; }, false},
        {"mul", [&](ArrayMath& a) { a.mul(ys); }, [](double v, double w) { return v * w; }, true},
        {"sub", [&](ArrayMath& a) { a.sub(ys); }, [](double v, double w) { return v - w; }, true},
        {"financeDiv", [&](ArrayMath& a) { a.financeDiv(ys, -3); },
         [](double v, double w) { return w != 0 ? v / w : (v == 0 ? -3 : NV); }, true},
        {"selectGTZ", [&](ArrayMath& a) { a.selectGTZ(ys, 9); }, [](double v, double w) { return w > 0 ? v : 9; },
         true},
        {"abs", [](ArrayMath& a) { a.abs(); }, [](double v, double) { return std::fabs(v); }, false},
        {"replace", [](ArrayMath& a) { a.replace(-50, 7); }, [](double v, double) { return v == -50 ? 7 : v; },
         false},
    };
    for (loops::InstructionSet set : runnableSets()) {
        loops::useInstructionSet(set);
        for (const Case& c : cases) {
            const std::vector<double> got = run(x, c.op);
            ASSERT_EQ(got.size(), n) << c.what;
            int wrong = 0;
            for (std::size_t i = 0; i < n; ++i) {
                // A NaN item is kNoValue from the start.
                const bool valid = !gap(i) && !(c.usesY && y[i] == NV);
                const double want = valid ? c.expected(x[i], y[i]) : NV;
                if (!same(got[i], want) && ++wrong < 5)
                    ADD_FAILURE() << c.what << " [" << i << "]: " << got[i] << ", expected " << want;
            }
        }
        // Inserted items that are NaN become kNoValue too.
        const DoubleArray xs{static_cast<int>(n), x.data()};
        const std::vector<double> inserted = run({1.0}, [&](ArrayMath& a) { a.insert(xs, 0); });
        ASSERT_EQ(inserted.size(), n + 1);
        for (std::size_t i = 0; i < n; ++i)
            ASSERT_TRUE(same(inserted[i], gap(i) ? NV : x[i])) << "insert [" << i << "]";
        EXPECT_EQ(inserted[n], 1);
    }
    runnableSets();
}

TEST(ArrayMathLongArrays, EarlierItemsWithAndWithoutGaps)
{
    // x = i * i: delta(3) is 6i - 9; on 0, 1, 2 ...: shift(5) is i - 5, rate(2) i / (i - 2).
    const std::size_t n = 1001;
    std::vector<double> squares(n), ramp(n);
    for (std::size_t i = 0; i < n; ++i) squares[i] = static_cast<double>(i * i), ramp[i] = static_cast<double>(i);
    for (loops::InstructionSet set : runnableSets()) {
        loops::useInstructionSet(set);
        const std::vector<double> delta = run(squares, [](ArrayMath& a) { a.delta(3); });
        const std::vector<double> shifted = run(ramp, [](ArrayMath& a) { a.shift(5, -1); });
        const std::vector<double> rate = run(ramp, [](ArrayMath& a) { a.rate(2); });
        for (std::size_t i = 0; i < n; ++i) {
            ASSERT_EQ(delta[i], i < 3 ? NV : 6.0 * i - 9) << i;
            ASSERT_EQ(shifted[i], i < 5 ? -1 : i - 5.0) << i;
            ASSERT_EQ(rate[i], i < 2 ? NV : (i == 2 ? NV : i / (i - 2.0))) << i;  // 2 / 0
        }
        // A gap: the earlier item is the valid one offset places back.
        std::vector<double> gapped = ramp;
        gapped[500] = NV;
        const std::vector<double> d = run(gapped, [](ArrayMath& a) { a.delta(2); });
        EXPECT_EQ(d[499], 2);
        EXPECT_EQ(d[500], NV);
        EXPECT_EQ(d[501], 501 - 498);
        EXPECT_EQ(d[502], 502 - 499);
        EXPECT_EQ(d[503], 503 - 501);
    }
    runnableSets();
}

// delta, rate and shift by their definition: each valid item against the
// valid item offset valid places back, kNoValue before there are that many;
// shift then fills the first offset positions.
std::vector<double> earlierByHand(const std::vector<double>& x, std::size_t offset, char op)
{
    std::vector<double> out(x.size(), NV);
    std::vector<std::size_t> valids;  // the places of the valid items so far
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (x[i] != x[i] || x[i] == NV) continue;
        valids.push_back(i);
        if (valids.size() <= offset) continue;
        const double e = x[valids[valids.size() - 1 - offset]];
        if (op == 'd') out[i] = x[i] - e;
        if (op == 'r') out[i] = e == 0 ? (x[i] == 0 ? 1 : NV) : x[i] / e;
        if (op == 's') out[i] = e;
    }
    if (op == 's') std::fill(out.begin(), out.begin() + static_cast<long>(std::min(offset, x.size())), -1);
    return out;
}

TEST(ArrayMathLongArrays, EarlierItemsOverManyStretchesWithGapsAnywhere)
{
    // Gaps before the first full window, at and near the ends of the
    // stretches the pass checks at a time, far in and last; offsets within a
    // row, across rows and longer than a stretch.
    const std::size_t n = 5000;
    std::vector<double> base(n);
    for (std::size_t i = 0; i < n; ++i) base[i] = static_cast<double>((i * 7919) % 1013) - 500;
    const std::vector<std::vector<std::size_t>> gapSets = {{}, {1}, {n - 1}, {1025, 1026}, {1040}, {2050}, {3001}};
    for (loops::InstructionSet set : runnableSets()) {
        loops::useInstructionSet(set);
        for (const std::vector<std::size_t>& gaps : gapSets) {
            std::vector<double> x = base;
            for (std::size_t g : gaps) x[g] = missing(g);
            for (int offset : {1, 3, 16, 1500}) {
                const std::size_t o = static_cast<std::size_t>(offset);
                const std::string at = "gaps from " + std::to_string(gaps.empty() ? 0 : gaps[0]) + ", offset " +
                                       std::to_string(offset);
                ASSERT_EQ(run(x, [&](ArrayMath& a) { a.delta(offset); }), earlierByHand(x, o, 'd')) << at;
                ASSERT_EQ(run(x, [&](ArrayMath& a) { a.rate(offset); }), earlierByHand(x, o, 'r')) << at;
                ASSERT_EQ(run(x, [&](ArrayMath& a) { a.shift(offset, -1); }), earlierByHand(x, o, 's')) << at;
            }
        }
    }
    runnableSets();
}

TEST(ArrayMathLongArrays, ExtremeIndexesOfLongArraysTakeTheFirstPlace)
{
    // Equal extremes where the later one sits in a lower lane of the
    // vectors, and one in the same lane further on: the first place counts.
    const std::size_t n = 10007;
    std::vector<double> v = withGaps(n, [](std::size_t i) { return double(i % 11) - 5; });
    for (std::size_t i : {700, 892, 1000}) v[i] = 9, v[i + 1] = -9;
    for (loops::InstructionSet set : runnableSets()) {
        loops::useInstructionSet(set);
        EXPECT_EQ(reduce(v, [](ArrayMath& a) { return double(a.maxIndex()); }), 700);
        EXPECT_EQ(reduce(v, [](ArrayMath& a) { return double(a.minIndex()); }), 701);
        std::vector<double> w = v;
        w[700] = NV, w[701] = kNaN;
        EXPECT_EQ(reduce(w, [](ArrayMath& a) { return double(a.maxIndex()); }), 892);
        EXPECT_EQ(reduce(w, [](ArrayMath& a) { return double(a.minIndex()); }), 893);
        w[n - 2] = 10, w[n - 3] = -10;  // in the items after the last whole row
        EXPECT_EQ(reduce(w, [](ArrayMath& a) { return double(a.maxIndex()); }), double(n - 2));
        EXPECT_EQ(reduce(w, [](ArrayMath& a) { return double(a.minIndex()); }), double(n - 3));
        EXPECT_EQ(reduce(w, [](ArrayMath& a) { return a.max(); }), 10);
        EXPECT_EQ(reduce(w, [](ArrayMath& a) { return a.min(); }), -10);
    }
    runnableSets();
}

TEST(ArrayMathLongArrays, CopiesLargerThanTheCachesKeepEveryItem)
{
    // Long copies go past the caches a vector at a time from the first
    // aligned one: NaN becomes kNoValue at both ends and at odd places, into
    // an aligned and a misaligned destination.
    const std::size_t n = (std::size_t{32} << 20) / sizeof(double) + 13;
    std::vector<double> from(n);
    for (std::size_t i = 0; i < n; ++i) from[i] = i % 4099 == 0 || i + 1 == n ? kNaN : double(i);
    std::vector<double> to(n + 8);
    double* const aligned = to.data() + (8 - reinterpret_cast<std::uintptr_t>(to.data()) % 64 / 8) % 8;
    for (loops::InstructionSet set : runnableSets()) {
        loops::useInstructionSet(set);
        for (double* into : {aligned, aligned + 1}) {
            loops::copyReplacingNaN(into, from.data(), n);
            for (std::size_t i = 0; i < n; ++i)
                ASSERT_EQ(into[i], i % 4099 == 0 || i + 1 == n ? NV : double(i)) << i;
        }
    }
    runnableSets();
}

TEST(ArrayMathLongArrays, ExtremesKeepTheFirstOfEqualItems)
{
    // Equal largest items in different lanes: the first counts for the
    // index, and for the sign of a zero.
    std::vector<double> v = withGaps(100, [](std::size_t i) { return -double(i % 7) - 1; });
    v[21] = 9, v[50] = 9, v[89] = kInf, v[90] = -kInf;
    std::vector<double> zeros = withGaps(100, [](std::size_t) { return -5.0; });
    zeros[40] = -0.0, zeros[66] = 0.0;  // lane 8, then lane 2
    std::vector<double> infinite = withGaps(70, [](std::size_t) { return -kInf; });
    for (loops::InstructionSet set : runnableSets()) {
        loops::useInstructionSet(set);
        EXPECT_EQ(reduce(v, [](ArrayMath& a) { return a.max(); }), kInf) << "an infinity is an item";
        EXPECT_EQ(reduce(v, [](ArrayMath& a) { return a.min(); }), -kInf);
        EXPECT_EQ(reduce(v, [](ArrayMath& a) { return double(a.maxIndex()); }), 89);
        EXPECT_EQ(reduce(v, [](ArrayMath& a) { return double(a.minIndex()); }), 90);
        v[89] = v[90] = -1;
        EXPECT_EQ(reduce(v, [](ArrayMath& a) { return double(a.maxIndex()); }), 21);
        EXPECT_EQ(reduce(v, [](ArrayMath& a) { return a.min(); }), -7);
        v[89] = kInf, v[90] = -kInf;
        EXPECT_TRUE(std::signbit(reduce(zeros, [](ArrayMath& a) { return a.max(); })));
        std::swap(zeros[40], zeros[66]);
        EXPECT_FALSE(std::signbit(reduce(zeros, [](ArrayMath& a) { return a.max(); })));
        std::swap(zeros[40], zeros[66]);
        EXPECT_EQ(reduce(infinite, [](ArrayMath& a) { return double(a.maxIndex()); }), 1) << "first valid item";
        EXPECT_EQ(reduce(infinite, [](ArrayMath& a) { return a.max(); }), -1.7e308) << "-inf is not above the start";
        EXPECT_EQ(reduce(withGaps(64, [](std::size_t) { return NV; }), [](ArrayMath& a) { return double(a.minIndex()); }),
                  -1);
    }
    runnableSets();
}

TEST(ArrayMathLongArrays, SumsAreExactWhereTheyCanBeAndAlikeOnEverySet)
{
    // Whole numbers sum exactly in any order: 1003 items, the gaps skipped.
    const std::vector<double> whole = withGaps(1003, [](std::size_t i) { return double(i); });
    double total = 0, squares = 0, count = 0;
    for (std::size_t i = 0; i < whole.size(); ++i)
        if (!gap(i)) total += double(i), squares += double(i) * double(i), ++count;
    // Random doubles: the sets agree bit for bit, and with a long double sum.
    std::mt19937_64 rng(37);
    std::uniform_real_distribution<double> any(-1e6, 1e6);
    const std::vector<double> random = withGaps(100003, [&](std::size_t) { return any(rng); });
    long double reference = 0;
    for (double x : random)
        if (x == x && x != NV) reference += x;
    std::vector<double> sums;
    for (loops::InstructionSet set : runnableSets()) {
        loops::useInstructionSet(set);
        EXPECT_EQ(reduce(whole, [](ArrayMath& a) { return a.sum(); }), total);
        EXPECT_EQ(reduce(whole, [](ArrayMath& a) { return a.avg(); }), total / count);
        EXPECT_EQ(reduce(whole, [](ArrayMath& a) { return a.stdDev(); }),
                  std::sqrt(count * squares - total * total) / count);
        sums.push_back(reduce(random, [](ArrayMath& a) { return a.sum(); }));
        EXPECT_NEAR(sums.back(), static_cast<double>(reference), 1e-3);
    }
    for (double s : sums) EXPECT_TRUE(same(s, sums.front()));
    runnableSets();
}

TEST(ArrayMathLongArrays, ArraysOfFourMegabytesAndMoreKeepEveryItem)
{
    // From 4 MB on, arrays take memory of their own kind: sizes on both sides
    // of that line, grown across it by an insert and released.
    const std::size_t line = (std::size_t{4} << 20) / sizeof(double);
    for (std::size_t n : {line - 1, line, 3 * line + 5}) {
        std::vector<double> v(n);
        for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<double>(i);
        ArrayMath* a = createArrayMath(static_cast<int>(n), v.data());
        a->add2(0.5)->insert2(-1, 2, 1);
        const CountedArray<const double> r = a->result();
        ASSERT_EQ(r.count, static_cast<int>(n + 2));
        ASSERT_EQ(r.data[0], 0.5);
        ASSERT_EQ(r.data[1], -1);
        ASSERT_EQ(r.data[2], -1);
        for (std::size_t i = 1; i < n; ++i) ASSERT_EQ(r.data[i + 2], i + 0.5) << n << " [" << i << "]";
        a->destroy();
    }
}

TEST(ArrayMathLongArrays, MovingExtremesOverGaps)
{
    // The NaN is kNoValue from the start; missing items keep kNoValue.
    const std::vector<double> v = {1, NV, 3, 2, kNaN, 2, 1, 0, 5, -1};
    EXPECT_EQ(run(v, [](ArrayMath& a) { a.movMax(3); }), (std::vector<double>{NV, NV, NV, 3, NV, 3, 2, 2, 5, 5}));
    EXPECT_EQ(run(v, [](ArrayMath& a) { a.movMin(3); }), (std::vector<double>{NV, NV, NV, 1, NV, 2, 1, 0, 0, -1}));
    // A long run that rises then falls: every window's ends by hand.
    std::vector<double> hill(300);
    for (std::size_t i = 0; i < hill.size(); ++i) hill[i] = 150 - std::fabs(double(i) - 150);
    const std::vector<double> top = run(hill, [](ArrayMath& a) { a.movMax(20); });
    const std::vector<double> bottom = run(hill, [](ArrayMath& a) { a.movMin(20); });
    for (std::size_t i = 19; i < hill.size(); ++i) {
        double high = -1e9, low = 1e9;
        for (std::size_t k = i - 19; k <= i; ++k) high = std::max(high, hill[k]), low = std::min(low, hill[k]);
        ASSERT_EQ(top[i], high) << i;
        ASSERT_EQ(bottom[i], low) << i;
    }
}

}  // namespace

}  // namespace pv
