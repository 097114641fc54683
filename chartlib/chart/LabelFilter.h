#pragma once
// Tick filters of the label formats. A filter code packs a tag (top 4 bits),
// a margin fraction (12 bits, of 4095) and a step (low 16 bits).

#include <vector>

namespace pv {

enum LabelFilterTag {
    kStartOfHourFilterTag = 1,
    kStartOfDayFilterTag = 2,
    kStartOfWeekFilterTag = 3,
    kStartOfMonthFilterTag = 4,
    kStartOfYearFilterTag = 5,
    kRegularSpacingFilterTag = 6,
    kAllPassFilterTag = 7,
    kNonePassFilterTag = 8,
    kSelectItemFilterTag = 9,
};

int makeLabelFilterCode(int tag, double marginFraction, int step);

// values as long as the input, kNoValue where the filter does not select.
std::vector<double> applyLabelFilter(int code, const std::vector<double>& values);

}  // namespace pv
