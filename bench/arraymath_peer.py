"""The same array maths as bench_arraymath, with numpy, pandas and
statsmodels: reads the values that the benchmark wrote and prints one line
per operation, "name seconds" (best of the repeats)."""
import sys
import time

import numpy as np
import pandas as pd
from statsmodels.nonparametric.smoothers_lowess import lowess

values_path, lowess_path, window, smoothness, repeats = sys.argv[1:6]
window, smoothness, repeats = int(window), float(smoothness), int(repeats)
x = np.fromfile(values_path, dtype=np.float64)
s = pd.Series(x)
ly = np.fromfile(lowess_path, dtype=np.float64)
lx = np.arange(len(ly), dtype=np.float64)


def best(fn, n):
    times = []
    for _ in range(n):
        start = time.perf_counter()
        fn()
        times.append(time.perf_counter() - start)
    return min(times)


print("movAvg", best(lambda: s.rolling(window).mean(), repeats))
print("movMed", best(lambda: s.rolling(window).median(), repeats))
print("percentile", best(lambda: np.percentile(x, 90), repeats))
print("lowess", best(lambda: lowess(ly, lx, frac=smoothness, it=0, delta=0.0), 1))
sys.stdout.flush()
