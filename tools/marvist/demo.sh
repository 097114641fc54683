#!/usr/bin/env bash
# The workbench's main window after its start-up query against the bundled
# sample data: starts the sample data-system server, runs marvist off-screen
# until the query is done, writes the window's picture (mainwindow.png) and
# appends to the log (Marvist.log: the desktop folder is OUT_DIR), stops the
# server. On a desktop, run marvist itself (see the README).
# Usage: demo.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$1 out=$2
here=$(cd "$(dirname "$0")" && pwd)
"$here/../orvexserver/with-sample-server.sh" "$build/tools/orvexserver/orvexserver" "$here/../demodata/fixtures" \
  "$out/orvex-requests-mainwindow.log" env QT_QPA_PLATFORM=offscreen XDG_DESKTOP_DIR="$out" \
  "$build/tools/marvist/marvist" --screenshot "$out/mainwindow.png"
