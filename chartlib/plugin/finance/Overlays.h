#pragma once
// The series that the composite draws over its main price chart: derived
// prices, moving averages of the close, band edges and the Parabolic SAR.

#include "chartlib/plugin/finance/Series.h"

namespace pv::plugin::finance {

Series weightedClose(const Prices& p); // (H + L + C + C) / 4
Series typicalPrice(const Prices& p);  // (H + L + C) / 3
Series medianPrice(const Prices& p);   // (H + L) / 2

// Two simple averages of period / 2 + 1 valid values each.
Series triMovingAvg(const Series& data, int period);
// (period × x(t) + (period − 1) × x(t−1) + … + 1 × x(t−period+1)) over
// period × (period + 1) / 2, over the valid values; a period below 1 counts as 1.
Series weightedMovingAvg(const Series& data, int period);

struct Band {
    Series upper, lower;
};
// Average ± bandWidth population deviations of the close; the lower edge never below 0.
Band bollingerBand(const Prices& p, int period, double bandWidth);
// Highest high and lowest low of the window.
Band donchianChannel(const Prices& p, int period);
// Average of the close × (1 ± range).
Band envelope(const Prices& p, int period, double range);

// The stop-and-reverse points over the highs and lows; missing at the
// first valid point and wherever the high or the low is missing.
Series parabolicSAR(const Prices& p, double accInitial, double accIncrement, double accMaximum);

} // namespace pv::plugin::finance
