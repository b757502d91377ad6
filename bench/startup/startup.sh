#!/usr/bin/env bash
# The program's start-up against a bare Qt window of the same size, and against that
# window with one label (the floor for any window with text): each started RUNS times
# in turn (default 9) under Xvfb with no window manager, timed from exec to the first map
# of a window (map-watch); prints the medians and their ratios to the bare window.
#   bench/startup/startup.sh BUILD-DIR [RUNS]
set -euo pipefail
build=${1:?usage: startup.sh BUILD-DIR [RUNS]}
runs=${2:-9}
display=:$((200 + RANDOM % 100))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
run() { LC_ALL=ru_RU.UTF-8 "$watch" "$@" 2>/dev/null; }
watch=$build/bench/startup/map-watch
ours=() bare=() label=()
# One of each first, unmeasured, so that all find their libraries in the page cache.
for program in app/rgr bench/startup/bare-window bench/startup/label-window; do
  run "$build/$program" >/dev/null
done
for _ in $(seq "$runs"); do
  ours+=("$(run "$build/app/rgr")")
  bare+=("$(run "$build/bench/startup/bare-window")")
  label+=("$(run "$build/bench/startup/label-window")")
done
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
m_bare=$(median "${bare[@]}")
report() {
  local m
  m=$(median "${@:2}")
  awk -v name="$1" -v a="$m" -v b="$m_bare" -v all="${*:2}" \
    'BEGIN {printf "%-13s median %6.2f ms, %.2f x bare, of %s\n", name, a, a / b, all}'
}
report "rgr:" "${ours[@]}"
report "bare window:" "${bare[@]}"
report "one label:" "${label[@]}"
