#!/usr/bin/env bash
# The program's start-up against a bare Qt window of the same size: each started RUNS
# times in turn (default 9) under Xvfb with no window manager, timed from exec to the
# first map of a window (map-watch); prints both medians and their ratio.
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
ours=() bare=()
# One of each first, unmeasured, so that both find their libraries in the page cache.
run "$build/app/rgr" >/dev/null
run "$build/bench/startup/bare-window" >/dev/null
for _ in $(seq "$runs"); do
  ours+=("$(run "$build/app/rgr")")
  bare+=("$(run "$build/bench/startup/bare-window")")
done
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
m_ours=$(median "${ours[@]}")
m_bare=$(median "${bare[@]}")
echo "rgr:         median $m_ours ms of ${ours[*]}"
echo "bare window: median $m_bare ms of ${bare[*]}"
awk -v a="$m_ours" -v b="$m_bare" 'BEGIN {printf "ratio: %.2f\n", a / b}'
