#pragma once
// The volatility measures: average true range, moving standard deviation,
// Bollinger band width, Donchian channel width, Chaikin volatility and the
// mass index (the true range itself is a building block).

#include "chartlib/plugin/finance/Series.h"

namespace pv::plugin::finance {

Series averageTrueRange(const Prices& p, int period);
Series movingStdDev(const Prices& p, int period);
Series bollingerWidth(const Prices& p, int period, double width);
Series donchianWidth(const Prices& p, int period);
Series chaikinVolatility(const Prices& p, int period1, int period2);
Series massIndex(const Prices& p);

} // namespace pv::plugin::finance
