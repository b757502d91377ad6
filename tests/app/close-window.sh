#!/usr/bin/env bash
# Runs the real program in a virtual X screen under openbox and closes it the ways a
# user does: the "Закрыть" button, the window manager's close request (Alt+F4, as the
# close box sends), and that request in the middle of a long run, which cancels the run.
# Each time the process must end by itself, promptly, with exit code 0.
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
  LC_ALL=C "$rgr" 2>/dev/null &
  app=$!
  id=$(timeout 20 xdotool search --sync --onlyvisible --class rgr | head -n 1)
  if [ -z "$id" ]; then
    echo "FAIL $how: no window appeared"; kill "$app"; failed=1; return
  fi
  sleep 1
  X=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print $4}')
  Y=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ {print $4}')
  case $how in
    button)
      xdotool mousemove $((X + 432 + 56)) $((Y + 632 + 20)) click 1 ;;
    close-request)
      xdotool windowactivate --sync "$id" key alt+F4 ;;
    close-request-during-run)
      # C, D, Eps, Km, Xn, Dx, N, An, Ak, Da: 28 passes that never meet Eps = 0.
      local fields=("284 214" "284 246" "244 278" "244 310" "220 406" "220 438" "220 470" "220 542" "220 574" "220 606")
      local values=("0" "1" "0" "28" "0.5" "0.5" "4" "1" "2" "0.5")
      for i in "${!fields[@]}"; do
        read -r fx fy <<<"${fields[$i]}"
        xdotool mousemove $((X + fx)) $((Y + fy)) click 1 type --delay 10 "${values[$i]}"
      done
      xdotool mousemove $((X + 356)) $((Y + 652)) click 1
      sleep 2
      xdotool windowactivate --sync "$id" key alt+F4 ;;
  esac
  for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$app" 2>/dev/null; then
    echo "FAIL $how: still running"; kill "$app"; failed=1; return
  fi
  wait "$app"; rc=$?
  if [ "$rc" -ne 0 ]; then echo "FAIL $how: exit code $rc"; failed=1; else echo "ok $how"; fi
}

close_by button
close_by close-request
close_by close-request-during-run
exit $failed
