#!/usr/bin/env bash
# Contour lines of a data grid and of triangulated scattered points as a PNG
# into OUT_DIR/gallery.
# Usage: demo.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$1 out=$2
mkdir -p "$out/gallery"
"$build/tools/contourgallery/contourgallery" "$out/gallery/contours.png"
