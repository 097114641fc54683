#pragma once
// The prices of the financial chart's gallery page, also drawn by the chart
// benchmark's peer: a simulated year of daily bars with the weeks before it,
// which feed the averages but are not shown.

#include <vector>

namespace pv::gallery {

struct FinanceYear {
    std::vector<double> t, high, low, open, close, volume;
    int extraPoints = 0;
};

FinanceYear financeYear();

}  // namespace pv::gallery
