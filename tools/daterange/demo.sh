#!/usr/bin/env bash
# The workbench's date-range dialog, painted without a screen and written as
# a PNG into OUT_DIR (open it on a desktop with marvist_daterange alone).
# Usage: demo.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$1 out=$2
QT_QPA_PLATFORM=offscreen "$build/tools/daterange/marvist_daterange" --screenshot "$out/daterange.png"
