"""The same work as bench_triangulation with scipy: reads the points the
benchmark wrote, then answers each line on its standard input with
"triangulate seconds interpolate seconds smooth seconds": one Delaunay
triangulation, and one linear and one smooth (Clough-Tocher) interpolation
onto the raster from a triangulation made at the start."""
import sys

import numpy as np
from peer_rounds import serve, timed
from scipy.interpolate import CloughTocher2DInterpolator, LinearNDInterpolator
from scipy.spatial import Delaunay

x_path, y_path, z_path, width, step = sys.argv[1:6]
width, step = int(width), int(step)
pts = np.stack([np.fromfile(x_path, dtype=np.int32), np.fromfile(y_path, dtype=np.int32)], axis=1).astype(float)
z = np.fromfile(z_path, dtype=np.float64)
gx, gy = np.meshgrid(np.arange(width) * step, np.arange(width) * step)
samples = np.stack([gx.ravel(), gy.ravel()], axis=1).astype(float)
tri = Delaunay(pts)


def round_times():
    triangulate, _ = timed(lambda: Delaunay(pts))
    interpolate, _ = timed(lambda: LinearNDInterpolator(tri, z)(samples))
    smooth, _ = timed(lambda: CloughTocher2DInterpolator(tri, z)(samples))
    return "triangulate %r interpolate %r smooth %r" % (triangulate, interpolate, smooth)


serve(round_times)
