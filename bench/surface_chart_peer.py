"""One round of bench_surface_chart's peer: matplotlib (Agg) draws the
benchmark's 200 x 200 surface as plot_surface with a colour map (every grid
cell, rstride = cstride = 1), contour lines projected on the floor (offset)
and a colour bar, and writes a PNG of the given size. Prints
"cpu wall" of building and writing the figure, imports left out."""
import sys
import time

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

z_path, n, width, height, png = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), sys.argv[5]
z = np.fromfile(z_path, dtype=np.float64).reshape(n, n)
axis = np.linspace(-5, 5, n)
x, y = np.meshgrid(axis, axis)

c0, w0 = time.process_time(), time.perf_counter()
fig = plt.figure(figsize=(width / 100, height / 100), dpi=100)
ax = fig.add_subplot(projection="3d")
surface = ax.plot_surface(x, y, z, cmap="jet", rstride=1, cstride=1, linewidth=0, antialiased=False)
ax.contour(x, y, z, zdir="z", offset=z.min(), cmap="jet", levels=10)
fig.colorbar(surface, shrink=0.6)
fig.savefig(png, format="png")
plt.close(fig)
print(time.process_time() - c0, time.perf_counter() - w0)
