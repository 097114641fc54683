"""The financial chart's indicators with numpy and pandas, as
bench_finance_indicators computes them, family by family: the formulas of
chartlib/plugin/finance/tests/golden/indicators_reference.py (valid values
only in every window, the same zero-by-zero values) with the benchmark's
periods. Reads the prices the benchmark wrote, then for each line on its
standard input computes every family once and answers one line,
"oscillators s trend s volatility s volume s", so that it stays warm between
the benchmark's rounds."""
import os
import sys
import time

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "chartlib", "plugin", "finance", "tests", "golden"))
import indicators_reference as ref  # noqa: E402

h, l, o, c, v = (np.fromfile(path, dtype=np.float64) for path in sys.argv[1:6])


def oscillators():
    ref.rsi(c, 14)
    ref.stoch_rsi(c, 14)
    ref.mfi(h, l, c, v, 14)
    ref.ultimate(h, l, c, 7, 14, 28)
    ref.william_r(h, l, c, 14)
    ref.fast_stochastic(h, l, c, 14, 3)
    ref.slow_stochastic(h, l, c, 14, 3)
    ref.aroon(h, 25, True), ref.aroon(l, 25, False)
    ref.aroon(h, 25, True) - ref.aroon(l, 25, False)
    ref.cci(h, l, c, 20)


def trend():
    ref.macd(c, 26, 12, 9)
    ref.percentage_oscillator(c, 26, 12, 9)
    ref.trix(c, 12)
    ref.momentum(c, 10)
    ref.roc(c, 10)
    ref.dpo(c, 20)
    ref.performance(c, 0)
    ref.adx(h, l, c, 14)


def volatility():
    ref.atr(h, l, c, 14)
    ref.msd(c, 20)
    ref.bollinger_width(c, 20, 2)
    ref.donchian_width(h, l, 20)
    ref.chaikin_volatility(h, l, 10, 10)
    ref.mass_index(h, l)


def volume():
    ref.clv(h, l, c)
    ref.acc_dist(h, l, c, v)
    ref.chaikin_money_flow(h, l, c, v, 21)
    ref.chaikin_oscillator(h, l, c, v)
    ref.sma(ref.ease_of_movement(h, l, v), 14)
    ref.obv(c, v)
    ref.pvt(c, v)
    ref.sma(ref.nvi(c, v), 255)
    ref.sma(ref.pvi(c, v), 255)
    ref.percentage_oscillator(v, 26, 12, 9)
    d = ref.delta(c, 1)
    d[0] = 0
    ref.select_gtz(v, d), ref.select_ltz(v, d), ref.select_eqz(v, d)


FAMILIES = [("oscillators", oscillators), ("trend", trend), ("volatility", volatility), ("volume", volume)]


def timed(fn):
    start = time.perf_counter()
    fn()
    return time.perf_counter() - start


for _ in sys.stdin:
    print(" ".join(f"{name} {timed(fn)!r}" for name, fn in FAMILIES))
    sys.stdout.flush()
