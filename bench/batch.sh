#!/usr/bin/env bash
# The batch mode's throughput: 1 000 variants like the window's example run by one
# process, as variants per second; and what one process costs to start (rgr --version),
# the median of 21 runs. No display needed.
#   bench/batch.sh BUILD-DIR
set -euo pipefail
rgr=${1:?usage: batch.sh BUILD-DIR}/app/rgr
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for _ in $(seq 1000); do echo "0;1;0,001;20;0,5;0,5;4;1;2;0,5"; done >"$tmp/variants"
now() { date +%s.%N; }
start=$(now)
env -u DISPLAY LC_ALL=ru_RU.UTF-8 "$rgr" --batch "$tmp/variants" >/dev/null
end=$(now)
awk -v s="$start" -v e="$end" 'BEGIN {printf "batch: 1000 variants in %.3f s, %.0f variants/s\n", e - s, 1000 / (e - s)}'
times=()
for _ in $(seq 21); do
  s=$(now)
  env -u DISPLAY "$rgr" --version >/dev/null
  e=$(now)
  times+=("$(awk -v s="$s" -v e="$e" 'BEGIN {printf "%.2f", (e - s) * 1000}')")
done
printf '%s\n' "${times[@]}" | sort -g | awk '{a[NR]=$1} END {printf "process start (rgr --version): median %.2f ms\n", a[int((NR+1)/2)]}'
