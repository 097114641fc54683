"""The peer of bench_pie_meter_charts: matplotlib (Agg) drawing the same
charts from the values the benchmark wrote, one round per command read from
stdin, so that the two sides alternate while this process stays loaded:
  pie12      a pie of 12 sectors with labels and percentages, exploded
             sectors and a shadow, 600 x 400 PNG;
  pie1000    a pie of 1,000 sectors with labels, 600 x 400 PNG;
  meter N    a gauge of three coloured wedges, tick labels and an arrow,
             drawn and written as a 300 x 200 PNG N times, the arrow at a
             new value each time.
Answers each command with this process's CPU seconds for it."""
import io
import math
import sys
import time

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402
from matplotlib.patches import FancyArrow, Wedge  # noqa: E402

values12 = np.fromfile(sys.argv[1], dtype=np.float64)
values1000 = np.fromfile(sys.argv[2], dtype=np.float64)
out = sys.argv[3]
labels12 = ["Region %d" % i for i in range(len(values12))]
labels1000 = ["s%d" % i for i in range(len(values1000))]


def pie12():
    fig = plt.figure(figsize=(6.0, 4.0), dpi=100)
    ax = fig.add_axes([0, 0, 1, 0.9])
    explode = [0.08 if i in (2, 7) else 0 for i in range(len(values12))]
    ax.pie(values12, labels=labels12, autopct="%.2f%%", explode=explode, shadow=True, startangle=90,
           counterclock=False, textprops={"fontsize": 8})
    fig.suptitle("Twelve sectors", fontsize=11)
    fig.savefig(out + "_pie12.png", format="png")
    plt.close(fig)


def pie1000():
    fig = plt.figure(figsize=(6.0, 4.0), dpi=100)
    ax = fig.add_axes([0, 0, 1, 1])
    ax.pie(values1000, labels=labels1000, startangle=90, counterclock=False, textprops={"fontsize": 6})
    fig.savefig(out + "_pie1000.png", format="png")
    plt.close(fig)


def meter(frames):
    fig = plt.figure(figsize=(3.0, 2.0), dpi=100)
    ax = fig.add_axes([0, 0, 1, 1])
    ax.set_xlim(-1.2, 1.2)
    ax.set_ylim(-0.3, 1.3)
    ax.set_aspect("equal")
    ax.axis("off")
    for lo, hi, colour in ((0, 60, "#ff8080"), (60, 80, "#80ff80"), (80, 100, "#8080ff")):
        # Value 0 at 9 o'clock, 100 at 3 o'clock; matplotlib counts angles anticlockwise from 3.
        ax.add_patch(Wedge((0, 0), 1.0, 180 - hi * 1.8, 180 - lo * 1.8, width=0.1, color=colour))
    for v in range(0, 101, 10):
        a = math.radians(180 - v * 1.8)
        ax.plot([0.9 * math.cos(a), math.cos(a)], [0.9 * math.sin(a), math.sin(a)], color="black", lw=1)
        ax.text(0.78 * math.cos(a), 0.78 * math.sin(a), str(v), ha="center", va="center", fontsize=8)
    arrow = None
    buffer = io.BytesIO()
    for i in range(frames):
        value = (i * 37) % 101
        a = math.radians(180 - value * 1.8)
        if arrow is not None:
            arrow.remove()
        arrow = FancyArrow(0, 0, 0.85 * math.cos(a), 0.85 * math.sin(a), width=0.03, color="red")
        ax.add_patch(arrow)
        buffer.seek(0)
        buffer.truncate()
        fig.savefig(buffer, format="png")
    plt.close(fig)


for line in sys.stdin:
    words = line.split()
    if not words:
        continue
    start = time.process_time()
    if words[0] == "pie12":
        pie12()
    elif words[0] == "pie1000":
        pie1000()
    elif words[0] == "meter":
        meter(int(words[1]))
    else:
        break
    print(time.process_time() - start)
    sys.stdout.flush()
