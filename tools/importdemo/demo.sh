#!/usr/bin/env bash
# The start-up import against the bundled sample data: starts the sample
# data-system server on 127.0.0.1, imports the default range, stops the server.
# Usage: demo.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$1 out=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -f "$out/Marvist.log"
"$here/../orvexserver/with-sample-server.sh" "$build/tools/orvexserver/orvexserver" "$here/../demodata/fixtures" \
  "$out/orvex-requests.log" "$build/tools/importdemo/marvist_import_demo" "$out/Marvist.log" | tee "$out/import.txt"
echo "Log: $out/Marvist.log; requests: $out/orvex-requests.log"
