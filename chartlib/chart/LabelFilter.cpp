/*
 * Packs tick filters into an int and applies them to tick values. Calendar tags go through
 * ArrayMath in selectStarts, which takes its margin in seconds; the other tags pick by position or
 * treat the whole list alike. Results keep the input's length, so a position means the same tick
 * before and after filtering.
 */
#include "chartlib/chart/LabelFilter.h"

#include "chartlib/engine/ChartTime.h"
#include "chartlib/engine/EngineMath.h"
#include "chartlib/utility/ArrayMath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace pv {

namespace {

std::vector<double> selectStarts(int tag, const std::vector<double>& values, int step, double margin)
{
    ArrayMath* math = createArrayMath(static_cast<int>(values.size()), values.data());
    switch (tag) {
    // Hours and months are selected with step 1 here; applyLabelFilter thins them afterwards with
    // keepEveryNth.
    case kStartOfHourFilterTag: math->selectStartOfHour(1, std::floor(margin * 3600 + 0.5)); break;
    case kStartOfDayFilterTag: math->selectStartOfDay(step, std::floor(margin * 86400 + 0.5)); break;
    case kStartOfWeekFilterTag: math->selectStartOfWeek(step, std::floor(margin * 7 * 86400 + 0.5)); break;
    case kStartOfMonthFilterTag: math->selectStartOfMonth(1, std::floor(margin * 31 * 86400 + 0.5)); break;
    default: math->selectStartOfYear(step, std::floor(margin * 366 * 86400 + 0.5)); break;
    }
    const CountedArray<const double> r = math->result();
    std::vector<double> out(values.size(), kNoValue);
    // Values marked kMinorTickOnly are dropped too, so callers have just one mark to test.
    for (int i = 0; i < r.count && i < static_cast<int>(out.size()); ++i)
        if (r.data[i] != kNoValue && r.data[i] != kMinorTickOnly) out[i] = r.data[i];
    math->destroy();
    return out;
}

// Keeps the hour or month starts whose field is a multiple of the step.
void keepEveryNth(std::vector<double>& selected, int tag, int step)
{
    for (double& v : selected) {
        if (v == kNoValue || !std::isfinite(v) || std::fabs(v) > 9e15) continue;
        ChartDate date;
        date.dateFromChartTime(static_cast<int64_t>(std::floor(v + 0.5)));
        // Months count from 0, so a step of 3 keeps January, April, July and October; hours with a
        // step of 6 keep 0, 6, 12 and 18.
        const int field = tag == kStartOfHourFilterTag ? date.getHour() : date.getMonth() - 1;
        if (field % step != 0) v = kNoValue;
    }
}

}  // namespace

int makeLabelFilterCode(int tag, double marginFraction, int step)
{
    const double f = std::clamp(marginFraction, 0.0, 1.0);
    // Rounds to the nearest of 4096 levels: 0.5 becomes 2048, which reads back as about 0.50012,
    // or 43211 seconds of a day.
    const uint32_t margin = static_cast<uint32_t>(std::floor(f * 4095 + 0.5));
    const uint32_t code = (static_cast<uint32_t>(tag) << 28) | (margin << 16) | (static_cast<uint32_t>(step) & 0xFFFF);
    return static_cast<int>(code);
}

std::vector<double> applyLabelFilter(int code, const std::vector<double>& values)
{
    // Tags 8 and 9 set the sign bit; shifting an unsigned copy brings them back as 8 and 9 instead
    // of negative numbers.
    const uint32_t bits = static_cast<uint32_t>(code);
    const int tag = static_cast<int>(bits >> 28);
    const int field = static_cast<int>((bits >> 16) & 0xFFF);
    const int step = static_cast<int>(bits & 0xFFFF);
    const double margin = field / 4095.0;
    const std::size_t n = values.size();
    switch (tag) {
    case kStartOfHourFilterTag:
    case kStartOfMonthFilterTag: {
        std::vector<double> out = selectStarts(tag, values, step, margin);
        if (step >= 2) keepEveryNth(out, tag, step);
        return out;
    }
    case kStartOfDayFilterTag:
    case kStartOfWeekFilterTag:
    case kStartOfYearFilterTag: return selectStarts(tag, values, step, margin);
    case kRegularSpacingFilterTag: {
        std::vector<double> out(n, kNoValue);
        // A step of 0 selects the start alone.
        const std::size_t stride = step > 0 ? static_cast<std::size_t>(step) : n + 1;
        // The margin bits serve here as a plain start index, not a fraction: field 1 with step 3
        // takes positions 1, 4, 7 and so on.
        for (std::size_t i = static_cast<std::size_t>(field); i < n; i += stride) out[i] = values[i];
        return out;
    }
    case kNonePassFilterTag: return std::vector<double>(n, kNoValue);
    case kSelectItemFilterTag: {
        std::vector<double> out(n, kNoValue);
        // The step bits hold the position to keep; one past the end selects nothing.
        if (static_cast<std::size_t>(step) < n) out[step] = values[step];
        return out;
    }
    default: return values;
    }
}

}  // namespace pv
