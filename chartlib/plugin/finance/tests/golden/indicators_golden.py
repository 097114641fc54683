#!/usr/bin/python3
"""Writes indicators_golden.csv: random prices and volumes with missing
values, and every indicator series of the financial chart computed from
them by indicators_reference.py (numpy and pandas).

Run it by hand after changing either script (python3-numpy and
python3-pandas); the CSV is checked in, so the tests need no pandas.

Each line is a name and its values; "nan" is a missing value (the engine's
1.7e308). Names carry the parameters after colons, as the test asks for them.
"""
import sys

import numpy as np

import indicators_reference as ref

OUT = sys.argv[1] if len(sys.argv) > 1 else "indicators_golden.csv"
rng = np.random.default_rng(20240611)
N = 400

# A price walk with wide and narrow bars, a flat stretch where high, low and
# close are equal (the zero-by-zero values), and volumes with zeros.
close = 100 * np.exp(np.cumsum(rng.normal(0, 0.015, N)))
open_ = np.r_[close[0], close[:-1]] * (1 + rng.normal(0, 0.004, N))
high = np.maximum(open_, close) * (1 + np.abs(rng.normal(0, 0.006, N)))
low = np.minimum(open_, close) * (1 - np.abs(rng.normal(0, 0.006, N)))
volume = rng.uniform(2e5, 3e6, N).round()
flat = slice(150, 160)
open_[flat] = high[flat] = low[flat] = close[flat] = close[149]
volume[[40, 41, 155, 300]] = 0
close[200] = high[200]  # a close at the high
close[201] = low[201]   # and one at the low

# Missing values: whole days, a run of days, and single series.
for series in (high, low, open_, close, volume):
    series[::23] = np.nan
    series[250:256] = np.nan
close[5::37] = np.nan
volume[7::41] = np.nan
high[11::53] = np.nan
low[13::59] = np.nan

rows = []


def put(name, values):
    rows.append(name + "," + ",".join("nan" if np.isnan(v) else repr(float(v)) for v in values))


h, l, c, v = high, low, close, volume
for name, values in (("high", h), ("low", l), ("open", open_), ("close", c), ("volume", v)):
    put(name, values)

put("mma:14", ref.wilder(np.abs(ref.delta(c, 1)), 14))
for p in (14, 5):
    put(f"rsi:{p}", ref.rsi(c, p))
    put(f"mfi:{p}", ref.mfi(h, l, c, v, p))
    put(f"williamR:{p}", ref.william_r(h, l, c, p))
    put(f"aroonUp:{p}", ref.aroon(h, p, True))
    put(f"aroonDown:{p}", ref.aroon(l, p, False))
    put(f"aroonOsc:{p}", ref.aroon(h, p, True) - ref.aroon(l, p, False))
for p in (20, 5, 1, 100):
    put(f"cci:{p}", ref.cci(h, l, c, p))
# RSI is flat only up to its rounding over the flat stretch, which the
# stochastic would magnify: its window is longer than the stretch.
put("stochRSI:14", ref.stoch_rsi(c, 14))
put("ultimate:7:14:28", ref.ultimate(h, l, c, 7, 14, 28))
for kind, fn in (("fast", ref.fast_stochastic), ("slow", ref.slow_stochastic)):
    k, d = fn(h, l, c, 14, 3)
    put(f"{kind}K:14:3", k)
    put(f"{kind}D:14:3", d)
put("trueRange", ref.true_range(h, l, c))
put("trueLow", ref.true_low(l, c))

put("weightedClose", (h + l + c + c) / 4)
put("typicalPrice", ref.typical_price(h, l, c))
put("medianPrice", (h + l) / 2)
for p in (20, 5, 1, 0):
    put(f"sma:{p}", ref.sma(c, p))
    put(f"ema:{p}", ref.ema(c, p))
    put(f"tma:{p}", ref.tma(c, p))
    put(f"wma:{p}", ref.wma(c, p))
upper, lower = ref.bollinger(c, 20, 2)
put("bollingerUpper:20:2", upper)
put("bollingerLower:20:2", lower)
put("donchianUpper:20", ref.mmax(h, 20))
put("donchianLower:20", ref.mmin(l, 20))
put("envelopeUpper:20:0.1", ref.sma(c, 20) * (1 + 0.1))
put("envelopeLower:20:0.1", ref.sma(c, 20) * (1 - 0.1))
put("sar:0.02:0.02:0.2", ref.parabolic_sar(h, l, 0.02, 0.02, 0.2))

for name, series in zip(("macd", "macdSignal", "macdDivergence"), ref.macd(c, 26, 12, 9)):
    put(f"{name}:26:12:9", series)
for name, series in zip(("ppo", "ppoSignal", "ppoDivergence"), ref.percentage_oscillator(c, 26, 12, 9)):
    put(f"{name}:26:12:9", series)
for name, series in zip(("pvo", "pvoSignal", "pvoDivergence"), ref.percentage_oscillator(v, 26, 12, 9)):
    put(f"{name}:26:12:9", series)
put("trix:12", ref.trix(c, 12))
put("momentum:10", ref.momentum(c, 10))
put("momentum:0", ref.momentum(c, 0))
put("roc:10", ref.roc(c, 10))
put("dpo:20", ref.dpo(c, 20))
put("dpo:5", ref.dpo(c, 5))
put("performance:3", ref.performance(c, 3))
for name, series in zip(("plusDI", "minusDI", "adx"), ref.adx(h, l, c, 14)):
    put(f"{name}:14", series)

tr, average = ref.atr(h, l, c, 14)
put("atr:14", average)
put("stdDev:20", ref.msd(c, 20))
put("bollingerWidth:20:2.5", ref.bollinger_width(c, 20, 2.5))
put("donchianWidth:20", ref.donchian_width(h, l, 20))
put("chaikinVolatility:10:10", ref.chaikin_volatility(h, l, 10, 10))
put("massIndex", ref.mass_index(h, l))

put("clv", ref.clv(h, l, c))
put("accDist", ref.acc_dist(h, l, c, v))
put("chaikinMoneyFlow:20", ref.chaikin_money_flow(h, l, c, v, 20))
put("chaikinOscillator", ref.chaikin_oscillator(h, l, c, v))
put("emv", ref.ease_of_movement(h, l, v))
put("obv", ref.obv(c, v))
put("pvt", ref.pvt(c, v))
put("nvi", ref.nvi(c, v))
put("pvi", ref.pvi(c, v))

with open(OUT, "w") as f:
    f.write("\n".join(rows) + "\n")
