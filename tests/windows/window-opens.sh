#!/usr/bin/env bash
# rgr.exe under Wine on an X server of its own, with a window manager, shows the main
# window and, with --teacher, the teacher's window, each found by its caption, and ends
# with exit code 0 when the window manager asks it to close (Alt+F4, as the close box
# asks), its place kept where QSettings keeps a Windows program's settings: the registry.
set -uo pipefail
. "$(dirname "$0")/unpacked.sh"
for tool in Xvfb openbox xdotool; do command -v $tool >/dev/null || { echo "$tool is missing"; exit 77; }; done
display=:$((90 + RANDOM % 100))
Xvfb $display -screen 0 1366x768x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
program= wm=
trap 'kill $program $wm $xvfb 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo > /dev/null 2>&1 && break; sleep 0.1; done
openbox > /dev/null 2>&1 &
wm=$!
# Starts the zip's rgr.exe with `$@`, finds its window captioned `caption` and closes it.
opens_and_closes() {
  local caption=$1 window= code; shift
  windows rgr.exe "$@" &
  program=$!
  for _ in $(seq 120); do
    window=$(xdotool search --name "^$caption\$" 2>/dev/null | head -1)
    [ -n "$window" ] && break
    sleep 0.5
  done
  [ -n "$window" ] || { echo "FAIL: no window captioned «$caption»"; return 1; }
  echo "window $window: «$(xdotool getwindowname "$window")»"
  sleep 2  # the window manager frames it
  xdotool windowactivate --sync "$window" key alt+F4
  for _ in $(seq 40); do kill -0 $program 2>/dev/null || break; sleep 0.5; done
  ! kill -0 $program 2>/dev/null || { echo "FAIL: «$caption» did not end when its window was closed"; return 1; }
  wait $program
  code=$?
  [ $code = 0 ] || { echo "FAIL: «$caption» ended with exit code $code"; return 1; }
  echo "closed by the window manager, exit code 0"
}

settings='HKCU\Software\trapezoidtab\rgr'
/usr/lib/wine/wine64 reg delete "$settings" /f > /dev/null 2>&1
failed=0
opens_and_closes 'РГР: Вычисление таблицы значений функции. Дормикан' || failed=1
opens_and_closes 'Проверка работ' --teacher || failed=1
/usr/lib/wine/wine64 reg query "$settings\teacher" /v geometry > /dev/null 2>&1 ||
  { echo "FAIL: the teacher's window kept no place in the registry ($settings\teacher)"; failed=1; }
exit $failed
