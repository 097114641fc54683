#!/usr/bin/python3
"""Writes seeds for the chart harnesses (surface, polar, charttypes, axis) into
tools/fuzz/corpus/<harness>/: byte strings that the harnesses' readers turn
into whole charts of every kind, with the settings each harness can make.

Each encoder below writes the bytes its harness's reader takes back to the
value asked for; the charts themselves are described in the seed functions.
Run from anywhere: python3 tools/fuzz/chartseeds.py
"""
import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CORPUS = os.path.join(ROOT, "tools", "fuzz", "corpus")


def save(harness, name, data):
    folder = os.path.join(CORPUS, harness)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(bytes(data))


class Bytes(list):
    def byte(self, b):
        assert 0 <= b < 256, b
        self.append(b)
        return self

    def int32(self, v):
        v &= 0xFFFFFFFF
        return self.extend([v >> 24, (v >> 16) & 255, (v >> 8) & 255, v & 255]) or self

    def values(self, vs):
        self.byte(len(vs))
        for v in vs:
            self.value(v)
        return self


# surface: small = kind (<248), byte % limit - limit / 8; real = kind (<200),
# (byte - 128) / 8; colour = kind (>=128) and four bytes.
class Surface(Bytes):
    def small(self, v, limit):
        return self.byte(0).byte((v + limit // 8) % limit)

    def real(self, x):
        return self.byte(0).byte(int(round(x * 8)) + 128)

    def nan(self):
        return self.byte(200)

    def colour(self, c):
        return self.byte(128).int32(c)

    def ordered(self, count, step=1, descending=False):
        self.byte(1)
        for _ in range(count):
            self.byte(step - 1)
        return self.byte(0 if descending else 1)

    def scattered(self, values):
        self.byte(0)
        for v in values:
            self.real(v)
        return self.byte(1)

    def z(self, values):
        for v in values:
            if v is None:
                self.byte(230).nan()
            else:
                self.byte(0).byte(int(round(v * 16)) + 128)
        return self


def surface_grid(nx, ny, svg=False, descending=False, holes=False):
    s = Surface()
    s.byte(130).byte(110).byte(0 if svg else 1)
    s.byte(nx).byte(ny).byte(0)
    s.ordered(nx).ordered(ny, 1, descending)
    s.z([None if holes and (i * 7) % 11 == 0 else 3 * math.sin(i % nx / 2.0) * math.cos(i // nx / 3.0)
         for i in range(nx * ny)])
    return s


SURFACE_OPS = {
    "region": 0, "interpolation": 1, "view": 2, "perspective": 3, "lighting": 4, "shading": 5,
    "axisgrid": 6, "datagrid": 7, "contour": 8, "backbright": 9, "backcolour": 10, "backlight": 11,
    "zaxis": 12, "colouraxis": 13, "wallvis": 14, "wallcolour": 15, "wallthick": 16, "wallgrid": 17,
    "scale": 18, "mark": 19, "reverse": 20, "gradient": 21,
}


def op(s, name):
    return s.byte(SURFACE_OPS[name])


def surface_seeds():
    s = surface_grid(12, 9)
    s.byte(0)  # written as PNG (1: SVG)
    save("surface", "grid-defaults", s)

    # Every shading mode with lighting, view, perspective and the back side.
    for mode in range(5):
        s = surface_grid(10, 8)
        op(s, "view").real(3).real(5).real(0.5)
        op(s, "perspective").real(4)
        op(s, "lighting").real(0.5).real(0.5).real(1).real(8)
        op(s, "shading").byte(mode + 1).small(2, 8)
        op(s, "backcolour").colour(0xC08080)
        op(s, "backlight").real(0.2).real(0.5).real(0.5).real(4)
        op(s, "backbright").real(0.6)
        s.byte(mode % 2)
        save("surface", "shading-%d" % mode, s)

    # Grids, contours, walls, the colour axis and marks, as SVG.
    s = surface_grid(14, 10, svg=True)
    op(s, "region").small(60, 400).small(40, 400).small(180, 500).small(150, 500).small(120, 400)
    op(s, "axisgrid").colour(0x808080).colour(0x808080).colour(0xC0C0C0).colour(0xC0C0C0)
    op(s, "datagrid").colour(0x000000).colour(0x404040)
    op(s, "contour").colour(0x80000000).colour(0xC0000000)
    op(s, "wallvis").byte(1).byte(1).byte(0)
    op(s, "wallcolour").colour(0xE0E0E0).colour(0xD0D0D0).colour(0xC0C0C0).colour(0x000000)
    op(s, "wallthick").small(3, 40).small(2, 40).small(1, 40)
    op(s, "wallgrid").colour(0x808080).colour(0x808080).colour(0x808080).colour(0xC0C0C0).colour(0xC0C0C0).colour(
        0xC0C0C0)
    op(s, "colouraxis").small(200, 300).small(40, 300).byte(4).small(100, 400).byte(8)
    op(s, "gradient").byte(1).colour(0x0000FF).colour(0xFF0000)
    op(s, "zaxis").byte(6)
    op(s, "mark").byte(2).real(1).colour(0xFF0000).byte(1).small(2, 6)
    op(s, "mark").byte(0).real(3).colour(0x00FF00).byte(0).small(1, 6)
    s.byte(1)
    save("surface", "walls-contours-colour-axis-svg", s)

    # Scattered points, interpolated onto a finer grid.
    s = Surface()
    s.byte(130).byte(110).byte(1).byte(16).byte(0).byte(1)
    s.scattered([(i * 5) % 16 - 8 for i in range(16)])
    s.scattered([(i * 3) % 16 - 8 for i in range(16)])
    s.z([math.sin(i) * 3 for i in range(16)])
    op(s, "interpolation").small(40, 160).small(30, 160).byte(1)
    op(s, "shading").byte(3).small(1, 8)
    s.byte(0)
    save("surface", "scattered-interpolated", s)

    # One axis omitted; a grid whose z count does not match.
    for shape, name in ((2, "x-omitted"), (3, "z-count-mismatch")):
        s = Surface()
        s.byte(100).byte(100).byte(1).byte(8).byte(6).byte(shape).byte(30)
        s.ordered(8).ordered(6)
        s.z([i % 5 - 2 for i in range(30)])
        s.byte(1)
        save("surface", name, s)

    # Descending y, missing z values, reversed axes, explicit scales, interpolation.
    s = surface_grid(9, 7, descending=True, holes=True)
    op(s, "reverse").byte(0).byte(1)
    op(s, "reverse").byte(1).byte(1)
    op(s, "scale").byte(2).real(-4).real(4)
    op(s, "scale").byte(0).real(-2).real(12)
    op(s, "interpolation").small(30, 160).small(-1, 160).byte(0)
    op(s, "view").real(-4).real(-10).real(0)
    s.byte(1)
    save("surface", "descending-holes-reversed", s)


class TableBytes(Bytes):
    """The polar and axis harnesses' reading: small = byte % limit - limit / 8;
    value = kind 0, mantissa, exponent; special = an entry of their table."""
    EXPONENTS = SPECIALS = 1

    def small(self, v, limit):
        return self.byte((v + limit // 8) % limit)

    def value(self, mantissa, exponent=0):
        return self.byte(0).byte(mantissa & 255).small(exponent, self.EXPONENTS)

    def special(self, index):
        return self.byte(200 + (index - 200) % self.SPECIALS)


# polar: small = byte % limit - limit / 8; value = kind (<200), signed
# mantissa, exponent small(12); colour and text index tables.
class Polar(TableBytes):
    TEXTS = {"": 0, "^": 1, "-": 2, "~": 3, "~~N": 4, "-\\~x": 5, "\\-5": 6, "E": 7, None: 8, "{value}": 9,
             "{label}": 10, "{dir|0}": 11, "{={value}*2}": 12, "{z}": 13, "{field0}": 14, "{disable}": 15,
             "{default}&v={value}": 16, "{none}": 17}

    EXPONENTS, SPECIALS = 12, 16  # the table holds codes and extremes

    def colour(self, i):
        return self.byte(i)

    def text(self, t):
        return self.byte(self.TEXTS[t])


    def texts(self, ts):
        self.byte(len(ts))
        for t in ts:
            self.text(t)
        return self

    def polygon(self, ps):
        self.byte(len(ps))
        for p in ps:
            self.small(p, 60)
        return self


def polar_start(legend=True):
    p = Polar()
    p.byte(0).colour(3).colour(2).small(1, 5)
    return p.byte(1 if legend else 0)


def polar_layer(p, kind, data, colour=0, name="{value}"):
    p.byte(0).values(data).byte(kind)
    if kind < 4:
        p.colour(colour).text(name)
    return p


def polar_end(p):
    # Image map texts, coordinates and the angular axis's map.
    p.text("{value}").text("").value(5).value(45).value(5).value(90).text("{label}")
    p.small(12, 80).small(5, 40).text("{value}")
    return p.extend([0] * 18) or p


def polar_seeds():
    data = [5, 8, 3, 9, 6, 7, 4, 8]
    # Lines, splines and areas on a linear angular scale with labels and zones.
    p = polar_start()
    polar_layer(p, 0, data, 0).byte(1).colour(1).small(2, 6)
    polar_layer(p, 1, [v - 2 for v in data], 1).value(5, -1).colour(2).small(1, 6)
    polar_layer(p, 2, [v // 2 for v in data], 4)
    polar_layer(p, 3, [v // 3 + 1 for v in data], 5).value(3, -1)
    p.byte(2).byte(0).value(0).value(36, 1).value(45).value(15)           # angular linear scale
    p.byte(2).byte(5).value(0).value(90).value(2).value(6).colour(1).colour(2)  # angular zone
    p.byte(2).byte(6).value(180).value(27, 1).colour(4)
    p.byte(2).byte(9).value(0).value(10).value(2)                           # radial scale
    p.byte(2).byte(12).value(6).value(8).colour(5)
    p.byte(2).byte(11).value(7).colour(2).text("E").small(2, 8).byte(1).small(4, 12)
    p.byte(2).byte(15).colour(3).colour(0).byte(1).colour(2).small(1, 6).colour(2).small(1, 6)
    p.byte(2).byte(14).byte(1).byte(0)
    p.byte(2).byte(8).value(90).byte(0)
    save("polar", "lines-areas-scales-zones", polar_end(p))

    # Labelled angles, data labels, symbols, custom labels and image maps.
    p = polar_start(legend=False)
    polar_layer(p, 0, data, 3, "{label}").byte(0).colour(1).small(1, 6)
    p.byte(1).byte(0).byte(0).values([0, 40, 80, 120, 160, 200, 240, 280])  # angles
    p.byte(1).byte(0).byte(1).small(3, 20).small(9, 40).colour(0).colour(2).small(1, 6)
    p.byte(1).byte(0).byte(4).text("{value}")
    p.byte(1).byte(0).byte(5).text("^").small(10, 30).colour(2).value(30)
    p.byte(1).byte(0).byte(6).small(2, 20).text("{label}").small(12, 30).colour(1).value(0)
    p.byte(1).byte(0).byte(7).text("{value}").text("{label}").text("")
    p.byte(1).byte(0).byte(3).values([1, 2, 3, 4, 5, 6, 7, 8]).small(1, 4)
    p.byte(1).byte(0).byte(2).polygon([0, 0, 10, 5, 0, 10]).small(12, 40).colour(1).colour(2)
    p.byte(2).byte(2).texts(["~~N", "E", "{value}", "-", "^", "\\-5"])
    p.byte(2).byte(4).value(45).text("^")
    p.byte(2).byte(7).text("{value}").small(10, 30).colour(2).value(20)
    p.byte(2).byte(1).texts(["E", "{dir|0}", "-\\~x"]).value(0).value(36, 1)
    save("polar", "labels-symbols-maps", polar_end(p))

    # Vectors: lengths, directions, arrow heads and stems, margins, icons.
    p = polar_start()
    p.byte(0).values(data).byte(4)
    p.values([0, 45, 90, 13, 18, 22, 27, 31]).values([3, 2, 4, 1, 3, 2, 5, 1]).values([0, 90, 18, 27, 45, 13, 31, 5])
    p.small(1, 6).colour(0).text("{value}")
    p.small(5, 10).value(1).byte(1).value(1).small(8, 30).small(6, 30)
    p.polygon([0, 0, -4, -8, 4, -8]).byte(1).byte(1).small(10, 40).small(12, 40)
    p.byte(2).byte(10).byte(1)
    p.byte(2).byte(13).small(4, 20).small(3, 20).small(2, 20)
    save("polar", "vectors", polar_end(p))

    # A log radial scale with missing values, a polygon grid and far extremes.
    p = polar_start()
    p.byte(0).byte(6).value(1).special(13).value(10, 2).value(5, 1).special(11).value(3, 3)
    p.byte(1).colour(0).text("{value}").byte(1).colour(4).small(2, 6)
    p.byte(2).byte(10).byte(1)
    p.byte(2).byte(14).byte(1).byte(1)
    p.byte(2).byte(3).values([0, 90, 18, 27]).text("{value}")
    p.byte(2).byte(8).value(45).byte(1)
    save("polar", "log-missing-polygon-grid", polar_end(p))


# charttypes: small = kind (<232), byte * limit / 256 - limit / 8; colour =
# kind (<200) and four bytes; value = kind (<200), signed mantissa and a
# power of ten (byte % 8 - 3); text = an index (<220) of the table or raw.
class Types(Bytes):
    TEXTS = ["", " ", "{skip}", "{none}", "{label}", "{percent}", "{value|2}", "&label&", "{percent|0}%",
             "{index}:{value}", "{={value}*2}", "{field0}", "^", "-", "~x", "\\-5", "<*font=bold*>m\nn",
             "{disable}", "{sector}"]

    def small(self, v, limit):
        b = max(0, min(255, int(math.ceil((v + limit // 8) * 256 / limit))))
        return self.byte(0).byte(b)

    def colour(self, c):
        return self.byte(0).int32(c)

    def value(self, mantissa, power=0):
        return self.byte(0).byte(mantissa & 255).byte(power + 3)

    def text(self, t):
        if t in self.TEXTS:
            return self.byte(self.TEXTS.index(t))
        raw = t.encode()
        return self.byte(220).byte(len(raw)).extend(raw) or self



def pie_seeds():
    data = [25, 18, 15, 12, 8, 30, 42]
    t = Types().byte(0)
    t.byte(0).values(data).byte(6)
    t.byte(1).small(150, 400).small(110, 300).small(80, 300).small(30, 200)
    t.byte(2).small(20, 60).value(45).byte(1)
    t.byte(4).small(2, 12).colour(0x000000).small(1, 8)
    t.byte(5).value(90).byte(0)
    t.byte(6).small(2, 12).small(20, 80)
    t.byte(8).text("{label} {percent}%")
    t.byte(9).text("bold").value(9).colour(0x000080)
    t.byte(10).small(20, 0x10000).colour(0x808080)
    t.byte(12).colour(0x404040).small(1, 6)
    t.byte(14).small(1, 16).small(10, 60).small(3, 12).colour(0xFF0000).small(2, 6).small(30, 0x10000)
    t.colour(0x0000FF).text("{value|2}").colour(0x00FF00).colour(0x000000).colour(0x000000)
    t.byte(0).text("{value}").text("").text("").small(0, 50).small(0, 50)
    save("charttypes", "pie-donut-3d-explode-labels", t + [0] * 16)

    # Side labels, explode groups, 3D by sector, SVG output.
    t = Types().byte(0)
    t.byte(0).values(data + [3, 1, 1]).byte(4)
    t.byte(3).values([10, 20, 30, 15, 25]).value(30).byte(0)
    t.byte(7).small(0, 12).small(3, 12).small(15, 80)
    t.byte(11).small(1, 4).small(40, 80).small(10, 300).small(200, 300)
    t.byte(10).small(0x8000 + 512, 0x10000).colour(0x000000)
    t.byte(13).colour(0x000000).colour(0x808080)
    t.byte(15)
    t.byte(1)  # SVG
    save("charttypes", "pie-side-layout-group-svg", t + [0] * 24)


def pyramid_seeds():
    data = [40, 25, 15, 12, 8]
    for shape, name in ((1, "pyramid"), (2, "cone"), (3, "funnel")):
        t = Types().byte(1)
        t.byte(0).values(data).byte(5)
        t.byte(shape).small(150, 300).small(130, 300).small(90, 300).small(200, 400)
        if shape == 3:
            t.value(2, -1).value(3, -1)
        t.byte(4).small(5, 64)
        t.byte(5).value(15).value(30).value(0)
        t.byte(6).text("{percent|0}%").text("").value(8).colour(0xFFFFFF)
        t.byte(7).text("{label}").value(9).colour(0x000000)
        t.byte(8).text("{value}").text("").colour(0x000080)
        t.byte(9).small(5, 40).small(10, 40).small(3, 40)
        t.byte(10).value(8, -1).value(12, -1)
        t.byte(11).value(5, -1).value(5, -1).value(1).value(8)
        t.byte(12).value(1, -2)
        t.byte(13).colour(0x000000).small(1, 6)
        t.byte(14).small(1, 16).colour(0x3366CC).value(2, -2).small(4, 40).small(8, 40).small(2, 40)
        t.text("{label}").text("").value(10).colour(0x000000)
        t.byte(15).colour(0x808080).small(1, 4)
        save("charttypes", "%s-labels-shading" % name, t + [0] * 16)


def meter_seeds():
    for kind, name in ((2, "angular"), (3, "linear")):
        t = Types().byte(kind)
        if kind == 2:
            t.byte(11).small(110, 300).small(110, 300).small(90, 200).value(-135).value(-135 + 270)
        else:
            t.byte(11).small(20, 300).small(20, 200).small(220, 300).small(30, 100).small(2, 10).byte(0)
        t.byte(0).value(0).value(100).value(10).value(5).value(1)
        t.byte(4).text("bold").value(9).colour(0x000000).value(0)
        t.byte(5).byte(1).small(4, 40)
        t.byte(6).small(10, 40).small(6, 40).small(3, 40)
        t.byte(7).small(2, 8).small(2, 8).small(1, 8).small(1, 8)
        t.byte(8).colour(0x000000).colour(0x000080).colour(0x404040)
        t.byte(9).value(65).colour(0xFF0000).colour(0x000000)
        t.byte(9).value(30).colour(0x0000FF).colour(0x000000)
        t.byte(10).byte(0).byte(6).small(0, 2000).small(0, 2000).small(10, 2000).small(50, 2000).small(-10, 2000)
        t.small(50, 2000).byte(1).value(8, -1).value(5, -1).value(70)
        t.byte(10).byte(1).byte(0).byte(0).small(3, 8).value(1).value(1).value(40)
        t.byte(12)
        if kind == 2:
            t.value(0).value(60).small(60, 200).small(80, 200).colour(0x00FF00).colour(0x000000)
            t.value(60).value(80).colour(0xFFFF00).small(70, 200).small(85, 200).value(0).value(90).colour(0xFF0000)
            t.byte(13).small(0, 200).small(90, 200).colour(0xE0E0E0).colour(0x808080).small(8, 60).colour(
                0x000000).colour(0x808080)
        else:
            t.value(0).value(60).colour(0x00FF00).text("ok")
            t.byte(13).colour(0x808080).small(2, 10).small(6, 20)
        t.byte(1).values([0, 25, 50, 75, 100]).value(0).value(100).text("{value}")
        t.byte(3).value(50).text("half")
        t.byte(2).byte(3).text("lo").text("").text("hi").value(0).value(100)
        save("charttypes", "meter-%s" % name, t + [0] * 12)


def large_label_seeds():
    # A linear meter whose scale makes 2,001 labels of 1,080 points, turned
    # by a fraction of a degree: each label's layer is far larger than the
    # chart, of which only a corner shows. The input ends with its last
    # call, so that no zeros read as further calls.
    t = Types().byte(3)
    t.byte(11).small(76, 300).small(53, 200).small(98, 300).small(20, 100).small(3, 10).byte(1)
    t.byte(0).value(4, 2).value(-96, -3).value(2, -3).value(2, 1).value(52, 2)
    t.byte(4).text("bold").value(108, 1).colour(0x000f0000).value(-128, -3)
    save("charttypes", "linear-meter-2001-turned-labels", t)


# axis: small = byte % limit - limit / 8; value = kind (<200), signed
# mantissa, exponent small(16), or an entry of the table of codes; text
# an index of the table.
class AxisBytes(TableBytes):
    TEXTS = ["", "-", "~", "-~a", "~~b", "-\\~c", "\\-5", "x", "{value}", "{value|yyyy}", "@",
             "{value|mm/dd\nhh:nn}", "{tickInc}", "{label}", "{={value}*2}", "{field0}", "<*font=bold*>m",
             "{value|2}", "-{value}"]
    START, DAY45, MONTH, YEAR, DAY, HOUR = 17, 18, 19, 20, 21, 22

    EXPONENTS, SPECIALS = 16, 23  # the table holds codes, extremes and dates

    def text(self, t):
        return self.byte(self.TEXTS.index(t))

    def texts(self, ts):
        self.byte(len(ts))
        for t in ts:
            self.text(t)
        return self


    def filter(self, tag, margin, step):
        return self.byte(tag).byte(margin).byte(step)

    def on(self, axis, other, what):
        """A setting of axis (0 x, 1 y, 2 x2, 3 y2, 4 an added axis)."""
        return self.byte(axis).byte(other).byte(what)


def axis_seeds():
    # Dates over 45 days: multi-level formats with every filter tag,
    # conditions, label steps and offsets.
    a = AxisBytes().byte(0)
    a.on(0, 0, 2).special(a.START).special(a.DAY45).special(a.DAY).special(a.HOUR)
    for tag, text in ((1, "{value|yyyy}"), (2, "{value|mm/dd\nhh:nn}"), (7, "@"), (8, "{value}"), (3, "{value|2}")):
        a.on(0, 0, 11).filter(tag, 1, 2).text(text).small(1, 4).byte(1)
    a.on(0, 0, 12).byte(4).value(5, 1)
    a.on(0, 0, 9).small(2, 6).small(1, 4).value(1).small(0, 6)
    a.on(0, 0, 18).value(5, -1)
    a.on(0, 0, 19).value(3)
    a.on(0, 0, 15).text("{value|yyyy}").small(2, 16).small(3, 10)
    save("axis", "dates-multiformat-filters", a + [0] * 40)

    # Log scales, marks on top, zones, a reversed and indented axis.
    a = AxisBytes().byte(0)
    a.on(1, 0, 1).value(1).value(1, 4).value(0).value(0)
    a.on(1, 0, 25).small(10, 80).small(5, 80).small(2, 8).small(4, 10).byte(1)
    a.on(1, 0, 10).text("{value|2}")
    a.on(1, 0, 13).value(5).text("{value}").small(4, 12).small(2, 6).byte(1)
    a.on(1, 0, 14).value(2).value(3, 1).on(1, 0, 14).special(2).special(16)
    a.on(0, 0, 21).byte(1).on(0, 0, 20).byte(1)
    a.on(3, 1, 23).byte(1).value(2).value(5)
    a.on(2, 0, 23).byte(0)
    a.on(1, 0, 3).value(1, -1).value(1, -1).value(8, -1)
    a.on(1, 0, 5).small(30, 200).small(10, 100)
    a.on(1, 0, 4).byte(1).byte(1)
    a.on(1, 0, 24).value(5, -1)
    save("axis", "log-marks-zones-synced", a + [0] * 40)

    # Label texts and values with a label table, an added axis and ticks.
    a = AxisBytes().byte(0)
    a.on(0, 0, 6).texts(["x", "{label}", "-~a", "~~b", "", "\\-5", "<*font=bold*>m"])
    a.on(0, 0, 22)
    a.on(0, 0, 8).value(2).text("@")
    a.on(4, 1, 7).values([0, 2, 4, 6, 8, 10]).text("{value|2}")
    a.on(4, 1, 17).small(5, 20).small(2, 20)
    a.on(4, 1, 16).value(30)
    a.on(4, 1, 0).value(0).value(10).value(2).value(1)
    a.on(3, 1, 0).value(-1).value(1).value(0).value(0)
    a.on(2, 1, 0).value(1).value(1, 1).value(0).value(0)
    save("axis", "label-table-added-axis", a + [0] * 40)


def main():
    surface_seeds()
    polar_seeds()
    pie_seeds()
    pyramid_seeds()
    meter_seeds()
    large_label_seeds()
    axis_seeds()
    return 0


if __name__ == "__main__":
    sys.exit(main())
