#pragma once
// The moving-average oscillators (MACD, percentage price oscillator, TRIX),
// the momentum measures (momentum, rate of change, detrended price
// oscillator, performance) and the directional movement index.

#include "chartlib/plugin/finance/Series.h"

namespace pv::plugin::finance {

// A line, its exponential average and their difference.
struct SignalLine {
    Series line, signal, divergence;
};

// ema(period2) − ema(period1) of the close.
SignalLine macd(const Prices& p, int period1, int period2, int period3);
// The same difference in per cent of ema(period2), over any series.
SignalLine percentageOscillator(const Series& x, int period1, int period2, int period3);
Series trix(const Prices& p, int period);
Series momentum(const Prices& p, int period);
Series rateOfChange(const Prices& p, int period);
Series detrendedPriceOscillator(const Prices& p, int period);
// The change of each close from the first close on display, in per cent;
// empty when there is no usable first close.
Series performance(const Prices& p);

struct DirectionalMovement {
    Series plusDI, minusDI, adx;
};
DirectionalMovement directionalMovement(const Prices& p, int period);

} // namespace pv::plugin::finance
