#!/usr/bin/env bash
# Runs a command while the sample data-system server serves a fixture folder
# on 127.0.0.1: the server starts first, the command finds it through
# MARVIST_ORVEX_SERVER, and the server stops when the command ends.
# Usage: with-sample-server.sh SERVER_PROGRAM FIXTURES REQUEST_LOG COMMAND [ARGS...]
set -euo pipefail
server=$1 fixtures=$2 log=$3
shift 3
portfile=$(mktemp)
"$server" --fixtures "$fixtures" --port-file "$portfile" --log "$log" > /dev/null &
pid=$!
trap 'kill $pid 2>/dev/null; rm -f "$portfile"' EXIT
# A sanitizer build on a busy machine may take seconds to start.
for _ in $(seq 1200); do
  [ -s "$portfile" ] && break
  kill -0 $pid 2>/dev/null || break
  sleep 0.05
done
if [ ! -s "$portfile" ]; then
  echo "with-sample-server.sh: the sample server did not start" >&2
  exit 1
fi
MARVIST_ORVEX_SERVER="127.0.0.1:$(cat "$portfile")" "$@"
