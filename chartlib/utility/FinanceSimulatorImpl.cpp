/*
 * Builds a list of trading time stamps and a random table with one row per stamp, all in the
 * constructor. Start, end and resolution give the stamps, the length of that list sets the row
 * count, and the price and volume columns are filled last. The getters then only read what is
 * stored, so row i of a column belongs to stamp i. A second, separate helper turns a text into a
 * seed.
 */
#include "chartlib/utility/FinanceSimulator.h"

#include "chartlib/engine/ChartTime.h"
#include "chartlib/utility/RanTableImpl.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace pv {

namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kSessionOpen = 34200;   // 09:30
constexpr int64_t kSessionClose = 57600;  // 16:00
// The stamps of a simulator: more would be no chart anyone can read, and a
// small resolution over centuries must not exhaust memory.
constexpr std::size_t kMaxStamps = std::size_t{1} << 20;

// Drops the fraction; NaN gives 0. The limit lies below 2^53, so whole seconds in this range
// convert to double and back without loss.
int64_t wholeSeconds(double t)
{
    constexpr double limit = 9.0e15;
    if (!(t == t)) return 0;
    return static_cast<int64_t>(std::trunc(std::fmax(-limit, std::fmin(limit, t))));
}

std::vector<double> tradingStamps(int64_t start, int64_t end, int r)
{
    std::vector<double> stamps;
    // Calls next exactly once after each stamp it stores; the month branch below depends on that.
    auto collect = [&](int64_t t, auto next) {
        while (t <= end && stamps.size() < kMaxStamps) {
            stamps.push_back(static_cast<double>(t));
            const int64_t following = next(t);
            if (following <= t) break;  // a step that does not move on
            t = following;
        }
    };
    if (r <= 0) return stamps;
    if (r < kDay) {
        // With 3600 seconds from Monday 09:30 the last stamp of the day is 15:30, since 16:30 is
        // past the close and becomes Tuesday 09:30.
        collect(nextTradingTime(start), [r](int64_t t) { return nextTradingTime(t + r); });
    } else if (r < 7 * kDay) {
        // Cut to whole days: 200000 seconds step by 2 days, 172800.
        const int64_t step = r / kDay * kDay;
        collect(nextTradingTime(start - start % kDay), [step](int64_t t) { return nextTradingTime(t + step); });
    } else if (r < 30 * kDay) {
        const int64_t step = r / (7 * kDay) * (7 * kDay);
        // Weekly stamps stay at midnight; nextTradingTime would move them to 09:30.
        int64_t t = start - start % kDay;
        while (weekDayOfChartTime(t) != 1) t += kDay;
        collect(t, [step](int64_t u) { return u + step; });
    } else {
        const int months = r / static_cast<int>(30 * kDay);
        ChartDate date;
        date.dateFromChartTime(start - start % kDay);
        // A start on the 1st keeps its month; 15 March moves on to 1 April.
        if (date.getDay() != 1) {
            // Month 13 carries into the next year.
            const ChartDate firstOfNext(date.getYear(), date.getMonth() + 1, 1);
            date.dateFromChartTime(firstOfNext.chartTimeFromDate());
        }
        // Ignores the time passed in and advances the captured date, which is already at the stamp
        // just stored.
        collect(date.chartTimeFromDate(), [&date, months](int64_t) {
            date.addToDate(0, months, 0, 0, 0, 0);
            return date.chartTimeFromDate();
        });
    }
    return stamps;
}

class FinanceSimulatorImpl final : public FinanceSimulator {
public:
    FinanceSimulatorImpl(int seed, double startTime, double endTime, int resolution)
        : stamps_(tradingStamps(wholeSeconds(startTime), wholeSeconds(endTime), resolution)),
          table_(seed, 5, static_cast<int>(stamps_.size()))
    {
        // High, low, open and close take columns 0 to 3 and volume column 4; the getters rely on
        // these positions.
        table_.setHLOCCols(0, 1000, -20, 20, 0, 1e308);
        table_.setCol(4, 500000, 2500000);
    }

    void destroy() override { delete this; }
    CountedArray<const double> getTimeStamps() override
    {
        if (stamps_.empty()) return {};
        return {static_cast<int32_t>(stamps_.size()), stamps_.data()};
    }
    CountedArray<const double> getHighData() override { return table_.getCol(0); }
    CountedArray<const double> getLowData() override { return table_.getCol(1); }
    CountedArray<const double> getOpenData() override { return table_.getCol(2); }
    CountedArray<const double> getCloseData() override { return table_.getCol(3); }
    CountedArray<const double> getVolData() override { return table_.getCol(4); }

private:
    // Must stay declared before table_, whose initializer reads its size.
    std::vector<double> stamps_;
    RanTableImpl table_;
};

}  // namespace

// The time of day is settled before the weekday: Friday 17:00 becomes Saturday 09:30 and then
// Monday 09:30. Exactly 16:00 still counts as inside the session.
int64_t nextTradingTime(int64_t t)
{
    const int64_t m = t % kDay;
    if (m < 0 || m < kSessionOpen)
        t = t - m + kSessionOpen;
    else if (m > kSessionClose)
        t = t - m + kDay + kSessionOpen;
    const int weekDay = weekDayOfChartTime(t);
    if (weekDay != 6 && weekDay != 0) return t;
    // A weekend time inside the session hours would keep its hour on Monday;
    // the session opens at 09:30, so that is the next trading time.
    t += weekDay == 6 ? 2 * kDay : kDay;
    int64_t dayStart = t - t % kDay;
    // The remainder of a negative time is negative, so the line above gave the midnight after it;
    // one day back is the start of its day.
    if (t % kDay < 0) dayStart -= kDay;
    return dayStart + kSessionOpen;
}

// A shift-and-xor hash that starts from the length and keeps the low 32 bits: "a" gives 1, then 0
// ^ 32 ^ 97 = 65.
int seedFromText(const char* text)
{
    if (!text) return 0;
    const std::size_t length = std::strlen(text);
    int64_t s = static_cast<int64_t>(length);
    for (std::size_t i = 0; i < length; ++i) {
        // Taken as signed so that bytes above 127 give the same seed whether plain char is signed
        // or not.
        const int64_t c = static_cast<signed char>(text[i]);
        const int64_t shifted = static_cast<int64_t>(static_cast<uint64_t>(s) << 5);
        s = (s >> 27) ^ shifted ^ c;
    }
    return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(s)));
}

FinanceSimulator* createFinanceSimulator(int seed, double startTime, double endTime, int resolution)
{
    return new FinanceSimulatorImpl(seed, startTime, endTime, resolution);
}

}  // namespace pv
