#!/usr/bin/env bash
# The batch mode's throughput, as variants per second: 1 000 variants like the window's
# example; a class of 30 students made by --make-variants, with a report each; 10 000
# lines of made variants without reports. And what one process costs to start
# (rgr --version), the median of 21 runs. No display needed.
#   bench/batch.sh BUILD-DIR
set -euo pipefail
rgr=${1:?usage: batch.sh BUILD-DIR}/app/rgr
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for _ in $(seq 1000); do echo "0;1;0,001;20;0,5;0,5;4;1;2;0,5"; done >"$tmp/variants"
now() { date +%s.%N; }
batch() {  # what, variants, then the batch's arguments
  local what=$1 count=$2 start end
  shift 2
  start=$(now)
  env -u DISPLAY LC_ALL=ru_RU.UTF-8 "$rgr" --batch "$@" >/dev/null
  end=$(now)
  awk -v w="$what" -v n="$count" -v s="$start" -v e="$end" \
    'BEGIN {printf "batch, %s: %d variants in %.3f s, %.1f variants/s\n", w, n, e - s, n / (e - s)}'
}
batch "the example" 1000 "$tmp/variants"
env LC_ALL=ru_RU.UTF-8 "$rgr" --make-variants 30 --seed 1 >"$tmp/made"
paste -d';' <(echo ФИО; for i in $(seq 30); do echo "Студентка $i"; done) "$tmp/made" >"$tmp/class"
batch "a class with reports" 30 "$tmp/class" --report-dir "$tmp/reports"
env LC_ALL=ru_RU.UTF-8 "$rgr" --make-variants 1000 --seed 1 >"$tmp/made"
{ head -1 "$tmp/made"; for _ in $(seq 10); do tail -n +2 "$tmp/made"; done; } >"$tmp/lines"
batch "10 000 lines" 10000 "$tmp/lines"
times=()
for _ in $(seq 21); do
  s=$(now)
  env -u DISPLAY "$rgr" --version >/dev/null
  e=$(now)
  times+=("$(awk -v s="$s" -v e="$e" 'BEGIN {printf "%.2f", (e - s) * 1000}')")
done
printf '%s\n' "${times[@]}" | sort -g | awk '{a[NR]=$1} END {printf "process start (rgr --version): median %.2f ms\n", a[int((NR+1)/2)]}'
