#!/usr/bin/env bash
# The text gallery page (fonts, mark-up, turned and multi-line text) as a PNG
# into OUT_DIR/gallery.
# Usage: demo.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$1 out=$2
mkdir -p "$out/gallery"
"$build/tools/textgallery/textgallery" "$out/gallery"
