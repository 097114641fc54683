#!/usr/bin/python3
"""Writes the seed corpora of the image loaders' harnesses (and the data
harnesses' seeds cut from the project's own sample files) into
tools/fuzz/corpus/<harness>/.

The images come from independent tools (Pillow, ImageMagick, netpbm, libjpeg's
cjpeg and jpegtran, giflib's gifbuild), one file for every colour type, bit
depth, interlace, palette and coding the loaders handle, each a few KB at most.
Run from anywhere: python3 tools/fuzz/seeds.py
"""
import io
import os
import random
import shutil
import subprocess
import sys
import tempfile

from PIL import Image, ImageDraw

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CORPUS = os.path.join(ROOT, "tools", "fuzz", "corpus")


def picture(width=24, height=17, mode="RGB"):
    """A gradient with a few shapes: every row differs, so filters and
    predictors vary, and there are enough colours to fill a palette."""
    img = Image.new("RGB", (width, height))
    px = img.load()
    for y in range(height):
        for x in range(width):
            px[x, y] = (x * 255 // max(1, width - 1), y * 255 // max(1, height - 1), (x * y * 7) & 255)
    d = ImageDraw.Draw(img)
    d.ellipse((3, 2, width - 4, height - 3), outline=(255, 255, 255))
    d.line((0, height - 1, width - 1, 0), fill=(0, 0, 0))
    return img.convert(mode) if mode != "RGB" else img


def with_alpha(img):
    rgba = img.convert("RGBA")
    px = rgba.load()
    for y in range(rgba.height):
        for x in range(rgba.width):
            r, g, b, _ = px[x, y]
            px[x, y] = (r, g, b, (x * 255 // max(1, rgba.width - 1)) if y % 3 else 0)
    return rgba


def run(*args, stdin=None):
    return subprocess.run(args, input=stdin, stdout=subprocess.PIPE, check=True).stdout


def save(harness, name, data):
    folder = os.path.join(CORPUS, harness)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def pil_bytes(img, fmt, **options):
    out = io.BytesIO()
    img.save(out, fmt, **options)
    return out.getvalue()


def magick(img, out_spec, *options):
    """ImageMagick converting a PNG of img with the given options."""
    # No time stamps: the same run gives the same bytes.
    return run("convert", "png:-", "-define", "png:exclude-chunk=date,tIME", *options, out_spec,
               stdin=pil_bytes(img, "PNG"))


def png_seeds(tmp):
    img = picture()
    # Grey at every depth, grey with alpha, RGB 8 and 16, RGBA, from ImageMagick.
    for depth in (1, 2, 4, 8, 16):
        save("pngload", "grey%d.png" % depth,
             magick(img, "png:-", "-colorspace", "gray", "-depth", str(depth),
                    "-define", "png:color-type=0", "-define", "png:bit-depth=%d" % depth))
    save("pngload", "grey-alpha8.png",
         magick(with_alpha(img).convert("LA"), "png:-", "-depth", "8", "-define", "png:color-type=4",
                "-define", "png:bit-depth=8"))
    save("pngload", "grey-alpha16.png",
         magick(with_alpha(img).convert("LA"), "png:-", "-depth", "16", "-define", "png:color-type=4",
                "-define", "png:bit-depth=16"))
    save("pngload", "rgb8.png", magick(img, "png:-", "-define", "png:color-type=2", "-depth", "8"))
    save("pngload", "rgb16.png", magick(img, "png:-", "-define", "png:color-type=2", "-depth", "16",
                                       "-define", "png:bit-depth=16"))
    save("pngload", "rgba8.png", pil_bytes(with_alpha(img), "PNG"))
    save("pngload", "rgba16.png", magick(with_alpha(img), "png:-", "-define", "png:color-type=6", "-depth", "16",
                                         "-define", "png:bit-depth=16"))
    # Palettes of 1, 2, 4 and 8 bits, with and without transparency (Pillow).
    for bits in (1, 2, 4, 8):
        pal = img.quantize(colors=1 << bits)
        save("pngload", "palette%d.png" % bits, pil_bytes(pal, "PNG", bits=bits))
        save("pngload", "palette%d-trns.png" % bits, pil_bytes(pal, "PNG", bits=bits, transparency=0))
    # A partial alpha table on a palette, and single transparent colours.
    pal = img.quantize(colors=16)
    save("pngload", "palette4-trns-table.png",
         pil_bytes(pal, "PNG", bits=4, transparency=bytes([0, 64, 128, 200])))
    save("pngload", "grey8-trns.png", pil_bytes(img.convert("L"), "PNG", transparency=0))
    save("pngload", "rgb8-trns.png", pil_bytes(img, "PNG", transparency=(0, 0, 0)))
    # Interlaced: RGB, palette and grey, from ImageMagick and netpbm.
    save("pngload", "rgb8-interlaced.png", magick(img, "png:-", "-interlace", "PNG", "-define", "png:color-type=2"))
    save("pngload", "palette8-interlaced.png",
         magick(img, "png8:-", "-interlace", "PNG", "-colors", "200"))
    ppm = pil_bytes(img, "PPM")
    save("pngload", "netpbm-grey-interlaced.png",
         run("pnmtopng", "-interlace", stdin=pil_bytes(img.convert("L"), "PPM")))
    save("pngload", "netpbm-rgb-filtered.png", run("pnmtopng", "-paeth", "-compression", "9", stdin=ppm))
    # A one-pixel image and a wide one-row image: the interlace passes that stay empty.
    save("pngload", "one-pixel-interlaced.png",
         magick(picture(1, 1), "png:-", "-interlace", "PNG", "-define", "png:color-type=2"))
    save("pngload", "one-row.png", pil_bytes(picture(200, 1), "PNG"))
    # Ancillary chunks the reader must step over (gamma, text, background).
    save("pngload", "chunks.png",
         magick(img, "png:-", "-gamma", "0.8", "-set", "comment", "seed", "-background", "red",
                "-define", "png:include-chunk=gAMA,tEXt,bKGD,pHYs"))


def jpeg_seeds(tmp):
    img = picture(33, 21)
    save("jpegload", "baseline-420.jpg", pil_bytes(img, "JPEG", quality=80, subsampling=2))
    save("jpegload", "baseline-422.jpg", pil_bytes(img, "JPEG", quality=80, subsampling=1))
    save("jpegload", "baseline-444.jpg", pil_bytes(img, "JPEG", quality=95, subsampling=0))
    save("jpegload", "progressive.jpg", pil_bytes(img, "JPEG", quality=75, progressive=True))
    save("jpegload", "grey.jpg", pil_bytes(img.convert("L"), "JPEG", quality=80))
    save("jpegload", "grey-progressive.jpg", pil_bytes(img.convert("L"), "JPEG", progressive=True))
    save("jpegload", "cmyk-adobe.jpg", pil_bytes(img.convert("CMYK"), "JPEG", quality=80))
    save("jpegload", "cmyk-magick.jpg", magick(img, "jpg:-", "-colorspace", "CMYK", "-quality", "80"))
    ppm = pil_bytes(img, "PPM")
    save("jpegload", "restart-rows.jpg", run("cjpeg", "-restart", "1", "-quality", "70", stdin=ppm))
    save("jpegload", "restart-blocks.jpg", run("cjpeg", "-restart", "3B", "-sample", "1x1", stdin=ppm))
    save("jpegload", "optimized.jpg", run("cjpeg", "-optimize", "-smooth", "20", stdin=ppm))
    save("jpegload", "arithmetic.jpg", run("cjpeg", "-arithmetic", stdin=ppm))
    save("jpegload", "sampling-41.jpg", run("cjpeg", "-sample", "4x1", stdin=ppm))
    save("jpegload", "sampling-22-dct-float.jpg", run("cjpeg", "-sample", "2x2", "-dct", "float", stdin=ppm))
    save("jpegload", "progressive-jpegtran.jpg",
         run("jpegtran", "-progressive", "-restart", "2", stdin=run("cjpeg", stdin=ppm)))
    save("jpegload", "grey-restart.jpg",
         run("cjpeg", "-grayscale", "-restart", "1B", stdin=ppm))
    save("jpegload", "one-pixel.jpg", pil_bytes(picture(1, 1), "JPEG"))
    save("jpegload", "exif-comment.jpg",
         run("wrjpgcom", "-comment", "seed", stdin=pil_bytes(img, "JPEG", exif=b"Exif\0\0MM\0*\0\0\0\x08\0\0")))


def gif_seeds(tmp):
    img = picture(23, 17)
    # Pillow interlaces unless told not to.
    save("gifload", "palette256.gif", pil_bytes(img.quantize(colors=256), "GIF", interlace=False))
    save("gifload", "palette2.gif", pil_bytes(img.quantize(colors=2), "GIF", interlace=False))
    save("gifload", "palette4.gif", pil_bytes(img.quantize(colors=4), "GIF", interlace=False))
    save("gifload", "palette16-interlaced.gif", pil_bytes(img.quantize(colors=16), "GIF", interlace=True))
    save("gifload", "transparent.gif", pil_bytes(img.quantize(colors=32), "GIF", transparency=3, interlace=False))
    save("gifload", "87a.gif", magick(img, "gif87:-", "-colors", "64"))
    save("gifload", "89a-interlaced.gif", magick(img, "gif:-", "-interlace", "GIF", "-colors", "100"))
    save("gifload", "netpbm.gif", run("ppmtogif", stdin=pil_bytes(img.quantize(colors=8).convert("RGB"), "PPM")))
    save("gifload", "netpbm-interlaced-transparent.gif",
         run("pamtogif", "-interlace", "-transparent", "=#000000",
             stdin=pil_bytes(img.quantize(colors=40).convert("RGB"), "PPM")))
    # A noisy picture: more than 4096 codes, so the table fills and clears.
    rnd = random.Random(7)
    noise = Image.new("P", (96, 96))
    noise.putdata([rnd.randrange(256) for _ in range(96 * 96)])
    noise.putpalette([v for i in range(256) for v in (i, 255 - i, (i * 5) & 255)])
    save("gifload", "noise-table-resets.gif", pil_bytes(noise, "GIF", interlace=False))
    # Animation: frames with their own palettes, disposal and delays.
    frames = [picture(23, 17).rotate(a).quantize(colors=16 + a % 7) for a in (0, 90, 180)]
    save("gifload", "animated.gif",
         pil_bytes(frames[0], "GIF", save_all=True, append_images=frames[1:], duration=50, loop=0,
                   disposal=2, interlace=False))
    names = []
    for i, colours in enumerate((8, 30, 90)):
        names.append(os.path.join(tmp, "frame%d.png" % i))
        picture(23, 17).rotate(90 * i).quantize(colors=colours).save(names[-1])
    save("gifload", "animated-magick.gif", run("convert", "-delay", "10", "-loop", "0", *names, "+map", "gif:-"))
    # giflib's own builder: a global and a local colour map, a comment, an
    # application block and a graphic control block with transparency.
    save("gifload", "gifbuild-local-map.gif", run("gifbuild", stdin=GIFBUILD_TEXT.encode()))


GIFBUILD_TEXT = """\
screen width 8
screen height 4
screen colors 4
screen background 0
pixel aspect byte 0

screen map
\trgb 000 000 000
\trgb 255 255 255
\trgb 255 000 000
\trgb 000 000 255
end

comment
seed
end

graphics control
\tdisposal mode 2
\tuser input flag off
\tdelay 10
\ttransparent index 1
end

image # 1
image left 0
image top 0
image map
\trgb 010 020 030
\trgb 040 050 060
\trgb 070 080 090
\trgb 100 110 120
\trgb 130 140 150
\trgb 160 170 180
\trgb 190 200 210
\trgb 220 230 240
end
image bits 8 by 4 hex
0001020304050607
0706050403020100
0000000001010101
0202020203030303
"""


def wbmp_seeds(tmp):
    for w, h in ((8, 4), (13, 7), (1, 1), (64, 3)):
        img = picture(w, h).convert("1")
        save("wbmpload", "netpbm-%dx%d.wbmp" % (w, h), run("pbmtowbmp", stdin=pil_bytes(img, "PPM")))
    save("wbmpload", "magick-31x9.wbmp", magick(picture(31, 9), "wbmp:-"))
    # A width needing two bytes of the variable-length integer.
    save("wbmpload", "magick-200x2.wbmp", magick(picture(200, 2), "wbmp:-"))


def bmp_seeds():
    """Uncompressed bottom-up files of every depth the conversion takes,
    beside the hand-made ones already in the folder."""
    img = picture(13, 7)
    save("bmpToPicture", "pil-1.bmp", pil_bytes(img.convert("1"), "BMP"))
    save("bmpToPicture", "pil-palette8.bmp", pil_bytes(img.quantize(colors=200), "BMP"))
    save("bmpToPicture", "pil-rgb24.bmp", pil_bytes(img, "BMP"))
    save("bmpToPicture", "magick-palette4.bmp", magick(img, "bmp3:-", "-colors", "16", "-type", "Palette"))
    # ImageMagick writes 5-5-5 pixels with their masks; without them
    # (compression 0) the same rows are the plain 16-bit kind.
    rgb555 = bytearray(magick(img, "bmp3:-", "-define", "bmp:subtype=RGB555"))
    rgb555[30:34] = bytes(4)
    save("bmpToPicture", "magick-rgb555.bmp", bytes(rgb555))
    save("bmpToPicture", "magick-rgba32.bmp", magick(with_alpha(img), "bmp3:-", "-define", "bmp3:alpha=true"))
    save("bmpToPicture", "pil-rgba32.bmp", pil_bytes(with_alpha(img), "BMP"))
    ppm = pil_bytes(img, "PPM")
    for bpp in (1, 4, 8, 24):
        source = ppm if bpp == 24 else pil_bytes(img.quantize(colors=1 << bpp).convert("RGB"), "PPM")
        save("bmpToPicture", "netpbm-%d.bmp" % bpp, run("ppmtobmp", "-bpp", str(bpp), stdin=source))
    save("bmpToPicture", "netpbm-os2.bmp", run("ppmtobmp", "-os2", stdin=ppm))


def copy_seeds(harness, sources, limit=None):
    for src in sources:
        with open(src, "rb") as f:
            data = f.read()
        save(harness, os.path.basename(src), data[:limit] if limit else data)


def data_seeds():
    testdata = os.path.join(ROOT, "app", "dataset", "testdata")
    loggers = [os.path.join(testdata, "logger_all_kinds.txt")]
    damaged = os.path.join(testdata, "damaged")
    loggers += [os.path.join(damaged, n) for n in sorted(os.listdir(damaged)) if os.path.getsize(os.path.join(damaged, n))]
    copy_seeds("pHFileReader", loggers)
    fixtures = os.path.join(ROOT, "tools", "demodata", "fixtures")
    # One reply of every kind; raw replies cut to a few records.
    for kind, device in (("containers", 1724), ("description", 1724), ("producers", 1724),
                         ("variables", 1724), ("variables", 1642), ("srvc", 1724), ("raw", 1724),
                         ("raw", 1642), ("raw", 1645)):
        path = os.path.join(fixtures, "%s-%d.txt" % (kind, device))
        with open(path, "rb") as f:
            data = f.read()
        if kind == "raw":
            data = b"".join(data.splitlines(keepends=True)[:6])
        save("datasystem_replies", "%s-%d.txt" % (kind, device), data)
    # The text reader takes its record pattern from the first line.
    with open(os.path.join(fixtures, "raw-1724.txt"), "rb") as f:
        records = b"".join(f.read().splitlines(keepends=True)[:6])
    save("datasystem_replies", "pattern-and-records.txt",
         b"^(\\d+)\\|([^|]*)\\|(\\d+)\\|([-\\d.]+),([-\\d.]+)\n" + records)
    # The ADCP ensembles, decoded from the hexadecimal records.
    with open(os.path.join(fixtures, "raw-1645.txt"), "rb") as f:
        lines = f.read().splitlines()
    for i, line in enumerate(lines[:4]):
        save("parseFields", "ensemble-%d.pd0" % i, bytes.fromhex(line.split(b"|")[3].decode()))


TEMPLATES = [
    # Mode byte (escape mode and context), then the template.
    (0, "{value|2} and {label}: {={value}*2+1|3}"),
    (1, "x.php?v={value}&d={date|yyyy-mm-dd hh:nn:ss}&l={label}"),
    (2, "<*font=bold*>{date|mmm dd, yyyy}<*br*>{value|,.}"),
    (4, "&label& {label|5} &value& {={big}/1e300|E}"),
    (8 | 1, "javascript:show('{label}', {value|0})"),
    (16, "{date|{dd}/{mm}/{yyyy} ww hh:nn:ss.fff a}"),
    (3, "[{=(1+2)*3^2/0.5-{value}|P2}] {={value}<0|0} {=1e308*10}"),
    (5, "{value|@;-@}{value|~0.00}{value|E3}{value|.3%}"),
]

MARKUP = [
    # Width, line and angle bytes, then the text.
    (b"\x00\x00\x00", "<*font=fake,size=12,color=FF0000*>Hi<*/font*> <*b*>bold<*/*><*br*>next <*i*>line"),
    (b"\x40\x03\x02", "<*block,halign=center,width=40*>a<*br*>bbb ccc ddd<*/*>tail text that wraps"),
    (b"\x20\x02\x41", "H<*sub*>2<*/*>O x<*super*>2<*/*> <*underline=2*>u<*/*> <*advance=3*>a"),
    (b"\x00\x05\x87", "<*block,angle=45,bgcolor=FFFF00,margin=2*>rot<*/*><*img,width=8,height=5*> img"),
    (b"\x10\x01\x00", "one two three four five six seven eight nine ten eleven twelve thirteen"),
    (b"\x00\x00\x00", "tab\tand\nnew<*br*>lines &#65;&lt;&#x42; <<*x*> <*xoffset=2,yoffset=-3*>o"),
]

IMAGE_MAPS = [
    (b'<area shape="rect" coords="10,10,40,30" href="a.html?x=1&amp;y=2" title="Bar 1: 12.5">\n'
     b'<area shape="circle" coords="60,60,8" href="b.html" title="P &#233;">\n'
     b'<area shape="poly" coords="0,0,20,0,20,20,0,20" href="c.html" alt="sq">\nhref'),
    (b"<map name='m'>\n<area shape='poly' coords='5,5,50,8,45,60,8,55,30,30' href='javascript:f(1)'>\n"
     b"<area coords='100,100,110,120' onmouseover='s(\"t\")' target=_blank>\n</map>\ntarget"),
    (b'<area shape="rect" coords="-5,-5,70,70" href="x.html?sector=0&label=Apples" '
     b'title="Apples: 25 (31.25%)" extra="q"><area shape="circle" coords="15,15,0">\ntitle'),
]


def text_seeds():
    for i, (mode, text) in enumerate(TEMPLATES):
        save("templateExpander", "template-%d" % i, bytes([mode]) + text.encode())
    for i, (head, text) in enumerate(MARKUP):
        save("markup", "markup-%d" % i, head + text.encode())
    # Two points (15, 15) and (52, ...) and pair index 1 in front of the map text.
    points = (15).to_bytes(4, "little") * 2 + (52).to_bytes(4, "little") + (1).to_bytes(4, "little")
    for i, text in enumerate(IMAGE_MAPS):
        save("imagemap", "map-%d" % i, points + text)


def triangulation_seeds():
    """A scale byte, then points as x, y, z bytes: a lattice (cocircular
    and collinear points), a scattered set with repeats, a line. Then the
    lattice and row layouts (the scale byte plus 24 or 48) in a frame of
    origin and spacing: a lattice with holes and two rows of unequal length
    at spacings of five digits, and a lattice at the coordinate limit."""
    lattice = [b for x in range(-3, 4) for y in range(-3, 4) for b in (x & 255, y & 255, 128 + x * y)]
    save("triangulation", "lattice", bytes([0]) + bytes(lattice))
    rnd = [(i * 37 + 11) % 251 for i in range(3 * 40)]
    save("triangulation", "scattered-repeats", bytes([3]) + bytes(rnd) + bytes(rnd[:12]))
    line = [b for i in range(12) for b in ((i * 5) & 255, (i * 3) & 255, 100 + i)]
    save("triangulation", "collinear-then-off", bytes([1]) + bytes(line) + bytes([7, 90, 255]))
    save("triangulation", "wide-scale", bytes([20]) + bytes(lattice[:60]))

    def frame(ox, oy, sx, sy):
        return bytes([ox & 255, oy & 255]) + sx.to_bytes(2, "big") + sy.to_bytes(2, "big")

    def row(y, first, count, gap):
        return bytes([y & 255, first & 255, count - 1, gap - 1]) + bytes(range(100, 100 + count))

    holes = [0 if (c * 5 + r * 3) % 7 == 0 else 2 * ((c * 11 + r * 7) % 120) + 1 for r in range(7) for c in range(9)]
    save("triangulation", "lattice-with-holes", bytes([24, 8, 6]) + frame(0, 0, 60001, 40009) + bytes(holes))
    save("triangulation", "rows-of-unequal-length", bytes([48]) + frame(0, 0, 60001, 40009) + row(1, 0, 9, 1) + row(0, 2, 7, 1))
    corner = [0 if i % 5 == 2 else 7 for i in range(144)]
    save("triangulation", "lattice-at-the-limit", bytes([24, 11, 11]) + frame(127, -127, 1, 3) + bytes(corner))


def main():
    for harness in ("pngload", "jpegload", "gifload", "wbmpload"):
        shutil.rmtree(os.path.join(CORPUS, harness), ignore_errors=True)
    with tempfile.TemporaryDirectory() as tmp:
        png_seeds(tmp)
        jpeg_seeds(tmp)
        gif_seeds(tmp)
        wbmp_seeds(tmp)
    bmp_seeds()
    data_seeds()
    text_seeds()
    triangulation_seeds()
    return 0


if __name__ == "__main__":
    sys.exit(main())
