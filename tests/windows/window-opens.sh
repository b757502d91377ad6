#!/usr/bin/env bash
# rgr.exe under Wine on an X server of its own, with a window manager, shows the main
# window (from it F1 the help and Ctrl+I the window of the passes, each on the screen)
# and, with --teacher, the teacher's window, each found by its caption, and ends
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
# From the window `from`, `key` opens a window whose caption starts with `caption`, on
# the screen and no larger than it; then closed.
shows() {
  local from=$1 key=$2 caption=$3 shown= X Y WIDTH HEIGHT SCREEN WINDOW
  xdotool windowactivate --sync "$from" key "$key"
  for _ in $(seq 60); do
    shown=$(xdotool search --name "^$caption" 2>/dev/null | grep -vx "$from" | head -1)
    [ -n "$shown" ] && break
    sleep 0.5
  done
  [ -n "$shown" ] || { echo "FAIL: $key opened no window captioned «$caption…»"; return 1; }
  sleep 1  # the window manager places it
  eval "$(xdotool getwindowgeometry --shell "$shown")"
  echo "$key: «$(xdotool getwindowname "$shown")» at $X,$Y, ${WIDTH}×$HEIGHT"
  # Its corner on the screen and its size within it: the window manager here frames it
  # in its own decorations, not in the ones Windows' metrics give Qt, so where its foot
  # lies to a few pixels is its own, not the program's.
  ((X >= 0 && Y >= 0 && X < 1366 && Y < 768 && WIDTH <= 1366 && HEIGHT <= 768)) ||
    { echo "FAIL: «$caption» does not fit the 1366×768 screen"; return 1; }
  xdotool windowactivate --sync "$shown" key alt+F4
}
main_windows_views() {
  shows "$1" F1 'Справка' && shows "$1" ctrl+i 'Проходы интеграла'
}

# Starts the zip's rgr.exe with `$@`, finds its window captioned `caption`, runs `views`
# with it (a function of the window's id, or "true") and closes it.
opens_and_closes() {
  local caption=$1 views=$2 window= code; shift 2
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
  $views "$window" || { kill $program; return 1; }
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
opens_and_closes 'РГР: Вычисление таблицы значений функции. Дормикан' main_windows_views || failed=1
opens_and_closes 'Проверка работ' true --teacher || failed=1
/usr/lib/wine/wine64 reg query "$settings\teacher" /v geometry > /dev/null 2>&1 ||
  { echo "FAIL: the teacher's window kept no place in the registry ($settings\teacher)"; failed=1; }
exit $failed
