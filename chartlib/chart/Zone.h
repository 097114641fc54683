#pragma once
// A band of colour between two values of an axis, filled across the plot
// area. Start may exceed end.

#include <cstdint>

namespace pv {

struct Zone {
    double startValue = 0;
    double endValue = 0;
    uint32_t color = 0;
};

}  // namespace pv
