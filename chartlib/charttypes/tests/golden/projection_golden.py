"""Reference values for the 3-D projection tests, computed with numpy.

Writes projection_golden.txt: view rotations built from three angles and
their normal matrices (transposed inverses), projected points with offset
and perspective, and Newell normals of random planar polygons.
Run: /usr/bin/python3 projection_golden.py > projection_golden.txt
"""
import numpy as np

rng = np.random.default_rng(20261212)


def rx(a):
    c, s = np.cos(a), np.sin(a)
    return np.array([[1, 0, 0], [0, c, s], [0, -s, c]])


def ry(a):
    c, s = np.cos(a), np.sin(a)
    return np.array([[c, 0, -s], [0, 1, 0], [s, 0, c]])


def rz(a):
    c, s = np.cos(a), np.sin(a)
    return np.array([[c, s, 0], [-s, c, 0], [0, 0, 1]])


def fmt(values):
    return " ".join(repr(float(v)) for v in values)


for _ in range(6):
    a, b, c = rng.uniform(-np.pi, np.pi, 3)
    m = rz(a) @ rx(b) @ ry(c)
    # A scaled rotation, so that the inverse is not just the transpose.
    m = m * np.array([[1.0], [2.0], [0.5]])
    normal = np.linalg.inv(m).T
    print("M", fmt([a, b, c]), fmt(m.ravel()), fmt(normal.ravel()))
    for d in (1e100, 900.0):
        off = rng.uniform(-50, 50, 3)
        p = rng.uniform(-200, 200, 3)
        q = m @ (p + off)
        if d < 1e6:
            q[:2] *= d / (d - q[2])
        print("P", fmt([d]), fmt(off), fmt(p), fmt(q))
    v = rng.uniform(-1, 1, 3)
    nv = normal @ v
    print("T", fmt(v), fmt(nv / np.linalg.norm(nv)))

for n in (3, 4, 5, 7):
    for _ in range(3):
        # A convex polygon in a random plane: points on a circle, in order.
        centre = rng.uniform(-100, 100, 3)
        u = rng.normal(size=3)
        u /= np.linalg.norm(u)
        w = np.cross(u, rng.normal(size=3))
        w /= np.linalg.norm(w)
        angles = np.sort(rng.uniform(0, 2 * np.pi, n))
        radius = rng.uniform(5, 80)
        pts = [centre + radius * (np.cos(t) * u + np.sin(t) * w) for t in angles]
        normal = np.cross(u, w)
        print("N", n, fmt(np.ravel(pts)), fmt(normal))
