#!/usr/bin/env bash
# Writes the chart gallery (every page as PNG and SVG, and index.html).
# Arguments: the build folder and the demo output folder.
set -euo pipefail
build=$1
out=$2/chartgallery
mkdir -p "$out"
FONTPATH="$build/chartlib/fonts" "$build/tools/chartgallery/chartgallery" "$out"
echo "Chart gallery: $out/index.html"
