#!/usr/bin/env bash
# The main job: an optimised build, then every demo program the tree has,
# run against the bundled sample data. Output goes to build/demo/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)"
mkdir -p build/demo
for demo in tools/*/demo.sh; do
  [ -f "$demo" ] || continue
  echo "== $demo"
  bash "$demo" build/release build/demo
done
echo "Demo output is in build/demo/"
