#include "chartlib/chart/LabelFormats.h"

#include "chartlib/engine/ChartTime.h"
#include "chartlib/engine/EngineMath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace pv {

namespace {

int fractionDecimals(const std::vector<double>& values)
{
    int f = 0;
    for (double v : values) {
        if (f >= 4) break;
        if (!std::isfinite(v)) continue;
        const double d = std::floor((v - std::floor(v)) * 10000 + 0.5);
        if (d < 1 || d > 9999) continue;
        if (std::fmod(d, 1000) == 0) f = std::max(f, 1);
        else if (std::fmod(d, 100) == 0) f = std::max(f, 2);
        else if (std::fmod(d, 10) != 0) f = 4;
        else f = std::max(f, 3);
    }
    return f;
}

int gapDecimals(double gap)
{
    int j = static_cast<int>(std::ceil(-std::log10(gap)));
    if (j < 0) return j;
    const double e = std::floor(std::pow(10.0, j + 2) * gap + 0.5);
    if (e >= 1000) return j - 1;
    if (std::fmod(e, 100) != 0) return std::fmod(e, 10) != 0 ? j + 2 : j + 1;
    return j;
}

}  // namespace

int autoDecimals(const std::vector<double>& values, bool logScale)
{
    if (values.size() < 2) return -1;
    const int f = fractionDecimals(values);
    int g = 0;
    double smallest = 1.7e300, largest = 0;
    for (std::size_t i = 1; i < values.size(); ++i) {
        const double gap = std::fabs(values[i] - values[i - 1]);
        // Repeated values have no gap to show, and NaN or infinite ones none
        // that decimals could.
        if (!(gap > 0) || !std::isfinite(gap)) continue;
        if (logScale) {
            smallest = std::min(smallest, gap);
            largest = std::max(largest, gap);
            if (largest > smallest * 9.9999) return -1;
        }
        g = std::max(g, gapDecimals(gap));
    }
    return std::max(f, g);
}

std::string chooseDateLabelFormat(const std::vector<double>& values, bool twoLines)
{
    bool dayNotFirst = false, monthNotFirst = false;
    for (double v : values) {
        if (v == kNoValue || !std::isfinite(v) || std::fabs(v) > 9e15) continue;
        const double second = std::floor(v + 0.5);
        ChartDate date;
        date.dateFromChartTime(static_cast<int64_t>(second));
        // Minutes, seconds and parts of a second count too: 5-minute ticks
        // within one hour, or tenths of a second around midnight, must not
        // all read as the same date. A part below a millisecond is taken for
        // the rounding of a whole second.
        if (date.getHour() != 0 || date.getMinute() != 0 || date.getSecond() != 0 || std::fabs(v - second) >= 0.001)
            return twoLines ? "{value|mm/dd/yy\nhh:nn:ss}" : "{value|mm/dd/yy hh:nn:ss}";
        if (date.getDay() != 1) dayNotFirst = true;
        if (date.getMonth() != 1) monthNotFirst = true;
    }
    if (dayNotFirst) return "{value|mm/dd/yyyy}";
    if (monthNotFirst) return "{value|mm/yyyy}";
    return "{value|yyyy}";
}

}  // namespace pv
