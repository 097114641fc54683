#pragma once
// The indicators that weigh price moves by volume: close location value,
// accumulation/distribution, Chaikin money flow and oscillator, ease of
// movement, on-balance volume, price-volume trend, negative and positive
// volume index (the percentage volume oscillator is the percentage price
// oscillator over the volumes).

#include "chartlib/plugin/finance/Series.h"

namespace pv::plugin::finance {

Series closeLocationValue(const Prices& p);
Series accumulationDistribution(const Prices& p);
Series chaikinMoneyFlow(const Prices& p, int period);
Series chaikinOscillator(const Prices& p);
Series easeOfMovement(const Prices& p);
Series onBalanceVolume(const Prices& p);
Series priceVolumeTrend(const Prices& p);
// An index from 100 that follows the close only where the volume fell (rose).
Series negativeVolumeIndex(const Prices& p);
Series positiveVolumeIndex(const Prices& p);

} // namespace pv::plugin::finance
