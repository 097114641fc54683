#pragma once
// The automatic label formats of an axis: how many decimals a list of tick
// values needs, and which date picture shows a list of chart times.

#include <string>
#include <vector>

namespace pv {

// Decimal places that show every value and every gap between neighbours;
// -1 for fewer than two values, or on a log axis whose gaps differ more
// than tenfold.
int autoDecimals(const std::vector<double>& values, bool logScale);

// A label template for chart times: with a time part when any value has
// one, else day, month or year precision. twoLines puts the time below the
// date.
std::string chooseDateLabelFormat(const std::vector<double>& values, bool twoLines);

}  // namespace pv
