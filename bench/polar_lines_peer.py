"""The chart of bench_polar_lines drawn by matplotlib's polar axes (Agg): a
600 x 600 PNG of six line series, angle 0 at the top and growing
clockwise, angular grid lines every 30 degrees. Reads the angles (degrees)
and the six series of radii that the benchmark wrote, draws the chart once
to warm up, then once more, timed, and prints "seconds cpu_seconds
peak_kib" as bench/peer_draw.py says. The benchmark starts a fresh process
for every draw it measures."""
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402
from peer_draw import measure_second_draw  # noqa: E402

angle_path, radius_path, out_path = sys.argv[1], sys.argv[2], sys.argv[3]
theta = np.deg2rad(np.fromfile(angle_path, dtype=np.float64))
radii = np.fromfile(radius_path, dtype=np.float64).reshape(6, len(theta))
colours = ["#ff3333", "#33aa33", "#6666ff", "#ccaa00", "#ff66ff", "#33aaaa"]


def draw():
    fig = plt.figure(figsize=(6.0, 6.0), dpi=100)
    ax = fig.add_axes([40 / 600, 40 / 600, 520 / 600, 520 / 600], projection="polar")
    ax.set_theta_zero_location("N")
    ax.set_theta_direction(-1)
    ax.set_thetagrids(range(0, 360, 30))
    for i in range(6):
        ax.plot(theta, radii[i], color=colours[i], linewidth=1)
    ax.set_rlim(0, None)
    fig.savefig(out_path, format="png")
    plt.close(fig)


measure_second_draw(draw)
