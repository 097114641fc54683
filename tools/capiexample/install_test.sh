#!/bin/sh
# Installs the engine from a build tree into a fresh prefix, then builds and
# runs the C example the way a user would: with pkg-config and a plain cc.
# Usage: install_test.sh BUILD_DIR EXAMPLE_SOURCE
set -eu
build=$1
source=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" --component plotvane > "$prefix/install.log"
pc=$(find "$prefix" -name plotvane.pc)
test -n "$pc"
libdir=$(dirname "$(dirname "$pc")")
test -f "$libdir/libQbPlotvane5.so"
test -e "$libdir/fonts/arial.ttf"

export PKG_CONFIG_PATH="$(dirname "$pc")"
# The sanitizer build's library brings its runtimes along; the example then
# needs them listed first, which a plain cc does not do.
if readelf -d "$libdir/libQbPlotvane5.so" | grep -q libasan; then
    export ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0
fi
cc -std=c11 -Wall -Wextra -Werror -pedantic -o "$prefix/example" "$source" $(pkg-config --cflags --libs plotvane) -lm
LD_LIBRARY_PATH="$libdir" "$prefix/example" "$prefix"
