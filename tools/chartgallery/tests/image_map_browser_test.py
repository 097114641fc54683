#!/usr/bin/python3
"""The chart gallery's image maps in a real browser.

    image_map_browser_test.py CHARTGALLERY FONT_DIR

Writes the gallery into a fresh folder and, in headless Chromium, through
the mouse as a user would, points at and clicks inside three hot spots of
different shapes (a bar, the band around a trend line and a legend entry)
and at one point of a chart that no hot spot covers. Each point is taken
from the map and checked against the picture (the colour the page draws
there), the browser must show the hot spot's title under the pointer and
follow its link on the click (detail.html showing the link's parameters),
and the click outside must land on the picture, not a hot spot, and leave
the page where it is.

The browser opens a page per chart: the chart's picture and map as
index.html has them, copied verbatim. The whole index (every chart as PNG
and SVG) took up to a minute to load on a busy machine, once per point. Every
wait is for a condition (the picture decoded, the detail page shown, the
click seen), never for a page's every resource or for a time.

Exits 77 (skipped) only when Chromium is not installed."""
import html
import os
import re
import shutil
import subprocess
import sys
import tempfile
import urllib.parse
from html.parser import HTMLParser

from PIL import Image

SKIPPED = 77
CHROMIUM, CHROMEDRIVER = "/usr/bin/chromium", "/usr/bin/chromedriver"
FLAGS = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
         "--disable-component-update", "--disable-sync", "--no-first-run", "--window-size=1600,1200"]
# Waits end when what they wait for is there; this bound is for what never
# comes, far below the test's own time-out.
WAIT_BOUND = 120


class Maps(HTMLParser):
    """The areas of every map in the page, by map name, in document order."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.maps, self.current = {}, None

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "map":
            self.current = self.maps.setdefault(a["name"], [])
        elif tag == "area":
            coords = [int(v) for v in a["coords"].split(",")]
            self.current.append({"shape": a["shape"], "coords": coords, "href": a.get("href"),
                                 "title": a.get("title")})


def inside(area, x, y):
    """Whether pixel (x, y) lies in the area, with a pixel to spare at edges."""
    c = area["coords"]
    if area["shape"] == "rect":
        return c[0] < x < c[2] and c[1] < y < c[3]
    points = list(zip(c[0::2], c[1::2]))
    hit = False
    for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def first_hit(areas, x, y):
    """The area a browser picks at (x, y): the first one that covers it."""
    return next((a for a in areas if inside(a, x, y)), None)


def point_in(areas, target):
    """A pixel that target covers and wins, as far inside it as can be."""
    xs, ys = target["coords"][0::2], target["coords"][1::2]
    best, depth = None, -1
    for y in range(min(ys) + 1, max(ys)):
        for x in range(min(xs) + 1, max(xs)):
            if first_hit(areas, x, y) is not target:
                continue
            d = sum(1 for dx, dy in ((2, 0), (-2, 0), (0, 2), (0, -2)) if inside(target, x + dx, y + dy))
            if d > depth:
                best, depth = (x, y), d
    return best


def chart_page(index_html, page):
    """A page of the chart alone: its PNG and its map as the index has them,
    and a note of what the last click landed on (window.clicked)."""
    image = re.search(r'<img id="%s-png"[^>]*>' % re.escape(page), index_html)
    chart_map = re.search(r'<map name="%s">.*?</map>' % re.escape(page), index_html, re.S)
    assert image and chart_map, page
    return ('<!DOCTYPE html>\n<html><head><meta charset="utf-8"><title>%s</title></head><body>\n%s\n%s\n'
            '<script>document.addEventListener("click", e => { window.clicked = e.target.tagName.toLowerCase(); });'
            '</script>\n</body></html>\n' % (page, image.group(0), chart_map.group(0)))


def colour_in(picture, box, rgb):
    """Whether the picture has the colour inside box (left, top, right, bottom)."""
    return any(picture.getpixel((i, j))[:3] == rgb
               for i in range(max(box[0], 0), min(box[2] + 1, picture.width))
               for j in range(max(box[1], 0), min(box[3] + 1, picture.height)))


def main():
    if not shutil.which(CHROMIUM):
        print("Chromium is not installed: skipped")
        return SKIPPED
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.support.ui import WebDriverWait

    gallery, fonts = sys.argv[1], sys.argv[2]
    folder = tempfile.mkdtemp(prefix="gallerymaps")
    profile = tempfile.mkdtemp(prefix="chromium")
    driver = None
    try:
        subprocess.run([gallery, folder], check=True, env=dict(os.environ, FONTPATH=fonts),
                       stdout=subprocess.DEVNULL)
        parser = Maps()
        with open(folder + "/index.html", encoding="utf-8") as f:
            index_html = f.read()
        parser.feed(index_html)
        maps = parser.maps

        def area(page, shape, *parts):
            found = [a for a in maps[page] if a["shape"] == shape and all(p in a["href"] for p in parts)]
            assert len(found) == 1, (page, parts, len(found))
            return found[0]

        bars = "bar_side_by_side"
        # (page, area, the colour the page draws at the point (within reach
        # pixels; None: anywhere in the area), the parameters the link carries)
        targets = [
            (bars, area(bars, "rect", "xLabel=Mar&", "dataSetName=North&"), (0x4F, 0x81, 0xBD), 0,
             {"xLabel": "Mar", "dataSetName": "North", "value": "38"}),
            ("trend_linear_bands", area("trend_linear_bands", "poly", "dataSetName=trend"), (0xCC, 0x33, 0x33), 3,
             {"dataSetName": "trend"}),
            (bars, area(bars, "rect", "page=bar_side_by_side&dataSet=1&"), (0xC0, 0x50, 0x4D), None,
             {"dataSet": "1", "dataSetName": "South"}),
        ]
        urls = {}
        for page in {bars} | {t[0] for t in targets}:
            with open("%s/%s.html" % (folder, page), "w", encoding="utf-8") as f:
                f.write(chart_page(index_html, page))
            urls[page] = "file://%s/%s.html" % (folder, page)
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        # driver.get returns at once; each step waits for what it needs.
        options.page_load_strategy = "none"
        for flag in FLAGS + ["--user-data-dir=" + profile]:
            options.add_argument(flag)
        driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        faults = []

        def until(condition):
            """What condition returns once it is true; the bound only ends a
            wait for what never comes."""
            return WebDriverWait(driver, WAIT_BOUND, poll_frequency=0.05).until(condition)

        def state(_):
            return driver.execute_script("return [location.href, document.readyState, window.clicked];")

        def point_at(page, x, y):
            """Opens the chart's page, moves the pointer over pixel (x, y) of
            its PNG once the picture and its map are in; returns the element
            under the pointer."""
            driver.get(urls[page])
            until(lambda d: d.execute_script(
                "const i = document.getElementById(arguments[0] + '-png');"
                "return location.href == arguments[2] && i && i.complete && i.naturalWidth > 0"
                " && document.querySelectorAll('map[name=\"' + arguments[0] + '\"] area').length == arguments[1];",
                page, len(maps[page]), urls[page]))
            image = driver.find_element(By.ID, page + "-png")
            driver.execute_script("arguments[0].scrollIntoView({block: 'center'});", image)
            box = driver.execute_script("const r = arguments[0].getBoundingClientRect(); return [r.left, r.top];",
                                        image)
            cx, cy = round(box[0]) + x, round(box[1]) + y
            actions = ActionChains(driver)
            actions.w3c_actions.pointer_action.move_to_location(cx, cy)
            actions.perform()
            return driver.execute_script("return document.elementFromPoint(arguments[0], arguments[1]);", cx, cy)

        def click():
            actions = ActionChains(driver)
            actions.w3c_actions.pointer_action.click()
            actions.perform()

        for page, target, colour, reach, parameters in targets:
            picture = Image.open(folder + "/" + page + ".png").convert("RGBA")
            x, y = point_in(maps[page], target)
            c = target["coords"]
            box = (x - reach, y - reach, x + reach, y + reach) if reach is not None else \
                (min(c[0::2]), min(c[1::2]), max(c[0::2]), max(c[1::2]))
            if not colour_in(picture, box, colour):
                faults.append("%s: no #%02X%02X%02X near %d,%d" % ((page,) + colour + (x, y)))
            under = point_at(page, x, y)
            title = under.get_attribute("title") if under is not None else None
            if under is None or under.tag_name != "area" or title != target["title"]:
                faults.append("%s at %d,%d: pointer over %s titled %r, not %r" % (
                    page, x, y, under.tag_name if under is not None else None, title, target["title"]))
            click()
            # The page the click leads to, once its script has filled the table.
            went = until(lambda d: (lambda s: s[0] != urls[page] and s[1] == "complete" and s)(state(d)))[0]
            expected = urllib.parse.urljoin(urls[page], html.unescape(target["href"]))
            if went != expected:
                faults.append("%s at %d,%d: went to %s, not %s" % (page, x, y, went, expected))
            shown = dict(driver.execute_script(
                "return [...document.querySelectorAll('#parameters tr')].map(r => [r.cells[0].textContent,"
                " r.cells[1].textContent]);"))
            if any(shown.get(k) != v for k, v in parameters.items()):
                faults.append("%s: detail page shows %r" % (page, shown))

        # A point of the bar chart that no hot spot covers: the page stays.
        x, y = 8, Image.open(folder + "/" + bars + ".png").height - 8
        assert first_hit(maps[bars], x, y) is None
        under = point_at(bars, x, y)
        if under is None or under.tag_name != "img":
            faults.append("outside: pointer over %s" % (under.tag_name if under is not None else None))
        click()
        # The click is seen by the page (or the page is left): a hot spot
        # under it would have been its target, and its link followed.
        url, _, clicked = until(lambda d: (lambda s: (s[2] is not None or s[0] != urls[bars]) and s)(state(d)))
        if url != urls[bars] or clicked != "img":
            faults.append("outside: the click landed on %s and went to %s" % (clicked, url))
        for fault in faults:
            print(fault)
        print("%d of 4 checks failed" % len(faults) if faults else "all four points behave")
        return 1 if faults else 0
    finally:
        if driver is not None:
            driver.quit()
        shutil.rmtree(folder, ignore_errors=True)
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
