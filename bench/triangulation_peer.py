"""The same work as bench_triangulation with scipy: reads the points the
benchmark wrote and prints "name seconds" (best of the repeats) for the
Delaunay triangulation and for linear interpolation onto the raster."""
import sys
import time

import numpy as np
from scipy.interpolate import LinearNDInterpolator
from scipy.spatial import Delaunay

x_path, y_path, z_path, width, step, repeats = sys.argv[1:7]
width, step, repeats = int(width), int(step), int(repeats)
pts = np.stack([np.fromfile(x_path, dtype=np.int32), np.fromfile(y_path, dtype=np.int32)], axis=1).astype(float)
z = np.fromfile(z_path, dtype=np.float64)
gx, gy = np.meshgrid(np.arange(width) * step, np.arange(width) * step)
samples = np.stack([gx.ravel(), gy.ravel()], axis=1).astype(float)


def best(fn):
    times = []
    for _ in range(repeats):
        start = time.perf_counter()
        fn()
        times.append(time.perf_counter() - start)
    return min(times)


print("triangulate", best(lambda: Delaunay(pts)))
tri = Delaunay(pts)
print("interpolate", best(lambda: LinearNDInterpolator(tri, z)(samples)))
