#!/usr/bin/python3
"""Writes pyramid_outline_golden.txt: the image-map polygons of pyramid,
cone and funnel charts, from the chart's own geometry (layer rings along
the axis, the neck of a funnel, caps), its view (offset, S, Ry, Rx, Rz,
pixel mapping) and a plain silhouette rule: the boundary of the faces whose
projected normal points at the viewer (z > 0.001), as a cycle of pixel
points rounded with floor(v + 0.5).
    /usr/bin/python3 pyramid_outline_golden.py > pyramid_outline_golden.txt
Lines: "case <name>", then "area <layer> <x,y,...>" in image-map order.
The C++ test compares each polygon as a cycle (any start, either way round).
"""
import math

PI = 3.14159265358979
TWO_PI = 6.28318530717958


def mat(a, b):
    return [[sum(a[r][k] * b[k][c] for k in range(3)) for c in range(3)] for r in range(3)]


def geometry(c):
    values, n = c["values"], c["n"]
    tr, th = c.get("tr", 0), c.get("th", 0)
    funnel = tr > 0 or th > 0
    gap = c.get("gap", 0)
    valid = [i for i, v in enumerate(values) if v != 0]
    total = sum(abs(values[i]) for i in valid)
    gap_sum = gap * (len(valid) - 1)
    T = total / (1 - gap_sum)
    s = (1 - tr) / (1 - th)
    theta = [((k - 0.5) / n + 0.25) * TWO_PI for k in range(n)]

    def ring(r, y):
        return [(r * math.cos(t), y, r * math.sin(t)) for t in theta]

    def radius_at(b):
        return max(1 - s * b, tr)

    faces = {i: [] for i in valid}   # per layer: lists of vertex tuples, side faces in order
    caps = {}
    cur = ring(1, 0)
    caps[(valid[0], "start")] = list(cur)
    a, prev_r = 0.0, 1.0
    for k, i in enumerate(valid):
        followed = k + 1 < len(valid)
        a += abs(values[i])
        b = a / T

        def side(old, new):
            return [[old[(q + 1) % n], old[q], new[q], new[(q + 1) % n]] for q in range(n)]
        if (b == 1 or not followed) and not funnel:
            apex = (0, 2, 0)
            faces[i] += [[cur[(q + 1) % n], cur[q], apex] for q in range(n)]
            break
        bn = (1 - tr) / s
        if tr > 1.00001 - s * b and tr + 0.00001 < prev_r:
            neck = ring(tr, 2 * bn)
            faces[i] += side(cur, neck)
            cur2 = ring(tr, 2 * b)
            faces[i] += side(neck, cur2)
            cur, prev_r = cur2, tr
        else:
            new = ring(radius_at(b), 2 * b)
            faces[i] += side(cur, new)
            cur, prev_r = new, radius_at(b)
        if not followed:
            caps[(i, "end")] = [cur[0]] + cur[1:][::-1]
            break
        if gap:
            caps[(i, "end")] = [cur[0]] + cur[1:][::-1]
            a += gap * T
            prev_r = radius_at(a / T)
            cur = ring(prev_r, 2 * a / T)
            caps[(valid[k + 1], "start")] = list(cur)
    return valid, faces, caps


def view(c):
    n, R, H = c["n"], c["radius"], c["height"]
    funnel = c.get("tr", 0) > 0 or c.get("th", 0) > 0
    q = math.sqrt(2) if n == 4 else 1
    rot = c.get("rotation", 0) * PI / 180
    e = (c.get("elevation", 0) + (180 if funnel else 0)) * PI / 180
    t = c.get("twist", 0) * PI / 180
    S = [[q, 0, 0], [0, H / (2 * R), 0], [0, 0, q]]
    Ry = [[math.cos(rot), 0, -math.sin(rot)], [0, 1, 0], [math.sin(rot), 0, math.cos(rot)]]
    Rx = [[1, 0, 0], [0, math.cos(e), -math.sin(e)], [0, math.sin(e), math.cos(e)]]
    Rz = [[math.cos(t), -math.sin(t), 0], [math.sin(t), math.cos(t), 0], [0, 0, 1]]
    return mat(Rz, mat(Rx, mat(Ry, S)))


def project(M, p):
    x, y, z = p[0], p[1] - 1, p[2]
    return tuple(M[r][0] * x + M[r][1] * y + M[r][2] * z for r in range(3))


def normal_z(pts):
    nx = ny = nz = 0.0
    for i in range(len(pts)):
        a, b = pts[i], pts[(i + 1) % len(pts)]
        nx += (a[1] - b[1]) * (b[2] + a[2])
        ny += (a[2] - b[2]) * (b[0] + a[0])
        nz += (a[1] + b[1]) * (a[0] - b[0])
    length = math.sqrt(nx * nx + ny * ny + nz * nz)
    return nz / length if length else 0.0


def outline(polys):
    """Boundary of the front faces: edges used by exactly one of them, chained."""
    count = {}
    directed = {}
    for poly in polys:
        for k in range(len(poly)):
            a, b = poly[k], poly[(k + 1) % len(poly)]
            key = frozenset((a, b))
            count[key] = count.get(key, 0) + 1
            directed[key] = (a, b)
    boundary = [directed[k] for k, v in count.items() if v == 1]
    if len(boundary) < 3:
        return []
    nxt = {a: b for a, b in boundary}
    start = boundary[0][0]
    cycle, p = [start], nxt[start]
    while p != start:
        cycle.append(p)
        p = nxt[p]
    return cycle


CASES = {
    "pyramid_from_above": dict(values=[40, 25, 18, 10, 7], n=4, radius=110, height=230, cx=210, cy=175,
                               elevation=15, rotation=30),
    "pyramid_from_below_twisted": dict(values=[3, 2, 1], n=5, radius=90, height=160, cx=150, cy=120,
                                       elevation=-25, rotation=10, twist=30),
    "cone_with_gaps": dict(values=[4, 3, 2, 1], n=120, radius=100, height=200, cx=180, cy=160, elevation=20,
                           gap=0.05),
    "funnel_neck": dict(values=[100, 62, 40, 25, 18], n=120, radius=110, height=240, cx=230, cy=170,
                        elevation=10, tr=0.2, th=0.3),
    "zero_layer_skipped": dict(values=[2, 0, 3], n=6, radius=80, height=120, cx=100, cy=100, elevation=30),
}

print("# generated by pyramid_outline_golden.py; do not edit")
for name, c in CASES.items():
    valid, faces, caps = geometry(c)
    M = view(c)
    up = project(M, (0, 2, 0))  # the axis direction (0, 1, 0) rotated: its z
    up_z = M[2][1]
    order = valid[::-1] if up_z >= 0 else valid
    print("case", name)

    def area(layer, polys):
        seen = [[project(M, p) for p in poly] for poly in polys]
        front = [poly for poly in seen if normal_z(poly) > 0.001]
        cyc = outline(front)
        if cyc:
            pts = [(math.floor(c["radius"] * p[0] + c["cx"] + 0.5), math.floor(-c["radius"] * p[1] + c["cy"] + 0.5))
                   for p in cyc]
            print("area", layer, ",".join("%d,%d" % p for p in pts))
    for i in order:
        start = caps.get((i, "start")) if i == valid[0] else None
        end = caps.get((i, "end")) if i == valid[-1] else None
        side = faces[i]
        if len(side) == 2 * c["n"]:
            area(i, side[:c["n"]] + ([start] if start else []))
            area(i, side[c["n"]:] + ([end] if end else []))
        else:
            area(i, ([start] if start else []) + side + ([end] if end else []))
