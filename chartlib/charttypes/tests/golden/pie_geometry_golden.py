#!/usr/bin/python3
"""Writes pie_geometry_golden.txt: the sector geometry and the 3-D faces of
a few pie charts, computed from the pie's own rules (pi as 3.14159265358979,
rounding floor(v + 0.5), spans 2 pi - 1e-11 and 1e-11, explodes, label rim
points and alignments, the faces with their depth keys, sorted stably).
    /usr/bin/python3 pie_geometry_golden.py > pie_geometry_golden.txt
Blocks:
    case <name>
    sector <i> <start> <end> <middle> <cx> <cy> <rimx> <rimy> <alignment>
    face <sector> <kind> <key> <a> <b> <c>   nearest first; kind 0 side (a, b = outer x, y),
                                             1 wall (a, b = angles, c = rx), 2 top (a, b = angles, c = split)
    area <sector> <x,y,...> <href>           the image-map wedge of the sector, moved by (3, 4),
                                             and its link from the url "x.php" and the default query
The wedge: radii grown by 3.5 %, a point every 30 degrees from the start
(the last held at the end), then the centre; a donut's wedge ignores its hole.
"""
import functools
import math

PI = 3.14159265358979
TWO_PI = 6.28318530717958
HALF_PI = 1.570796326794895
NO_VALUE = 1.7e308


def norm(a):
    r = math.fmod(a, TWO_PI)
    return r + TWO_PI if r < 0 else r


def rnd(v):
    return math.floor(v + 0.5)


def within(a, b, c):
    return norm(c - a) > norm(b - a)


def idiv(a, b):  # C integer division, truncating toward zero
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b >= 0) else -q


class Sector:
    pass


def layout(case):
    values = [NO_VALUE if v != v else v for v in case["values"]]
    n = len(values)
    r = max(case.get("r", 70), 1)
    ir = case.get("ir", 0)
    cx, cy = case.get("cx", 150), case.get("cy", 100)
    start = math.fmod(case.get("start", 0), 360)
    if start < 0:
        start += 360
    if not case.get("clockwise", True):
        start -= 360
    tilt, depth, shadow = case.get("tilt", 0), case.get("depth", 0), case.get("shadow", False)
    depths = case.get("depths", [])
    total = sum(abs(v) for v in values if v != NO_VALUE)
    fr = [(0 if v == NO_VALUE else abs(v) / total) if total != 0 else 1 / n for v in values]
    if shadow:
        vr, vir, e = r, ir, tilt * PI / 180
    else:
        c = abs(math.cos(tilt * PI / 180))
        vr, vir, e = int(r * c), int(ir * c), PI
    mx, my = rnd(depth * math.sin(e)), rnd(depth * math.cos(e))
    s = start * PI / 180
    S = abs(s)
    t = 0.0
    sectors = []
    for i in range(n):
        span = TWO_PI - 1e-11 if fr[i] >= 1 else 1e-11 if fr[i] <= 0 else fr[i] * TWO_PI
        t0, t1 = t, t + span
        t = t1
        bx = by = 0
        if i < len(depths):
            bx, by = rnd(depths[i] * math.sin(e)), rnd(depths[i] * math.cos(e))
        a0, a1 = (norm(S + t0), norm(S + t1)) if s >= 0 else (norm(-S - t1), norm(-S - t0))
        q = Sector()
        q.value, q.color = values[i], case.get("colors", {}).get(i, 0)
        q.fraction, q.zero_total = fr[i], total == 0
        q.cx, q.cy, q.r, q.vr, q.ir, q.vir = cx - bx, cy + by, r, vr, ir, vir
        q.start, q.end, q.dx, q.dy, q.e, q.flag = a0, a1, mx + bx, my + by, e, bool(depths)
        q.mid = (a0 + a1) / 2
        if a1 <= a0:
            q.mid = norm(q.mid + PI)
        d = case.get("own", {}).get(i, 0)
        d = idiv(r, 4) if d == -1 else d
        if d >= 1:
            q.cx += rnd(math.sin(q.mid) * d)
            q.cy -= rnd(d * math.cos(q.mid) * vr / r)
        sectors.append(q)
    ratio = vr / r
    for first, last, dist in case.get("explodes", []):
        dist = idiv(r, 4) if dist == -1 else dist
        if dist <= 0:
            continue
        ranges = [(j, j) for j in range(n)] if first == -1 and last == -1 else [(first, last)]
        for f, l in ranges:
            f, l = min(max(f, 0), n - 1), min(max(l, 0), n - 1)
            if (f == 0 and l == n - 1) or f - l == 1:
                continue
            a, b = sectors[f].start, sectors[l].end
            m = (a + b) / 2
            if b <= a:
                m = norm(m + PI)
            dx, dy = rnd(math.sin(m) * dist), rnd(math.cos(m) * dist * ratio)
            if l < f:
                l += n
            for k in range(f, l + 1):
                sectors[k % n].cx += dx
                sectors[k % n].cy -= dy
    pos = case.get("labelpos", idiv(r, 10))
    for q in sectors:
        m = q.mid
        bx, by = q.cx, q.cy
        if pos >= 0 and norm(m - norm(q.e - HALF_PI)) < PI:
            bx, by = bx + q.dx, by - q.dy
        if pos < 0:
            q.rim, q.align = (-1, -1), 5
        else:
            q.rim = (bx + rnd(math.sin(m) * q.r), by - rnd(math.cos(m) * q.vr))
            q.align = (1 if m < 0.7853981633974475 else 4 if m <= 2.3561944901923426 else 7 if m <= PI
                       else 9 if m < 3.9269908169872374 else 6 if m <= 5.497787143782133 else 3)
    return sectors


def front(q, x):
    d = norm(q.e - x)
    return TWO_PI - d if d > PI else d


def key(q, a, b):
    back = norm(q.e + PI)
    if q.flag and within(a, back, b) and abs(back - a) > 0.0001 and abs(back - b) > 0.0001:
        return PI
    if within(a, q.e, b):
        return 0.0
    return min(front(q, b), front(q, a))


def faces(sectors):
    out = []
    valued = [i for i, q in enumerate(sectors) if q.value != NO_VALUE]
    for i, q in enumerate(sectors):
        if q.value == NO_VALUE:
            continue
        opaque = (q.color >> 24) == 0
        deep = q.dx != 0 or q.dy != 0
        if len(valued) == 1:
            out.append((i, 2, 0.0, 0.0, TWO_PI, 0))
            if not deep:
                continue
            lo, hi = norm(q.e - HALF_PI), norm(q.e + HALF_PI)
            out.append((i, 1, key(q, lo, hi), lo, hi, q.r))
            if not opaque:
                out.append((i, 1, PI, hi, lo, q.r))
            if q.ir >= 1 or q.vir >= 1:
                out.append((i, 1, key(q, lo, hi), hi, lo, q.ir))
                if not opaque:
                    out.append((i, 1, PI, lo, hi, q.ir))
            continue
        S, E, e = q.start, q.end, q.e
        back = norm(e + PI)
        if q.flag and within(S, back, E) and within(S, e, E):
            f1, f2 = (e, back) if within(S, e, back) else (back, e)
            split = HALF_PI if within(f1, HALF_PI, f2) else 4.712388980384685
            out.append((i, 2, key(q, S, split), S, split, 2))
            out.append((i, 2, key(q, split, E), split, E, 1))
        else:
            out.append((i, 2, key(q, S, E), S, E, 0))
        if not deep:
            continue
        for ref, a in ((e, S), (e + PI, E)):
            x2, y2 = q.cx + q.r * math.sin(a), q.cy - q.vr * math.cos(a)
            if norm(a - ref) < PI:
                out.append((i, 0, front(q, a), x2, y2, 0))
            elif not opaque:
                out.append((i, 0, PI, x2, y2, 0))
        walls = [(e, q.r)] + ([(back, q.ir)] if q.ir > 0 or q.vir > 0 else [])
        for ref, rx in walls:
            lo, hi = ref - HALF_PI, ref + HALF_PI
            lon, hin = norm(lo), norm(hi)
            a, b = S, E
            if norm(q.mid - lon) < PI:
                if norm(hin - S) > PI:
                    a = lon
                    if not opaque:
                        out.append((i, 1, PI, S, lon, rx))
                if norm(E - lon) > PI:
                    b = hin
                    if not opaque:
                        out.append((i, 1, PI, hin, E, rx))
                out.append((i, 1, key(q, a, b), a, b, rx))
            else:
                if norm(hin - S) < PI:
                    out.append((i, 1, key(q, S, hi), S, hi, rx))
                    a = hi
                if norm(E - lon) < PI:
                    out.append((i, 1, key(q, lo, E), lo, E, rx))
                    b = lo
                if not opaque:
                    out.append((i, 1, PI, a, b, rx))

    def cmp(x, y):
        if abs(x[2] - y[2]) >= 1e-10:
            return -1 if x[2] < y[2] else 1
        return -1 if x[1] > y[1] else (1 if x[1] < y[1] else 0)
    return sorted(out, key=functools.cmp_to_key(cmp))


def wedge(q, ox, oy):
    step = math.pi / 6
    span = q.end - q.start
    if span < 0:
        span += 2 * math.pi
    n = min(max(math.ceil(span / step - 0.05), 1), 12)
    rx, ry = q.r * 1035 / 1000, q.vr * 1035 / 1000
    pts = []
    for i in range(n + 1):
        t = q.start + min(i * step, span)
        pts += [rnd(rx * math.sin(t)), -rnd(ry * math.cos(t))]
    pts += [0, 0]
    return [v + (ox + q.cx if k % 2 == 0 else oy + q.cy) for k, v in enumerate(pts)]


CASES = {
    "flat_clockwise": dict(values=[1, 2, 3, 4], r=80),
    "anticlockwise": dict(values=[5, 1, 1, 3], start=30, clockwise=False),
    "tilted_explodes": dict(values=[3, 3, 2, 2, 1, 1], start=100, depth=15, tilt=45,
                            explodes=[(1, 1, 12), (3, 4, 8), (9, 9, 5)], own={5: -1}),
    "explode_all_and_wrapping_group": dict(values=[2, 2, 1, 1, 2], depth=10, tilt=60,
                                           explodes=[(-1, -1, 6), (4, 0, 10), (2, 1, 9)]),
    "shadow": dict(values=[2, 1, 1], shadow=True, depth=10, tilt=30, start=45),
    "per_sector_depths": dict(values=[4, 3, 2, 1], start=300, tilt=50, depths=[0, 10, 20, 5]),
    "zero_total_and_missing": dict(values=[0, float("nan"), 0, 0], depth=8, tilt=45),
    "single_value": dict(values=[float("nan"), 7, float("nan")], r=60, ir=20, depth=12, tilt=40),
    "donut_transparent": dict(values=[3, 1, 2, 2, 1], cx=160, cy=120, r=90, ir=40, depth=12, tilt=45, start=200,
                              colors={2: 0x80FF0000}),
    "labels_inside": dict(values=[1, 1, 2], labelpos=-20, depth=10, tilt=45),
}

print("# generated by pie_geometry_golden.py; do not edit")
for name, case in CASES.items():
    sectors = layout(case)
    print("case", name)
    for i, q in enumerate(sectors):
        print("sector", i, repr(q.start), repr(q.end), repr(q.mid), q.cx, q.cy, q.rim[0], q.rim[1], q.align)
    for f in faces(sectors):
        print("face", f[0], f[1], repr(f[2]), repr(float(f[3])), repr(float(f[4])), f[5])
    for i, q in enumerate(sectors):
        if q.value != NO_VALUE:
            percent = 0 if q.zero_total else q.fraction * 100
            href = "x.php?sector=%d&label=&value=%d&percent=%.2f" % (i, q.value, percent)
            print("area", i, ",".join(str(v) for v in wedge(q, 3, 4)), href)
