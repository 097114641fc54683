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

# Surface chart views: the rotation Rz(-twist) Rx(-elevation) Ry(rotation)
# (the chart stores the rotation negated), the perspective distance and the
# far corner (smallest projected depth, the lower code on a tie) of a box
# xWidth x zHeight x yDepth centred on the origin.
for e, r, t, persp, w, h, d in [(30, 45, 0, 12, 300, 200, 260), (-30, 45, 0, 12, 300, 200, 260),
                                (60, 200, 10, 0, 400, 150, 300), (10, 0, 0, 30, 200, 200, 200),
                                (75, -120, -20, 5, 500, 300, 100), (200, 30, 0, 12, 300, 200, 260)]:
    m = rz(-t * np.pi / 180) @ rx(-e * np.pi / 180) @ ry(r * np.pi / 180)
    dist = 0.0 if persp == 0 else np.hypot(w, d) * 0.5 * (persp / 100 + 1) / (persp / 100)
    corners = {}
    for code in range(8):
        p = np.array([w if code & 4 else 0, h if code & 1 else 0, d if code & 2 else 0], float)
        q = m @ (p - np.array([w, h, d]) / 2)
        corners[code] = q[2]
    far = min(range(8), key=lambda c: (corners[c], c))
    print("F", e, r, t, persp, w, h, d, repr(float(dist)), far)

# Sample counts of scattered data: a sample every 8 pixels, 2 to 100.
for w in (12, 15, 16, 100, 400, 799, 800, 801, 1000, 5000):
    print("S", w, int(np.clip(w // 8, 2, 100)))
