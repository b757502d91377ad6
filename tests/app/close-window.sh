#!/usr/bin/env bash
# Runs the real program in a virtual X screen under openbox and closes it the ways a
# user does: the "Закрыть" button, and the window manager's close request (Alt+F4, as
# the close box sends). Each time the process must end by itself with exit code 0.
set -uo pipefail
rgr=${1:?usage: close-window.sh PATH-TO-rgr}
display=:$((300 + $$ % 600))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
wm=
trap 'kill $wm $xvfb 2>/dev/null' EXIT
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm=$!
sleep 1

failed=0
close_by() {
  local how=$1 app id rc
  "$rgr" 2>/dev/null &
  app=$!
  id=$(timeout 20 xdotool search --sync --onlyvisible --class rgr | head -n 1)
  if [ -z "$id" ]; then
    echo "FAIL $how: no window appeared"; kill "$app"; failed=1; return
  fi
  sleep 1
  case $how in
    button)
      X=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print $4}')
      Y=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ {print $4}')
      xdotool mousemove $((X + 432 + 56)) $((Y + 632 + 20)) click 1 ;;
    close-request)
      xdotool windowactivate --sync "$id" key alt+F4 ;;
  esac
  for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$app" 2>/dev/null; then
    echo "FAIL $how: still running"; kill "$app"; failed=1; return
  fi
  wait "$app"; rc=$?
  if [ "$rc" -ne 0 ]; then echo "FAIL $how: exit code $rc"; failed=1; else echo "ok $how"; fi
}

close_by button
close_by close-request
exit $failed
