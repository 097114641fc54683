"""Pillow's side of bench_bmp_picture: opens the BMP file given and converts
it to RGBA, and prints the process CPU seconds of that work alone."""
import sys
import time

from PIL import Image

path = sys.argv[1]
start = time.process_time()
image = Image.open(path).convert("RGBA")
image.load()
print("%.6f" % (time.process_time() - start))
