#!/usr/bin/env bash
# The drawing-primitive gallery: one PNG and one SVG per family, and an
# index.html showing them side by side, into OUT_DIR/gallery.
# Usage: demo.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$1 out=$2
mkdir -p "$out/gallery"
"$build/tools/rastergallery/rastergallery" "$out/gallery"
ls "$out/gallery"
