"""The same array maths as bench_arraymath, with numpy, pandas and
statsmodels. Reads the values that the benchmark wrote, then for each line
on its standard input, the name of an operation, runs it once and answers
with the CPU seconds of this thread that it took, so that it stays warm
between the benchmark's rounds. An operation that changes the items writes
into a fresh copy (made before the clock starts), as the engine changes its
own copy."""
import sys
import time

import numpy as np
import pandas as pd
from statsmodels.nonparametric.smoothers_lowess import lowess

values_path, other_path, lowess_path, window, smoothness, smoothing = sys.argv[1:7]
window, smoothness, smoothing = int(window), float(smoothness), float(smoothing)
x = np.fromfile(values_path, dtype=np.float64)
y = np.fromfile(other_path, dtype=np.float64)
s = pd.Series(x)
ly = np.fromfile(lowess_path, dtype=np.float64)
lx = np.arange(len(ly), dtype=np.float64)
first = x[0]


def shift(a):
    np.copyto(a[1:], x[:-1])
    a[0] = 0


def delta(a):
    np.subtract(x[1:], x[:-1], out=a[1:])
    a[0] = 1.7e308


def rate(a):
    np.divide(x[1:], x[:-1], out=a[1:])
    a[0] = 1.7e308


def replace(a):
    a[a == first] = 0


def select(a):
    a[y <= 0] = 0


# name -> (changes the items, the work)
OPERATIONS = {
    "create": (False, lambda: np.array(x)),
    "add2": (True, lambda a: np.add(a, 1.5, out=a)),
    "sub2": (True, lambda a: np.subtract(a, 1.5, out=a)),
    "mul2": (True, lambda a: np.multiply(a, 1.5, out=a)),
    "div2": (True, lambda a: np.divide(a, 1.5, out=a)),
    "add": (True, lambda a: np.add(a, y, out=a)),
    "sub": (True, lambda a: np.subtract(a, y, out=a)),
    "mul": (True, lambda a: np.multiply(a, y, out=a)),
    "div": (True, lambda a: np.divide(a, y, out=a)),
    "abs": (True, lambda a: np.abs(a, out=a)),
    "acc": (True, lambda a: np.cumsum(a, out=a)),
    "replace": (True, replace),
    "selectGTZ": (True, select),
    "shift": (True, shift),
    "delta": (True, delta),
    "rate": (True, rate),
    "max": (False, lambda: np.max(x)),
    "min": (False, lambda: np.min(x)),
    "sum": (False, lambda: np.sum(x)),
    "avg": (False, lambda: np.mean(x)),
    "stdDev": (False, lambda: np.std(x)),
    "maxIndex": (False, lambda: np.argmax(x)),
    "minIndex": (False, lambda: np.argmin(x)),
    "med": (False, lambda: np.median(x)),
    "percentile": (False, lambda: np.percentile(x, 90)),
    "movAvg": (False, lambda: s.rolling(window).mean()),
    "movStdDev": (False, lambda: s.rolling(window).std(ddof=0)),
    "movMax": (False, lambda: s.rolling(window).max()),
    "movMin": (False, lambda: s.rolling(window).min()),
    "movMed": (False, lambda: s.rolling(window).median()),
    "expAvg": (False, lambda: s.ewm(alpha=smoothing, adjust=False).mean()),
    "lowess": (False, lambda: lowess(ly, lx, frac=smoothness, it=0, delta=0.0)),
}


def timed(name):
    changes, work = OPERATIONS[name]
    if changes:
        a = x.copy()
        start = time.thread_time()
        work(a)
    else:
        start = time.thread_time()
        work()
    return time.thread_time() - start


for line in sys.stdin:
    print(repr(timed(line.strip())))
    sys.stdout.flush()
