#pragma once
// The bounded oscillators: stochastic RSI, money flow index, ultimate
// oscillator, Williams %R, fast and slow stochastic, Aroon oscillator and
// commodity channel index (RSI and Aroon are building blocks).

#include "chartlib/plugin/finance/Series.h"

namespace pv::plugin::finance {

struct Stochastic {
    Series k, d;
};

Series stochRSI(const Prices& p, int period);
Series moneyFlowIndex(const Prices& p, int period);
Series ultimateOscillator(const Prices& p, int period1, int period2, int period3);
Series williamR(const Prices& p, int period);
// %K over period1 and %D, its average over period2; the slow %K is the fast
// one averaged over 3.
Stochastic fastStochastic(const Prices& p, int period1, int period2);
Stochastic slowStochastic(const Prices& p, int period1, int period2);
Series aroonOscillator(const Prices& p, int period);
Series commodityChannelIndex(const Prices& p, int period);

} // namespace pv::plugin::finance
