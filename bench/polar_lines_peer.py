"""The chart of bench_polar_lines drawn by matplotlib's polar axes (Agg): a
600 x 600 PNG of six line series, angle 0 at the top and growing
clockwise, angular grid lines every 30 degrees. Reads the angles (degrees)
and the six series of radii that the benchmark wrote, draws the chart once
to warm up, then once more, timed, and prints "cpu_seconds wall_seconds
peak_kib": the process CPU and wall time of the second draw and how far the
resident size rose, over both draws, above its level with the arrays loaded
(the first figure is closed and collected before the second draw). The
benchmark starts a fresh process for every draw it measures."""
import gc
import sys
import time

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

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


def status_kib(field):
    with open("/proc/self/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    return 0


with open("/proc/self/clear_refs", "w") as refs:
    refs.write("5")  # the peak starts again from the present size
base = status_kib("VmRSS")
draw()
gc.collect()
start, start_cpu = time.perf_counter(), time.process_time()
draw()
cpu = time.process_time() - start_cpu
wall = time.perf_counter() - start
print(cpu, wall, status_kib("VmHWM") - base)
sys.stdout.flush()
