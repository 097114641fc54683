// The ISAAC generator against Debian's Perl module for the 256-word state,
// and the random tables that use its 16-word form.
#include "chartlib/engine/ChartTime.h"
#include "chartlib/utility/FinanceSimulator.h"
#include "chartlib/utility/Isaac.h"
#include "chartlib/utility/RanTableImpl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "golden/isaac_words.inc"

namespace pv {

namespace {

// Builds a generator whose starting words all equal the seed; sizeLog2 of 8 gives 256 words and 4
// gives 16.
template <int sizeLog2>
Isaac<sizeLog2> seeded(uint32_t seed)
{
    Isaac<sizeLog2> g;
    // seed() mixes the state from these words, so they must be written first.
    for (int i = 0; i < Isaac<sizeLog2>::kSize; ++i) g.results()[i] = seed;
    g.seed();
    return g;
}

TEST(Isaac, FullSizeStateMatchesThePerlModule)
{
    struct Case {
        uint32_t seed;
        const uint32_t* words;
        std::size_t count;
    };
    for (const Case& c : {Case{0, kIsaacSeed0, std::size(kIsaacSeed0)},
                          Case{2010110112u, kIsaacSeed2010110112, std::size(kIsaacSeed2010110112)}}) {
        // 520 words are two blocks of 256 and 8 more, so the comparison runs past two refills of
        // the results.
        ASSERT_EQ(c.count, 520u);
        Isaac<8> g = seeded<8>(c.seed);
        // Stops at the first wrong word, since the ones after it would add only noise.
        for (std::size_t i = 0; i < c.count; ++i) ASSERT_EQ(g.next(), c.words[i]) << "seed " << c.seed << " word " << i;
    }
}

TEST(RanTable, SameSeedSameColumnsAndFirstValueFromWord15)
{
    RanTableImpl a(42, 3, 50), b(42, 3, 50), other(43, 3, 50);
    Isaac<4> g = seeded<4>(42);
    const uint32_t word15 = g.next();
    // The same calls in the same order for each table, so that equal seeds draw equal numbers and
    // only the seed can make a difference.
    for (RanTableImpl* t : {&a, &b, &other}) {
        t->setCol(0, 10, 20);
        t->setCol2(1, 100, -1, 1, 0, 1000);
        t->setDateCol(2, chartTime(2010, 11, 5, 0, 0, 0), 86400, true);
    }
    // 4294967295 is 2^32 - 1, so a word maps onto 0 to 1 with both ends included: word 0 gives 10
    // and the largest word gives 20.
    EXPECT_DOUBLE_EQ(a.getCol(0).data[0], 10 + 10 * (word15 / 4294967295.0));
    for (int col = 0; col < 3; ++col) {
        const auto ca = a.getCol(col), cb = b.getCol(col);
        ASSERT_EQ(ca.count, 50);
        EXPECT_EQ(std::vector<double>(ca.data, ca.data + 50), std::vector<double>(cb.data, cb.data + 50));
    }
    EXPECT_NE(a.getCol(0).data[0], other.getCol(0).data[0]);
    // A column index past the end gives an empty array with a null pointer, not an error.
    EXPECT_EQ(a.getCol(3).count, 0);
    EXPECT_EQ(a.getCol(3).data, nullptr);
}

TEST(RanTable, WalksDatesAndHighLowOpenClose)
{
    RanTableImpl t(7, 6, 40);
    // The limits 2 and 2 leave the walk no room: the start value 5 is stored unchanged although it
    // lies outside them, and each later value is forced to 2.
    t.setCol2(0, 5, -3, 3, 2, 2);
    const auto walk = t.getCol(0);
    EXPECT_EQ(walk.data[0], 5);
    for (int i = 1; i < walk.count; ++i) EXPECT_EQ(walk.data[i], 2) << i;

    // From a Friday: Friday, Monday, Tuesday ...
    t.setDateCol(1, chartTime(2010, 11, 5, 0, 0, 0), 86400, true);
    const auto days = t.getCol(1);
    EXPECT_EQ(days.data[0], chartTime(2010, 11, 5, 0, 0, 0));
    // Saturday and Sunday are skipped, so the step after Friday the 5th lands on Monday the 8th.
    EXPECT_EQ(days.data[1], chartTime(2010, 11, 8, 0, 0, 0));
    EXPECT_EQ(days.data[2], chartTime(2010, 11, 9, 0, 0, 0));
    // Whole weeks from a Saturday never reach a week day: the walk still ends.
    t.setDateCol(1, chartTime(2010, 11, 6, 0, 0, 0), 604800, true);
    // Calendar months, not 30 days.
    t.setDateCol(1, chartTime(2010, 1, 15, 0, 0, 0), 2592000, false);
    const auto months = t.getCol(1);
    // 31 days after the start, and the next one 28 days later; steps of 30 days would give 14
    // February.
    EXPECT_EQ(months.data[1], chartTime(2010, 2, 15, 0, 0, 0));
    EXPECT_EQ(months.data[2], chartTime(2010, 3, 15, 0, 0, 0));

    t.setHLOCCols(2, 100, 5, -5, 50, 150);  // the last four columns; deltas in any order
    const auto high = t.getCol(2), low = t.getCol(3), open = t.getCol(4), close = t.getCol(5);
    EXPECT_EQ(open.data[0], 100);
    // The high must cover both open and close, and the low must lie under both. Open and close
    // differ by one step at most, here 5, and all four stay within 50 to 150.
    for (int i = 0; i < high.count; ++i) {
        EXPECT_GE(high.data[i], std::max(open.data[i], close.data[i]));
        EXPECT_LE(low.data[i], std::min(open.data[i], close.data[i]));
        EXPECT_LE(std::fabs(close.data[i] - open.data[i]), 5);
        EXPECT_TRUE(low.data[i] >= 50 && high.data[i] <= 150);
    }

    // Both ends of the range are included: rows 3, 4 and 5 remain. The bounds are read from the
    // column before the call cuts it down.
    EXPECT_EQ(t.selectDate(1, months.data[3], months.data[5]), 3);
    // Row 3, three months after 15 January, has moved to the front. The other columns are cut to
    // the same rows, as the next line checks.
    EXPECT_EQ(t.getCol(1).data[0], chartTime(2010, 4, 15, 0, 0, 0));
    EXPECT_EQ(t.getCol(4).count, 3);
    // No date lies in this range, so the count is 0.
    EXPECT_EQ(t.selectDate(1, 1e30, 0), 0);
}

TEST(FinanceSimulator, TradingTimes)
{
    // Midnight, as whole seconds. In the cases below 34200 is 09:30 and 57600 is 16:00.
    const int64_t wednesday = static_cast<int64_t>(chartTime(2010, 11, 3, 0, 0, 0));
    struct Case {
        const char* what;
        int64_t t, expected;
    };
    // A time from 09:30 to 16:00 on a week day is returned unchanged, both ends included. An
    // earlier one moves to 09:30 of the same day and a later one to 09:30 of the next trading day,
    // so Friday 17:00 becomes Monday.
    for (const Case& c : {Case{"Saturday noon", wednesday + 3 * 86400 + 43200, wednesday + 5 * 86400 + 34200},
                          Case{"Sunday 18:00", wednesday + 4 * 86400 + 64800, wednesday + 5 * 86400 + 34200},
                          Case{"Friday 17:00", wednesday + 2 * 86400 + 61200, wednesday + 5 * 86400 + 34200},
                          Case{"Wednesday 17:00", wednesday + 61200, wednesday + 86400 + 34200},
                          Case{"Wednesday 16:00", wednesday + 57600, wednesday + 57600},
                          Case{"Wednesday 09:30", wednesday + 34200, wednesday + 34200},
                          Case{"Wednesday 03:00", wednesday + 10800, wednesday + 34200}})
        EXPECT_EQ(nextTradingTime(c.t), c.expected) << c.what;
}

TEST(FinanceSimulator, DailyStampsAndSeeds)
{
    const double monday = chartTime(2010, 11, 1, 0, 0, 0);
    // Ends one second before the next Monday, so the range holds one full week, of which five days
    // have trading.
    FinanceSimulator* sim = createFinanceSimulator(5, monday, monday + 7 * 86400 - 1, 86400);
    const auto stamps = sim->getTimeStamps();
    ASSERT_EQ(stamps.count, 5);
    // Daily stamps are set to the opening at 09:30, not to midnight.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(stamps.data[i], monday + i * 86400 + 34200);
    EXPECT_EQ(sim->getVolData().count, 5);
    EXPECT_EQ(sim->getOpenData().data[0], 1000);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(sim->getVolData().data[i] >= 500000 && sim->getVolData().data[i] <= 2500000);
    sim->destroy();

    FinanceSimulator* weekly = createFinanceSimulator(5, monday + 86400, monday + 30 * 86400, 604800);
    // The range starts on Tuesday the 2nd, so the first stamp is Monday the 8th, at midnight and
    // not at 09:30.
    EXPECT_EQ(weekly->getTimeStamps().data[0], monday + 7 * 86400) << "from the first Monday";
    weekly->destroy();
    FinanceSimulator* monthly = createFinanceSimulator(5, chartTime(2010, 12, 15, 0, 0, 0), chartTime(2011, 3, 1, 0, 0, 0), 2592000);
    // Stamps fall on the first of a month: 15 December moves on to 1 January, and the end date, 1
    // March, is included.
    const auto m = monthly->getTimeStamps();
    EXPECT_EQ(std::vector<double>(m.data, m.data + m.count),
              (std::vector<double>{chartTime(2011, 1, 1, 0, 0, 0), chartTime(2011, 2, 1, 0, 0, 0), chartTime(2011, 3, 1, 0, 0, 0)}));
    monthly->destroy();

    // With no characters to mix the result is 0, not the starting value 1 used below.
    EXPECT_EQ(seedFromText(""), 0);
    EXPECT_EQ(seedFromText(nullptr), 0);
    // s = 1, then (1 >> 27) ^ (1 << 5) ^ 'A' = 32 ^ 65 = 97.
    EXPECT_EQ(seedFromText("A"), 97);
    // A byte above 127 counts as a negative character: 32 ^ -23 = -55.
    EXPECT_EQ(seedFromText("\xe9"), -55);
}

}  // namespace

}  // namespace pv
