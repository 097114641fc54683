#!/usr/bin/python3
"""Parses an image-map text with Python's html.parser and prints one line per
"<area" element: shape, coords, href and title, tab-separated, as the parser
decoded them ("<none>" for a missing attribute). Exits 1 when the text holds
anything but area elements and line breaks, or an attribute twice."""
import sys
from html.parser import HTMLParser

KNOWN = {"shape", "coords", "href", "title", "alt", "target", "onclick", "onmouseover"}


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


def main():
    with open(sys.argv[1], encoding="latin-1") as f:
        text = f.read()
    parser = AreaParser()
    parser.feed(text)
    parser.close()
    if parser.errors:
        print("\n".join(parser.errors), file=sys.stderr)
        return 1
    for area in parser.areas:
        fields = [area.get(k) for k in ("shape", "coords", "href", "title")]
        print("\t".join("<none>" if v is None else v for v in fields))
    return 0


if __name__ == "__main__":
    sys.exit(main())
