#pragma once
// Which label format each tick value takes when an axis has several: the
// conditions switch formats on and off, each format's filter picks its
// ticks, and label spans keep neighbouring labels apart.

#include "chartlib/chart/FormatEntry.h"

#include <vector>

namespace pv {

inline constexpr int kFormatNone = -1;             // no format selected the value
inline constexpr int kFormatBlocked = 2147483647;  // selected, but too close to another label

// One index into entries per value (or kFormatNone, kFormatBlocked).
std::vector<int> assignFormats(const std::vector<FormatEntry>& entries, const std::vector<double>& values);

// The truth of a condition entry for the tick values.
bool evaluateFormatCondition(const FormatEntry& entry, const std::vector<double>& values, bool current);

}  // namespace pv
