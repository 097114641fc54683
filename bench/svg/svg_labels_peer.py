"""The text labels of bench_svg written as SVG text elements by matplotlib
(svg.fonttype "none": each label a <text> element, as the engine writes it),
13 px Liberation Sans on an 800 x 600 figure. Reads the labels (one "x y text"
per line, x and y the top-left corner in pixels from the top) from the file
named first; then for each line "svg" or "svgz" on its standard input builds
the figure, writes it into memory (svgz: gzip level 6, as the engine's) and
answers "seconds bytes", staying warm between the benchmark's rounds."""
import gzip
import io
import sys
import time

import matplotlib

matplotlib.use("Agg")
matplotlib.rcParams["svg.fonttype"] = "none"
matplotlib.rcParams["svg.hashsalt"] = "pv"  # ids that do not change from run to run
import matplotlib.pyplot as plt  # noqa: E402

WIDTH, HEIGHT, DPI, PIXELS = 800, 600, 100, 13

labels = []
with open(sys.argv[1], encoding="utf-8") as stream:
    for line in stream:
        x, y, text = line.rstrip("\n").split(" ", 2)
        labels.append((int(x), int(y), text))


def write(compress):
    fig = plt.figure(figsize=(WIDTH / DPI, HEIGHT / DPI), dpi=DPI)
    for x, y, text in labels:
        # Figure fractions from the bottom left (the SVG is written at 72 dpi,
        # the same picture in points); the label's top at y.
        fig.text(x / WIDTH, 1 - y / HEIGHT, text, fontsize=PIXELS * 72 / DPI, family="Liberation Sans",
                 color="#203060", va="top")
    out = io.BytesIO()
    fig.savefig(out, format="svg")
    plt.close(fig)
    data = out.getvalue()
    return gzip.compress(data, compresslevel=6) if compress else data


for request in sys.stdin:
    start = time.perf_counter()
    size = len(write(request.strip() == "svgz"))
    print(time.perf_counter() - start, size)
    sys.stdout.flush()
