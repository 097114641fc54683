#!/usr/bin/env bash
# The workbench's main window after its start-up query against the bundled
# sample data: starts the sample data-system server, runs marvist off-screen
# until the query is done, writes the window's picture (mainwindow.png) and
# the log (Marvist.log, as the desktop folder is OUT_DIR), stops the server.
# On a desktop, run marvist itself (see the README).
# Usage: demo.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$1 out=$2
here=$(cd "$(dirname "$0")" && pwd)
portfile=$(mktemp)
"$build/tools/orvexserver/orvexserver" --fixtures "$here/../demodata/fixtures" \
  --port-file "$portfile" --log "$out/orvex-requests-mainwindow.log" > /dev/null &
server=$!
trap 'kill $server 2>/dev/null; rm -f "$portfile"' EXIT
for _ in $(seq 50); do [ -s "$portfile" ] && break; sleep 0.1; done
QT_QPA_PLATFORM=offscreen XDG_DESKTOP_DIR="$out" MARVIST_ORVEX_SERVER="127.0.0.1:$(cat "$portfile")" \
  "$build/tools/marvist/marvist" --screenshot "$out/mainwindow.png"
