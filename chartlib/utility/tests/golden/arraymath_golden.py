#!/usr/bin/python3
"""Writes arraymath_golden.csv: inputs and expected results of the array
maths, computed independently with numpy, pandas and statsmodels.

Run it by hand after changing it (python3-numpy, python3-pandas and
python3-statsmodels); the CSV is checked in, so the tests need no pandas.

Each line is a name and its values; "nan" is a missing item (the engine's
1.7e308). Where the engine's rule differs from pandas, the engine's rule is
the one computed here, and the comment says how:
- Moving windows count valid items only: pandas rolls over the series with
  its missing items dropped, and the result is put back at the valid places.
- rate(k) is x / (the valid item k places earlier), with 0 / 0 = 1 and
  x / 0 missing, where pandas would give NaN and infinities.
- aggregate's first and last are the group's first and last item as they are
  (pandas' first() and last() skip missing items); the other reductions skip
  missing items like pandas does, and a group without valid items gives
  missing (count: 0).
- LOWESS: statsmodels with delta 0 (every point fitted), robust passes included.
"""
import sys

import numpy as np
import pandas as pd
from statsmodels.nonparametric.smoothers_lowess import lowess as sm_lowess

OUT = sys.argv[1] if len(sys.argv) > 1 else "arraymath_golden.csv"
rng = np.random.default_rng(20101101)
N = 600

# A noisy walk with gaps: every 17th item and a short run are missing.
x = 100 + np.cumsum(rng.normal(0, 1, N))
x[::17] = np.nan
x[300:306] = np.nan
y = 0.5 * np.nan_to_num(x, nan=100) + rng.normal(0, 3, N)
y[::23] = np.nan

rows = []


def put(name, values):
    rows.append(name + "," + ",".join("nan" if np.isnan(v) else repr(float(v)) for v in values))


def on_valid(values, fn):
    s = pd.Series(values)
    valid = s.dropna()
    out = pd.Series(np.nan, index=s.index)
    out[valid.index] = fn(valid.reset_index(drop=True)).to_numpy()
    return out.to_numpy()


put("x", x)
put("y", y)
for n in (2, 5, 50):
    put(f"movAvg:{n}", on_valid(x, lambda v: v.rolling(n).mean()))
    put(f"movMax:{n}", on_valid(x, lambda v: v.rolling(n).max()))
    put(f"movMin:{n}", on_valid(x, lambda v: v.rolling(n).min()))
    put(f"movStdDev:{n}", on_valid(x, lambda v: v.rolling(n).std(ddof=0)))
    put(f"movMed:{n}", on_valid(x, lambda v: v.rolling(n).median()))
for n, p in ((10, 25), (7, 90), (50, 3)):
    put(f"movPercentile:{n}:{p}", on_valid(x, lambda v: v.rolling(n).quantile(p / 100, interpolation="linear")))
for k in (1, 3):
    put(f"delta:{k}", on_valid(x, lambda v: v.diff(k)))


def rate(v, k):
    prev = v.shift(k)
    out = v / prev
    out[(prev == 0) & (v == 0)] = 1.0
    out[(prev == 0) & (v != 0)] = np.nan
    return out


# A series with zeros for the rate's 0 / 0 and x / 0 cases.
z = np.round(rng.normal(0, 1, 200)).astype(float)
z[::11] = np.nan
put("z", z)
put("rate:1", on_valid(z, lambda v: rate(v, 1)))
put("rate:2", on_valid(x, lambda v: rate(v, 2)))
for s in (0.1, 0.5):
    put(f"expAvg:{s}", on_valid(x, lambda v: v.ewm(alpha=s, adjust=False).mean()))

# Moving correlation over pairs that are both valid.
pairs = pd.DataFrame({"x": x, "y": y})
both = pairs.dropna()
for n in (5, 30):
    out = pd.Series(np.nan, index=pairs.index)
    r = both["x"].reset_index(drop=True).rolling(n).corr(both["y"].reset_index(drop=True))
    out[both.index] = r.to_numpy()
    put(f"movCorr:{n}", out.to_numpy())

valid = x[~np.isnan(x)]
put("percentile", [np.percentile(valid, p, method="linear") for p in (0, 1, 25, 50, 62.5, 99, 100)])
put("reductions", [valid.sum(), valid.mean(), valid.std(ddof=0), np.median(valid), valid.max(), valid.min()])

# Aggregation: the object marks group starts (anything but missing); the
# source holds values with gaps, and groups of all-missing values occur.
labels = np.full(N, np.nan)
starts = np.sort(rng.choice(np.arange(1, N), 50, replace=False))
labels[0] = 0
labels[starts] = starts
src = x.copy()
src[starts[5]:starts[6]] = np.nan  # a group without valid items
put("groupStarts", labels)
put("src", src)
group = pd.Series(labels).ffill()
frame = pd.DataFrame({"g": group, "v": src})
g = frame.groupby("g", sort=True)["v"]
no_valid = g.count() == 0


def masked(series):
    out = series.copy()
    out[no_valid] = np.nan
    return out.to_numpy()


put("aggregate:0", masked(g.sum()))
put("aggregate:1", masked(g.mean()))
put("aggregate:2", masked(g.std(ddof=0)))
put("aggregate:3", masked(g.min()))
put("aggregate:4", masked(g.median()))
put("aggregate:5", masked(g.max()))
put("aggregate:6:30", masked(g.quantile(0.3, interpolation="linear")))
put("aggregate:7", masked(g.apply(lambda v: v.iloc[0])))
put("aggregate:8", masked(g.apply(lambda v: v.iloc[-1])))
put("aggregate:9", g.count().to_numpy().astype(float))

# LOWESS on data that no line fits: a noisy sine with outliers.
lx = np.sort(rng.uniform(0, 10, 400))
ly = np.sin(lx) + rng.normal(0, 0.3, 400)
ly[::37] += 4
put("lowessX", lx)
put("lowessY", ly)
for f, it in ((0.25, 0), (0.1, 0), (0.3, 2)):
    fit = sm_lowess(ly, lx, frac=f, it=it, delta=0.0, return_sorted=False)
    put(f"lowess:{f}:{it}", fit)

with open(OUT, "w") as out:
    out.write("\n".join(rows) + "\n")
