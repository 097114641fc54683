#!/usr/bin/env bash
# The start-up import against the bundled sample data: starts the sample
# data-system server on 127.0.0.1, imports the default range, stops the server.
# Usage: demo.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$1 out=$2
here=$(cd "$(dirname "$0")" && pwd)
portfile=$(mktemp)
"$build/tools/orvexserver/orvexserver" --fixtures "$here/../demodata/fixtures" \
  --port-file "$portfile" --log "$out/orvex-requests.log" > /dev/null &
server=$!
trap 'kill $server 2>/dev/null; rm -f "$portfile"' EXIT
for _ in $(seq 50); do [ -s "$portfile" ] && break; sleep 0.1; done
rm -f "$out/Marvist.log"
MARVIST_ORVEX_SERVER="127.0.0.1:$(cat "$portfile")" \
  "$build/tools/importdemo/marvist_import_demo" "$out/Marvist.log" | tee "$out/import.txt"
echo "Log: $out/Marvist.log; requests: $out/orvex-requests.log"
