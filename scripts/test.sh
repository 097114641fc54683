#!/usr/bin/env bash
# The whole test run: Debian packages, a sanitizer build, every test; then the
# optimised build (no tests), so that warnings of the release flags show up.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
cmake --preset ci
cmake --build --preset ci -j "$(nproc)"
ctest --preset ci -j "$(nproc)"
cmake --preset release
cmake --build --preset release -j "$(nproc)"
