#!/usr/bin/python3
"""Checks an image-map text against the values its areas were made from.

    check_areas.py MAP [VALUES]

MAP is parsed with Python's html.parser. Without VALUES, prints one line per
area: shape, coords, href and title as the parser decoded them, tab-separated
("<none>" for a missing attribute). VALUES holds one line per area:
"link" or "script", a blank and the value in hexadecimal. An area made from
value v must read back, once the parser has decoded its attributes, as
  title  v with its character references decoded (titles keep "&" as
         written, so that entities in labels work);
  href   "d.php?" with exactly the parameters v=v and n=1 for a link, or
         "javascript:popup('v')" with references decoded for a script.
Control characters that HTML gives no meaning (and decodes references of to
nothing) are left out on both sides. Prints one line per area: shape, coords
and "ok" or what differs, tab-separated. Exits 1 when the text holds anything
but area elements and line breaks, or an attribute twice."""
import html
import sys
import urllib.parse
from html.parser import HTMLParser

KNOWN = {"shape", "coords", "href", "title", "alt", "target", "onclick", "onmouseover"}
MEANINGLESS = {c: None for c in list(range(0x01, 0x09)) + [0x0B] + list(range(0x0E, 0x20)) + [0x7F]}


class AreaParser(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.areas = []
        self.errors = []

    def handle_starttag(self, tag, attrs):
        if tag != "area":
            self.errors.append("unexpected element " + tag)
            return
        names = [n for n, _ in attrs]
        if len(set(names)) != len(names):
            self.errors.append("attribute twice: " + repr(names))
        unknown = set(names) - KNOWN
        if unknown:
            self.errors.append("unknown attributes " + repr(sorted(unknown)))
        self.areas.append(dict(attrs))

    def handle_endtag(self, tag):
        self.errors.append("end tag " + tag)

    def handle_data(self, data):
        if data.strip("\n"):
            self.errors.append("stray text " + repr(data[:40]))


def plain(text):
    return text.translate(MEANINGLESS)


def verdict(area, kind, value):
    faults = []
    title = area.get("title")
    if title is None or plain(title) != plain(html.unescape(value)):
        faults.append("title " + repr(title))
    href = area.get("href") or ""
    if kind == "script":
        if plain(href) != plain(html.unescape("javascript:popup('" + value + "')")):
            faults.append("href " + repr(href))
    else:
        query = href[len("d.php?"):] if href.startswith("d.php?") else None
        pairs = urllib.parse.parse_qsl(query, keep_blank_values=True) if query is not None else None
        if pairs is None or [(k, plain(v)) for k, v in pairs] != [("v", plain(value)), ("n", "1")]:
            faults.append("href " + repr(href) + " parameters " + repr(pairs))
    return "; ".join(faults) or "ok"


def main():
    # The bytes as written: no newline translation.
    with open(sys.argv[1], encoding="latin-1", newline="") as f:
        text = f.read()
    parser = AreaParser()
    parser.feed(text)
    parser.close()
    if parser.errors:
        print("\n".join(parser.errors), file=sys.stderr)
        return 1
    if len(sys.argv) < 3:
        for area in parser.areas:
            fields = [area.get(k) for k in ("shape", "coords", "href", "title")]
            print("\t".join("<none>" if v is None else v for v in fields))
        return 0
    with open(sys.argv[2], encoding="ascii") as f:
        values = [line.split() for line in f if line.strip()]
    for i, area in enumerate(parser.areas):
        kind, hexvalue = values[i] if i < len(values) else ("link", "")
        value = bytes.fromhex(hexvalue).decode("latin-1")
        print("\t".join([area.get("shape") or "<none>", area.get("coords") or "<none>", verdict(area, kind, value)]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
