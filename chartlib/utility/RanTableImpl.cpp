/*
 * Fills a table of double columns from one seeded generator. The constructor seeds the generator
 * and sizes the columns, then the setters overwrite whole columns in place. Apart from setDateCol,
 * which draws nothing, they all draw from the same stream, so the order of the calls decides the
 * numbers as much as the seed does. selectDate cuts every column to the same range of rows, and a
 * setter called after it fills only the rows that are left. Column numbers outside the table are
 * ignored.
 */
#include "chartlib/utility/RanTableImpl.h"

#include "chartlib/engine/ChartTime.h"
#include "chartlib/utility/DataItems.h"

#include <algorithm>
#include <cstdlib>

namespace pv {

RanTable* createRanTable(int seed, int noOfCols, int noOfRows) { return new RanTableImpl(seed, noOfCols, noOfRows); }

RanTableImpl::RanTableImpl(int seed, int noOfCols, int noOfRows)
{
    // The result words double as the seed material, so they have to be filled before seed() runs.
    uint32_t* words = generator_.results();
    std::fill(words, words + Isaac<4>::kSize, static_cast<uint32_t>(seed));
    generator_.seed();
    // Negative counts become 0 before the cast, which would otherwise turn them into huge sizes.
    columns_.assign(static_cast<std::size_t>(std::max(noOfCols, 0)),
                    std::vector<double>(static_cast<std::size_t>(std::max(noOfRows, 0)), 0.0));
}

// Needs an object made with new, as createRanTable does; pointers handed out by getCol end with
// it.
void RanTableImpl::destroy() { delete this; }

double RanTableImpl::nextUniform() { return generator_.next() / 4294967295.0; }

double RanTableImpl::randomStep(double prev, double lo, double hi, double lower, double upper)
{
    // With prev 100, a step range of -5 to 5 and a draw of 0.7, v is -5 + (100 + 7) = 102. A step
    // takes between one and ten draws depending on the limits, so changing the limits also shifts
    // the numbers of later columns.
    double v = 0;
    for (int attempt = 0; attempt < 10; ++attempt) {
        v = lo + (prev + (hi - lo) * nextUniform());
        if (lower <= v && v <= upper) break;
    }
    if (v < lower) return lower;
    if (v > upper) return upper;
    return v;
}

std::vector<double>* RanTableImpl::column(int colNo)
{
    if (colNo < 0 || colNo >= static_cast<int>(columns_.size())) return nullptr;
    return &columns_[static_cast<std::size_t>(colNo)];
}

void RanTableImpl::setCol(int colNo, double minValue, double maxValue)
{
    std::vector<double>* col = column(colNo);
    if (!col) return;
    const double lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    for (double& v : *col) v = lo + (hi - lo) * nextUniform();
}

void RanTableImpl::setCol2(int colNo, double startValue, double minDelta, double maxDelta, double lowerLimit,
                           double upperLimit)
{
    std::vector<double>* col = column(colNo);
    if (!col) return;
    const double lo = std::min(minDelta, maxDelta), hi = std::max(minDelta, maxDelta);
    double c = startValue;
    // The step after the last row is drawn too: later columns depend on it.
    for (double& v : *col) {
        // The first row is startValue itself, not held within the limits.
        v = c;
        c = randomStep(c, lo, hi, lowerLimit, upperLimit);
    }
}

namespace {

struct CalendarStep {
    int years, months, days, hours, minutes, seconds;
    bool isZero() const { return (years | months | days | hours | minutes | seconds) == 0; }
};

// Seconds as calendar units, a month counting 30 days and a year 360.
CalendarStep calendarStep(int64_t s)
{
    // Far beyond the calendar either way; keeps the year count an int.
    s = std::min<int64_t>(s, int64_t{31104000} * 100000);
    // 3000000 seconds give 1 month, 4 days, 17 hours and 20 minutes: 34 whole days less the 30 of
    // the month, then 62400 seconds over.
    return {static_cast<int>(s / 31104000), static_cast<int>(s / 2592000 % 12), static_cast<int>(s / 86400 % 30),
            static_cast<int>(s / 3600 % 24),  static_cast<int>(s / 60 % 60),    static_cast<int>(s % 60)};
}

bool isWeekend(const ChartDate& d)
{
    const int w = d.weekDay();
    return w == 0 || w == 6;
}

}  // namespace

void RanTableImpl::setDateCol(int i, double startTime, double tickInc, bool weekDayOnly)
{
    std::vector<double>* col = column(i);
    if (!col) return;
    // Below 30 days the raw increment is added up, so fractions of a second survive. Any negative
    // increment passes this test too.
    if (tickInc < 2592000 && !weekDayOnly) {
        double t = startTime;
        for (double& v : *col) {
            v = t;
            t += tickInc;
        }
        return;
    }
    // The calendar path works in whole seconds. The sign is kept in n, so the fields of step are
    // never negative and advance picks the direction.
    const int64_t n = roundToInt64(tickInc);
    const CalendarStep step = calendarStep(n < 0 ? -n : n);
    ChartDate date;
    date.dateFromChartTime(roundToInt64(startTime));
    auto advance = [&] {
        if (n < 0)
            date.subtractFromDate(step.years, step.months, step.days, step.hours, step.minutes, step.seconds);
        else
            date.addToDate(step.years, step.months, step.days, step.hours, step.minutes, step.seconds);
    };
    // The start date is stored before any step, even if it is a weekend. With a daily step and
    // weekDayOnly, a Friday advances to Saturday, then two more tries reach Monday.
    for (double& v : *col) {
        v = static_cast<double>(date.chartTimeFromDate());
        advance();
        // A step of whole weeks (or none) would stay on the weekend for
        // ever: a week's worth of tries is enough for any other step.
        for (int tries = 0; weekDayOnly && !step.isZero() && isWeekend(date) && tries < 7; ++tries) advance();
    }
}

void RanTableImpl::setHLOCCols(int i, double startValue, double minDelta, double maxDelta, double lowerLimit,
                               double upperLimit)
{
    // The signed subtraction makes the bound negative for a table of fewer than four columns,
    // which refuses every i.
    if (i < 0 || i > static_cast<int>(columns_.size()) - 4) return;
    std::vector<double>& high = columns_[static_cast<std::size_t>(i)];
    std::vector<double>& low = columns_[static_cast<std::size_t>(i) + 1];
    std::vector<double>& open = columns_[static_cast<std::size_t>(i) + 2];
    std::vector<double>& close = columns_[static_cast<std::size_t>(i) + 3];
    if (lowerLimit == 1e-308) lowerLimit = maxDelta;
    const double lo = std::min(minDelta, maxDelta), hi = std::max(minDelta, maxDelta);
    const std::size_t rows = std::min({high.size(), low.size(), open.size(), close.size()});
    double c = startValue;
    // Each row draws in a fixed order: close, the next row's open, high, low. Reordering these
    // lines would change every table made from a given seed. The next open is a step away from
    // this close, so the two usually differ.
    for (std::size_t r = 0; r < rows; ++r) {
        open[r] = c;
        close[r] = randomStep(open[r], lo, hi, lowerLimit, upperLimit);
        c = randomStep(close[r], lo, hi, lowerLimit, upperLimit);
        high[r] = randomStep(std::max(open[r], close[r]), 0, hi, lowerLimit, upperLimit);
        // The range from lo to 0 only steps down from the lower of open and close: with lo -5, a
        // lower value of 100 and a draw of 0.4, low is -5 + (100 + 2) = 97.
        low[r] = randomStep(std::min(open[r], close[r]), lo, 0, lowerLimit, upperLimit);
    }
}

int RanTableImpl::selectDate(int colNo, double minDate, double maxDate)
{
    const std::vector<double>* key = column(colNo);
    if (!key) return 0;
    // Binary search, so the key column must be ascending. Both ends are inclusive: keys 10, 20,
    // 20, 30 with both dates 20 give first 1, last 3 and two rows kept.
    const std::ptrdiff_t first = std::lower_bound(key->begin(), key->end(), minDate) - key->begin();
    const std::ptrdiff_t last = std::upper_bound(key->begin(), key->end(), maxDate) - key->begin();
    // maxDate below minDate keeps nothing.
    const std::ptrdiff_t count = std::max<std::ptrdiff_t>(last - first, 0);
    // The key column is cut in this loop as well, which is why first and count are worked out
    // beforehand.
    for (std::vector<double>& col : columns_) {
        const std::ptrdiff_t from = std::min<std::ptrdiff_t>(first, static_cast<std::ptrdiff_t>(col.size()));
        const std::ptrdiff_t keep = std::min<std::ptrdiff_t>(count, static_cast<std::ptrdiff_t>(col.size()) - from);
        std::copy(col.begin() + from, col.begin() + from + keep, col.begin());
        col.resize(static_cast<std::size_t>(keep));
    }
    return static_cast<int>(count);
}

CountedArray<const double> RanTableImpl::getCol(int colNo)
{
    // The result points into the column's own storage: later setters change what it shows, and
    // selectDate leaves its count out of date.
    const std::vector<double>* col = column(colNo);
    if (!col || col->empty()) return {};
    return {static_cast<int32_t>(col->size()), col->data()};
}

}  // namespace pv
