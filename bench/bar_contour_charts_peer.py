"""The two charts of bench_bar_contour_charts, drawn by matplotlib (Agg), each
a 700 x 325 PNG from the values the benchmark wrote: 10,000 bars with a
title (bar width 0.75 of the spacing, as the engine's default gap of 0.25),
and contourf of a 500 x 500 grid in the same 20 levels with a colour bar.
For each line on its standard input it draws both once and answers one line,
"bars_cpu bars_wall contour_cpu contour_wall": this process's CPU time and
the wall time to build and write each, so that it stays warm between the
benchmark's rounds."""
import sys
import time

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

bars_path, axis_path, z_path, bars_png, contour_png = sys.argv[1:6]
values = np.fromfile(bars_path, dtype=np.float64)
x = np.arange(len(values))
axis = np.fromfile(axis_path, dtype=np.float64)
z = np.fromfile(z_path, dtype=np.float64).reshape(len(axis), len(axis))
levels = np.linspace(-2.0, 2.0, 21)


def box(left, top, width, height):
    return [left / 700, 1 - (top + height) / 325, width / 700, height / 325]


def draw_bars():
    fig = plt.figure(figsize=(7.0, 3.25), dpi=100)
    ax = fig.add_axes(box(65, 25, 600, 260))
    ax.bar(x, values, width=0.75, color="#3366cc", edgecolor="#000000", linewidth=1)
    fig.suptitle("10,000 bars", fontsize=10)
    fig.savefig(bars_png, format="png")
    plt.close(fig)


def draw_contour():
    fig = plt.figure(figsize=(7.0, 3.25), dpi=100)
    ax = fig.add_axes(box(50, 25, 520, 260))
    filled = ax.contourf(axis, axis, z, levels=levels, cmap="jet")
    fig.colorbar(filled, cax=fig.add_axes(box(590, 25, 15, 260)))
    fig.suptitle("z = sin(x) + cos(y)", fontsize=10)
    fig.savefig(contour_png, format="png")
    plt.close(fig)


def timed(draw):
    c0, w0 = time.process_time(), time.perf_counter()
    draw()
    return time.process_time() - c0, time.perf_counter() - w0


for _ in sys.stdin:
    print(*timed(draw_bars), *timed(draw_contour))
    sys.stdout.flush()
