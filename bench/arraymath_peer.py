"""The same array maths as bench_arraymath, with numpy, pandas and
statsmodels. Reads the values that the benchmark wrote, then for each line
on its standard input runs every operation once and answers one line,
"movAvg s movMed s percentile s lowess s", so that it stays warm between the
benchmark's rounds."""
import sys
import time

import numpy as np
import pandas as pd
from statsmodels.nonparametric.smoothers_lowess import lowess

values_path, lowess_path, window, smoothness = sys.argv[1:5]
window, smoothness = int(window), float(smoothness)
x = np.fromfile(values_path, dtype=np.float64)
s = pd.Series(x)
ly = np.fromfile(lowess_path, dtype=np.float64)
lx = np.arange(len(ly), dtype=np.float64)

OPERATIONS = [
    ("movAvg", lambda: s.rolling(window).mean()),
    ("movMed", lambda: s.rolling(window).median()),
    ("percentile", lambda: np.percentile(x, 90)),
    ("lowess", lambda: lowess(ly, lx, frac=smoothness, it=0, delta=0.0)),
]


def timed(fn):
    start = time.perf_counter()
    fn()
    return time.perf_counter() - start


for _ in sys.stdin:
    print(" ".join(f"{name} {timed(fn)!r}" for name, fn in OPERATIONS))
    sys.stdout.flush()
