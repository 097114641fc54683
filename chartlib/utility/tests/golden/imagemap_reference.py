#!/usr/bin/python3
"""Prints the expected key/value lists of the hit-test cases in
ImageMapHandler_test.cpp, decoded independently with urllib.parse and
html.unescape. Paste the output into the test's table after changing a case.

The handler's rules that differ from a browser's are followed here:
- query names are lower-cased and repeated names are joined by 0x1F;
- "%XX" is the Latin-1 character XX (unquote with encoding latin-1), and "+"
  stays a plus (unquote, not unquote_plus);
- only decimal character references are decoded (html.unescape on each
  "&#NNN;" alone: on a whole link it would also read "&sect" of
  "&sector=" as a named entity), and the cases keep outside the range
  128-159 that HTML maps to other characters.
"""
import html
import re
from urllib.parse import unquote

def char_refs(text):
    return re.sub(r"&#[0-9]+;", lambda m: html.unescape(m.group()), text)


CASES = [
    ("x.html?Sector=3&sector=4&label=A%42", "10,10,20,20", "Sector &#51;"),
    ("/cgi/plot.py?Name=Caf%E9+au+lait&&X=%7e1&empty=&bare", "0,0,5,5", "&#233;t&#233; &#8364;"),
    ("no-query.html", "1,2,3", "&#128512; &#65;"),
]


def c_literal(text):
    out = ""
    for b in text.encode("utf-8"):
        out += chr(b) if 32 <= b < 127 and chr(b) not in '"\\?' else "\\x%02x\"\"" % b
    return '"' + out + '"'


for href, coords, title in CASES:
    pairs = []
    h = char_refs(href)
    if "?" in h:
        path, query = h.split("?", 1)
        pairs.append(["path", path])
        for parameter in query.split("&"):
            if not parameter:
                continue
            name, _, value = parameter.partition("=")
            name = name.lower()
            value = unquote(value, encoding="latin-1")
            for pair in pairs:
                if pair[0] == name:
                    pair[1] += "\x1f" + value
                    break
            else:
                pairs.append([name, value])
    else:
        pairs.append(["path", h])
    pairs.append(["coords", coords])
    pairs.append(["title", char_refs(title)])
    print("{" + ", ".join("{%s, %s}" % (c_literal(k), c_literal(v)) for k, v in pairs) + "},")
