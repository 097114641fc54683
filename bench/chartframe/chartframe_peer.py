"""The peer of bench_chartframe: matplotlib (Agg) draws the same empty
700 x 325 framed figure with a title and a 6-entry legend to PNG in memory.
After one draw to warm up, answers each line on its standard input with
"seconds bytes": the time of the given number of draws and the size of the
last PNG; with a path as the fifth argument it also writes the last PNG
there."""
import io
import os
import sys

import matplotlib

matplotlib.use("Agg")
from matplotlib.backends.backend_agg import FigureCanvasAgg  # noqa: E402
from matplotlib.figure import Figure  # noqa: E402
from matplotlib.patches import Patch  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from peer_rounds import serve, timed  # noqa: E402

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


def draw_all():
    for _ in range(count):
        png = render()
    return png


def one_round():
    seconds, png = timed(draw_all)
    if out_path:
        with open(out_path, "wb") as f:
            f.write(png)
    return "%r %d" % (seconds, len(png))


render()  # warm-up: font cache and imports
serve(one_round)
