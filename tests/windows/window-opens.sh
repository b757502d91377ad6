#!/usr/bin/env bash
# rgr.exe under Wine on an X server of its own shows the main window, found by its
# caption, and closes when asked.
set -uo pipefail
wine_run=$1 windows=$2
for tool in Xvfb xdotool; do command -v $tool >/dev/null || { echo "$tool is missing"; exit 77; }; done
caption='РГР: Вычисление таблицы значений функции. Дормикан'
display=:$((90 + RANDOM % 100))
Xvfb $display -screen 0 1366x768x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
trap 'kill $program $xvfb 2>/dev/null' EXIT
export DISPLAY=$display LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8
sleep 1
"$wine_run" "$windows/rgr.exe" &
program=$!
for _ in $(seq 120); do
  window=$(xdotool search --name "^$caption\$" 2>/dev/null | head -1)
  [ -n "$window" ] && break
  sleep 0.5
done
[ -n "${window:-}" ] || { echo "FAIL: no window captioned «$caption»"; exit 1; }
echo "window $window: «$(xdotool getwindowname "$window")»"
xdotool windowclose "$window"
for _ in $(seq 40); do kill -0 $program 2>/dev/null || break; sleep 0.5; done
! kill -0 $program 2>/dev/null || { echo "FAIL: the program did not end when its window closed"; exit 1; }
wait $program
