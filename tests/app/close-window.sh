#!/usr/bin/env bash
# Runs the real program in a virtual X screen under openbox and closes it the ways a
# user does: the "Закрыть" button, the window manager's close request (Alt+F4, as the
# close box sends), and that request in the middle of a long run, which cancels the run.
# Each time the process must end by itself, promptly, with exit code 0.
set -uo pipefail
rgr=${1:?usage: close-window.sh PATH-TO-rgr}
source "$(dirname "$0")/checks.sh"
start_x Xvfb -screen 0 1920x1080x24 -nolisten tcp || fail x-server "no X server"
start_wm || fail openbox "openbox never took the screen"

close_by() {
  local how=$1 rc
  LC_ALL=C "$rgr" 2>/dev/null &
  app=$!
  id=$(timeout 30 xdotool search --sync --onlyvisible --class rgr | head -n 1)
  if [ -z "$id" ]; then
    fail "$how" "no window appeared"; kill "$app"; return
  fi
  if ! eventually 20 settled "$id"; then
    fail "$how" "the window never settled in a frame"; kill "$app"; return
  fi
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
      # The progress dialog shows once the run has gone on for a while.
      if [ -z "$(timeout 30 xdotool search --sync --onlyvisible --name '^rgr$' | head -n 1)" ]; then
        fail "$how" "no progress dialog: the run never started"; kill "$app"; return
      fi
      xdotool windowactivate --sync "$id" key alt+F4 ;;
  esac
  if ! eventually 5 ended "$app"; then
    fail "$how" "still running"; kill "$app"; return
  fi
  wait "$app"; rc=$?
  app=
  if [ "$rc" -ne 0 ]; then fail "$how" "exit code $rc"; else echo "ok $how"; fi
}

close_by button
close_by close-request
close_by close-request-during-run
exit "$failures"
