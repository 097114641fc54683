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
for _ in $(seq 100); do [ -s "$portfile" ] && break; sleep 0.05; done
MARVIST_ORVEX_SERVER="127.0.0.1:$(cat "$portfile")" "$@"
