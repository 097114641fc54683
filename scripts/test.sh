#!/usr/bin/env bash
# The whole test run: Debian packages, a sanitizer build (benchmarks
# included, so that they keep compiling), every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
cmake --preset ci
cmake --build --preset ci -j "$(nproc)"
ctest --preset ci -j "$(nproc)"
