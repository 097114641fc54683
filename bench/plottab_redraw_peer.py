"""The peer of bench_plottab_redraw: the plot tab's figure drawn by
matplotlib (Agg, 700 x 325 pixels): eight series on one x axis, six with
circle markers and two with square markers, 2-pixel lines, a legend in a row
and white horizontal grid lines, from the x values and series that the
benchmark wrote as raw doubles. The figure is built once; then each line on
standard input ("full" or "zoom") sets the x limits to the whole range or to
1 % of it about the middle and redraws the canvas, and the answer is
"seconds cpu_seconds" of that redraw."""
import sys
import time

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

x_path, y_path, series = sys.argv[1], sys.argv[2], int(sys.argv[3])
x = np.fromfile(x_path, dtype=np.float64)
ys = np.fromfile(y_path, dtype=np.float64).reshape(series, len(x))
colours = ["#ff0000", "#00ff00", "#0000ff", "#8000ff", "#000000", "#800000", "#800000", "#4c4c4c"]
px = 72.0 / 100  # points per pixel at 100 dpi

fig = plt.figure(figsize=(7.0, 3.25), dpi=100)
ax = fig.add_axes([65 / 700, 1 - 200 / 325, 600 / 700, 175 / 325])
ax.set_facecolor("#eef5ff")
ax.grid(axis="y", color="white")
for i in range(series):
    ax.plot(x, ys[i], color=colours[i % len(colours)], linewidth=2 * px, marker="o" if i < 6 else "s",
            markersize=4 * px, label=("pH%d" % (i + 1)) if i < 6 else ("CTD  Temp%d" % (i - 5)))
ax.legend(loc="upper left", ncol=series, fontsize=10 * px * 100 / 72, bbox_to_anchor=(250 / 600 - 65 / 600, -0.2),
          frameon=False)
fig.canvas.draw()
span = x[-1] - x[0]
for line in sys.stdin:
    if line.strip() == "zoom":
        ax.set_xlim(x[0] + span * 0.5, x[0] + span * 0.51)
    else:
        ax.set_xlim(x[0], x[-1])
    start, start_cpu = time.perf_counter(), time.process_time()
    fig.canvas.draw()
    print(time.perf_counter() - start, time.process_time() - start_cpu)
    sys.stdout.flush()
