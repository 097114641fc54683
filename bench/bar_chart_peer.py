"""The same chart as bench_bar_chart, drawn by matplotlib (Agg): a 700 x 325
PNG with one bar per value (bar width 0.75 of the spacing, as the engine's
default gap of 0.25) and a title. Reads the values the benchmark wrote and
prints the best time of the repeats to build and write the chart."""
import sys
import time

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

values_path, out_path, repeats = sys.argv[1], sys.argv[2], int(sys.argv[3])
values = np.fromfile(values_path, dtype=np.float64)
x = np.arange(len(values))


def draw():
    fig = plt.figure(figsize=(7.0, 3.25), dpi=100)
    ax = fig.add_axes([65 / 700, 1 - 285 / 325, 600 / 700, 260 / 325])
    ax.bar(x, values, width=0.75, color="#3366cc", edgecolor="#000000", linewidth=1)
    fig.suptitle("Bars", fontsize=10)
    fig.savefig(out_path, format="png")
    plt.close(fig)


best = 1e30
for _ in range(repeats):
    start = time.perf_counter()
    draw()
    best = min(best, time.perf_counter() - start)
print(best)
sys.stdout.flush()
