#!/usr/bin/python3
"""Runs the date-range dialog's screenshot mode and checks the picture it
writes: a PNG that an independent decoder (Pillow) reads, of the dialog's
size, that matches the reviewed golden image tile by tile.

Usage: check_screenshot.py PROGRAM OUT.png GOLDEN.png

A tile of 16 x 16 pixels may hold a few pixels (anti-aliasing of another font
renderer) whose channels move by more than 40 of 255; a control that is
missing, moved or recoloured leaves many such pixels in its tiles.
"""
import subprocess
import sys

from PIL import Image

TILE = 16
CHANNEL_SLACK = 40
PIXELS_PER_TILE = 3
# The moment the reviewed image was taken at: 2010-10-20 12:00:00 GMT (the
# pop-ups show the current year and month, the calendar marks today).
NOW = "1287576000"


def differing_tiles(shot, golden):
    width, height = shot.size
    a, b = shot.load(), golden.load()
    tiles = []
    for top in range(0, height, TILE):
        for left in range(0, width, TILE):
            count = 0
            for y in range(top, min(top + TILE, height)):
                for x in range(left, min(left + TILE, width)):
                    if max(abs(p - q) for p, q in zip(a[x, y], b[x, y])) > CHANNEL_SLACK:
                        count += 1
            if count > PIXELS_PER_TILE:
                tiles.append((left, top, count))
    return tiles


def main(program, out, golden_path):
    run = subprocess.run([program, "--now", NOW, "--screenshot", out], capture_output=True, text=True, timeout=120)
    if run.returncode != 0 or "wrote" not in run.stdout:
        print(f"{program} ended with {run.returncode}: {run.stdout}{run.stderr}")
        return 1
    shot = Image.open(out).convert("RGB")
    golden = Image.open(golden_path).convert("RGB")
    if shot.size != (747, 287) or shot.size != golden.size:
        print(f"picture of {shot.size}, golden {golden.size}, dialog (747, 287)")
        return 1
    tiles = differing_tiles(shot, golden)
    for left, top, count in tiles:
        print(f"tile at ({left}, {top}): {count} pixels differ")
    print(f"{len(tiles)} of {((747 + TILE - 1) // TILE) * ((287 + TILE - 1) // TILE)} tiles differ from {golden_path}")
    return 1 if tiles else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
