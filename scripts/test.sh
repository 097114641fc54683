#!/usr/bin/env bash
# The whole test run: Debian packages, then every test twice: in a sanitizer
# build (AddressSanitizer + UBSan) by clang, which builds it in half gcc's
# time, and in a plain optimised build by the system's compiler (gcc), which
# also compiles the benchmarks so that they keep building.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
for preset in ci ci-release; do
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$(nproc)"
  # One test more than cores: a few tests spend most of their time waiting
  # on a server's held-back reply or a time-out they check.
  ctest --preset "$preset" -j "$(( $(nproc) + 1 ))"
done
