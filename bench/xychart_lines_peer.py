"""The same chart as bench_xychart_lines, drawn by matplotlib (Agg): a
700 x 325 PNG with six line series against a date x axis, a legend and a
title. Reads the x values (chart time, seconds since 0001-01-01) and the six
series that the benchmark wrote, draws the chart once to warm up, then once
more, timed, and prints "seconds cpu_seconds peak_kib": the wall and process
CPU time of the second draw and how far the resident size rose, over both
draws, above its level with the arrays loaded (the first figure is closed
and collected before the second draw). The benchmark starts a fresh process
for every draw it measures."""
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.dates as mdates  # noqa: E402
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402
from peer_draw import measure_second_draw  # noqa: E402

x_path, y_path, out_path = sys.argv[1], sys.argv[2], sys.argv[3]
x = np.fromfile(x_path, dtype=np.float64)
ys = np.fromfile(y_path, dtype=np.float64).reshape(6, len(x))
# Chart time counts seconds from 0001-01-01; matplotlib counts days from 1970.
days = x / 86400.0 - 719162.0
colours = ["#ff3333", "#33ff33", "#6666ff", "#ffff00", "#ff66ff", "#99ffff"]


def draw():
    fig = plt.figure(figsize=(7.0, 3.25), dpi=100)
    ax = fig.add_axes([65 / 700, 1 - 200 / 325, 600 / 700, 175 / 325])
    for i in range(6):
        ax.plot(days, ys[i], color=colours[i], linewidth=1, label="Series %d" % (i + 1))
    ax.xaxis.set_major_formatter(mdates.DateFormatter("%H:%M"))
    ax.legend(loc="lower center", ncol=6, fontsize=8, bbox_to_anchor=(0.5, -0.45), frameon=False)
    fig.suptitle("Six series", fontsize=10)
    fig.savefig(out_path, format="png")
    plt.close(fig)


measure_second_draw(draw)
