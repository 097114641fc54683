#!/usr/bin/env bash
# Runs marvist --screenshot against the sample server and checks what it
# says and the picture it writes (decoded by Pillow, not by the program).
# Usage: screenshot_test.sh MARVIST ORVEXSERVER FIXTURES WORK_DIR
set -euo pipefail
marvist=$1 server=$2 fixtures=$3 work=$4
mkdir -p "$work"
rm -f "$work/Marvist.log"
out=$("$(dirname "$0")/../orvexserver/with-sample-server.sh" "$server" "$fixtures" /dev/null \
  env XDG_DESKTOP_DIR="$work" "$marvist" --screenshot "$work/mainwindow.png" 2>&1)
echo "$out"
grep -qx "title: Marvist version 3.01 Orvex query 2010-11-01 00:00:00 to 2010-11-01 01:23:20" <<< "$out"
grep -qx "tabs: pH, CTD, +" <<< "$out"
if grep -q "^message:" <<< "$out"; then echo "unexpected message box"; exit 1; fi
grep -q ",Getting data for ADCP 1645$" "$work/Marvist.log"
/usr/bin/python3 - "$work/mainwindow.png" <<'PY'
import sys
from PIL import Image
im = Image.open(sys.argv[1]).convert("RGB")
assert im.size == (958, 875), im.size
# The Compute button of a fresh dataset: its red face ("Compute (needed)").
r, g, b = im.getpixel((520, 763))
assert r > 200 and g < 60 and b < 60, (r, g, b)
# The Stop button and the progress bar are hidden once the query is done.
assert im.getpixel((54, 836)) == im.getpixel((5, 860)), "Stop still shown"
# The "pH" tab's chart: its canvas at (238, 39) of the window, the plot
# area's gradient starting at 0xF9FCFF above the data, and the first pH
# series drawn in red.
for x in (320, 500, 700, 880):
    assert im.getpixel((x, 72)) == (249, 252, 255), (x, im.getpixel((x, 72)))
red = sum(1 for x in range(238, 938) for y in range(39, 288)
          if (lambda c: c[0] > 200 and c[1] < 80 and c[2] < 80)(im.getpixel((x, y))))
assert red > 300, red
print("picture ok")
PY
