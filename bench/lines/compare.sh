#!/bin/bash
# compare.sh THIS EARLIER [ROUNDS]: the line colours benchmark of this build
# beside an earlier build's, both on one core (the last), taking turns; with
# COUNT=1, each case's instructions in line drawing under callgrind too.
set -eu
this=$1 earlier=$2 rounds=${3:-7}
core=$(($(nproc) - 1))
taskset -c "$core" "$this" --before "$earlier" --rounds "$rounds"
[ "${COUNT:-0}" = 1 ] || exit 0
count() {
    local out
    out=$(mktemp)
    echo "$2" | valgrind --tool=callgrind --callgrind-out-file="$out" \
        --toggle-collect='pv::DrawAreaImpl::line(*' "$1" --serve >/dev/null 2>&1
    callgrind_annotate "$out" | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1; exit }'
    rm -f "$out"
}
printf "%-20s %14s %14s %8s\n" case instructions earlier ratio
for width in 1 5 20; do
    for colour in solid gradient-down gradient-across pattern dash; do
        name=$colour-$width
        a=$(count "$this" "$name") b=$(count "$earlier" "$name")
        printf "%-20s %14s %14s %8.3f\n" "$name" "$a" "$b" "$(echo "$a / $b" | bc -l)"
    done
done
