"""The peer of bench_chartframe: matplotlib (Agg) draws the same empty
700 x 325 framed figure with a title and a 6-entry legend to PNG in memory,
the given number of times. Prints "seconds bytes" (the total time and the
size of the last PNG); with a path as the third argument it also writes the
last PNG there."""
import io
import sys
import time

import matplotlib

matplotlib.use("Agg")
from matplotlib.backends.backend_agg import FigureCanvasAgg  # noqa: E402
from matplotlib.figure import Figure  # noqa: E402
from matplotlib.patches import Patch  # noqa: E402

count = int(sys.argv[1])
title = sys.argv[2]
names = sys.argv[3].split(",")
colors = ["#%06x" % int(c, 16) for c in sys.argv[4].split(",")]
out_path = sys.argv[5] if len(sys.argv) > 5 else None


def render():
    fig = Figure(figsize=(7.0, 3.25), dpi=100, facecolor="white", edgecolor="black", linewidth=1)
    FigureCanvasAgg(fig)
    fig.suptitle(title, fontsize=12)
    handles = [Patch(facecolor=c, edgecolor="black", label=n) for n, c in zip(names, colors)]
    fig.legend(handles=handles, loc="upper left", bbox_to_anchor=(0.07, 0.88), ncol=len(handles),
               fontsize=10, frameon=False)
    buf = io.BytesIO()
    fig.savefig(buf, format="png")
    return buf.getvalue()


render()  # warm-up: font cache and imports
start = time.perf_counter()
for _ in range(count):
    png = render()
seconds = time.perf_counter() - start
if out_path:
    with open(out_path, "wb") as f:
        f.write(png)
print(seconds, len(png))
sys.stdout.flush()
