#!/usr/bin/env bash
# The whole test run: Debian packages, then every test through CTest in two
# builds: with AddressSanitizer and UBSan (benchmarks included, so that they
# keep compiling), and plain optimised, as users build it. A fault that only
# one of them shows (undefined behaviour that the sanitizers' memory layout
# hides, a test that depends on speed) fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
for preset in ci ci-release; do
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$(nproc)"
  ctest --preset "$preset" -j "$(nproc)"
done
