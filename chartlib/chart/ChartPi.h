#pragma once
// The axes and grids take pi to 14 decimals, as the charts drawn on them do:
// their angles and positions are defined with it, not with the exact constant.

namespace pv {

inline constexpr double kChartPi = 3.14159265358979;

}  // namespace pv
