"""Reference pixel positions of a surface's grid corners, computed with numpy.

A surface chart with its x, y and z axes fixed to 0..10 and a 2 x 2 grid
(x = 0, 10; y = 0, 10; z = 2, 5, 7, 10 with x varying fastest) is seen
from several views, twist and perspective included. A grid node (x, y, z)
lies in the box at (x / 10 * W, z / 10 * H, D - y / 10 * D) (width, height,
depth); the box's centre is moved to the origin, the point rotated by
Rz(-twist) Rx(-elevation) Ry(rotation), drawn in perspective from the
viewer distance, and mapped to pixels by x + cx and cy - y. The viewer
stands at the larger of (perspective / 100 + 1) / (perspective / 100) times
half the box's horizontal diagonal and 1.1 times the radius of the sphere
round the box; a perspective of 0 draws in parallel.

Writes surface_view_golden.txt:
  V elevation rotation twist perspective cx cy W D H
  P x y pixelX pixelY        (one line per grid corner of the view above)
Run: /usr/bin/python3 surface_view_golden.py > surface_view_golden.txt
"""
import numpy as np


def rotation(axis, a):
    """The rotation by a about axis 0 (x), 1 (y) or 2 (z), as the view builds it."""
    i, j = (axis + 1) % 3, (axis + 2) % 3
    m = np.eye(3)
    m[i, i] = m[j, j] = np.cos(a)
    m[i, j] = np.sin(a)
    m[j, i] = -np.sin(a)
    return m


def viewer_distance(persp, w, d, h):
    if persp <= 0:
        return None
    e = persp / 100 + 1
    distance = np.hypot(w, d) * 0.5 * e / (e - 1)
    return max(distance, 1.1 * 0.5 * np.sqrt(w * w + d * d + h * h))


GRID = [(0, 0, 2), (10, 0, 5), (0, 10, 7), (10, 10, 10)]
CX, CY = 200, 150

for e, r, t, persp, w, d, h in [(30, 45, 0, 12, 200, 160, 120), (20, 30, 25, 0, 220, 140, 100),
                                (60, 200, -40, 30, 180, 180, 150), (-30, 120, 15, 5, 240, 120, 90),
                                (75, -60, 90, 0, 160, 200, 110), (10, 0, -10, 50, 200, 200, 200)]:
    print("V", e, r, t, persp, CX, CY, w, d, h)
    rad = np.pi / 180
    m = rotation(2, -t * rad) @ rotation(0, -e * rad) @ rotation(1, r * rad)
    dist = viewer_distance(persp, w, d, h)
    for x, y, z in GRID:
        p = np.array([x / 10 * w, z / 10 * h, d - y / 10 * d], float)
        q = m @ (p - np.array([w, h, d]) / 2)
        if dist is not None:
            q[:2] *= dist / (dist - q[2])
        print("P", x, y, repr(float(CX + q[0])), repr(float(CY - q[1])))
