#!/usr/bin/env bash
# Runs the real program under openbox on the screens people have and checks, on each,
# that the window's frame lies within the available area, that it keeps its designed
# place where that fits, and that "Выполнить" is on screen and really runs the example
# (the message box appears). At 1x the formula pictures are the committed bitmaps pixel
# for pixel; at 2x they are sharper than the 1x bitmaps scaled up, also after the
# window moves to a screen of another density.
#   screens.sh PATH-TO-rgr [DOCS-DIR]   with DOCS-DIR, also saves the README's screenshots
set -uo pipefail
rgr=${1:?usage: screens.sh PATH-TO-rgr [DOCS-DIR]}
docs=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
pictures=$here/../../platform/pictures
tmp=$(mktemp -d)
server= wm= app=
trap 'kill $app $wm $server 2>/dev/null; rm -rf "$tmp"' EXIT
failed=0
fail() { echo "FAIL $case: $*"; failed=1; }

start_server() {  # Xvfb SCREEN-SIZE, or "two" for two monitors side by side
  display=:$((300 + ($$ + RANDOM) % 600))
  if [ "$1" = two ]; then
    # Xvfb's Xinerama stacks every screen at 0,0, so the two monitors come from Xorg's
    # dummy driver, arranged side by side with RandR.
    Xorg "$display" -config "$here/two-screens.conf" -noreset -nolisten tcp \
      -logfile "$tmp/xorg.log" >/dev/null 2>&1 &
  else
    Xvfb "$display" -screen 0 "${1}x24" -nolisten tcp >/dev/null 2>&1 &
  fi
  server=$!
  export DISPLAY=$display
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  if [ "$1" = two ]; then
    xrandr --addmode DUMMY0 1920x1080 && xrandr --addmode DUMMY1 1368x768 &&
      xrandr --output DUMMY0 --mode 1920x1080 --pos 0x0 --primary \
             --output DUMMY1 --mode 1368x768 --pos 1920x0 || fail "no two monitors"
  fi
}

start_wm() {  # optional: an openbox configuration
  openbox ${1:+--config-file "$1"} >/dev/null 2>&1 &
  wm=$!
  sleep 1
}

stop_all() {
  kill $app $wm $server 2>/dev/null
  wait $app $wm $server 2>/dev/null
  app= wm= server=
}

# The client area's and the frame's rectangles, in screen pixels: X Y W H.
read_geometry() {
  local info extents
  info=$(xwininfo -id "$id")
  X=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  Y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  W=$(awk '/Width:/ {print $2}' <<<"$info")
  H=$(awk '/Height:/ {print $2}' <<<"$info")
  extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  read -r left right top bottom <<<"$extents"
  frame="$((X - left)) $((Y - top)) $((W + left + right)) $((H + top + bottom))"
}

# Mean difference of neighbouring pixels: how much edge a picture has.
edge_energy() {
  convert "$1" -colorspace Gray \( +clone -roll +1+0 \) -compose difference -composite \
    -format '%[fx:mean]' info:
}

# start_app SCALE ENV...: the program on the current display; SCALE is the device pixel
# ratio the window is drawn at, by which client coordinates turn into screen pixels.
start_app() {
  scale=$1
  shift
  env "$@" LC_ALL=ru_RU.UTF-8 "$rgr" 2>/dev/null &
  app=$!
  id=$(timeout 20 xdotool search --sync --onlyvisible --class rgr | head -n 1)
  [ -n "$id" ] || { fail "no window appeared"; return 1; }
  sleep 1.5
  read_geometry
}

at() { echo $((X + $1 * scale)) $((Y + $2 * scale)); }

# The frame within AREA (X Y W H); where EXPECTED is given, the frame there, give or
# take the rounding of a one-pixel border to logical pixels at the drawing scale.
check_frame() {
  local area=$1 expected=${2:-} fx fy fw fh ax ay aw ah
  read -r fx fy fw fh <<<"$frame"
  read -r ax ay aw ah <<<"$area"
  if [ "$fx" -lt "$ax" ] || [ "$fy" -lt "$ay" ] || [ $((fx + fw)) -gt $((ax + aw)) ] ||
     [ $((fy + fh)) -gt $((ay + ah)) ]; then
    fail "frame $frame outside the available area $area"
  fi
  if [ -n "$expected" ]; then
    local ex ey ew eh
    read -r ex ey ew eh <<<"$expected"
    for d in $((fx - ex)) $((fy - ey)) $((fw - ew)) $((fh - eh)); do
      [ "${d#-}" -le "$scale" ] || { fail "frame $frame, not at the designed $expected"; break; }
    done
  fi
}

# Types the example, presses "Выполнить" (which must lie inside SCREEN) and waits for
# the message box. With a file name, saves the screen with the box open.
run_example() {
  local screen=$1 shot=${2:-} bx by sx sy sw sh box
  read -r bx by <<<"$(at 356 652)"
  read -r sx sy sw sh <<<"$screen"
  if [ "$bx" -lt "$sx" ] || [ "$by" -lt "$sy" ] || [ "$bx" -ge $((sx + sw)) ] || [ "$by" -ge $((sy + sh)) ]; then
    fail "\"Выполнить\" at $bx,$by is off the screen $screen"
    return
  fi
  local fields=("284 214" "284 246" "244 278" "244 310" "220 406" "220 438" "220 470" "220 542" "220 574" "220 606")
  local values=("0" "1" "0,001" "20" "0,5" "0,5" "4" "1" "2" "0,5")
  for i in "${!fields[@]}"; do
    xdotool mousemove $(at ${fields[$i]}) click 1 type --delay 10 "${values[$i]}"
  done
  xdotool mousemove "$bx" "$by" click 1
  box=$(timeout 10 xdotool search --sync --onlyvisible --name '^rgr$' | head -n 1)
  if [ -z "$box" ]; then fail "no message box after \"Выполнить\""; return; fi
  sleep 0.5
  [ -n "$shot" ] && import -window root "$shot"
  xdotool windowactivate --sync "$box" key Return
  sleep 0.5
}

# The picture NAME as the window shows it, cut from a screenshot.
shown_picture() {  # NAME LEFT TOP WIDTH HEIGHT OUT
  import -window root "$tmp/screen.png"
  read -r px py <<<"$(at "$2" "$3")"
  convert "$tmp/screen.png" -crop "$(($4 * scale))x$(($5 * scale))+$px+$py" +repage "$6"
}

# At 2x the picture must have clearly more edge than the 1x bitmap scaled up.
check_sharp() {
  local when=$1
  shown_picture Image1 80 40 176 80 "$tmp/shown.png"
  convert "$pictures/Image1.png" -filter Triangle -resize 200% "$tmp/stretched.png"
  local sharp stretched
  sharp=$(edge_energy "$tmp/shown.png")
  stretched=$(edge_energy "$tmp/stretched.png")
  if awk -v a="$sharp" -v b="$stretched" 'BEGIN { exit !(a > 1.2 * b) }'; then
    echo "  $when: edge energy $sharp against $stretched stretched"
  else
    fail "$when: the 2x picture is blurred (edge energy $sharp, stretched 1x $stretched)"
  fi
}

case=1366x768-with-taskbar
start_server 1366x768
start_wm "$here/taskbar.xml"
if start_app 1; then
  check_frame "0 0 1366 728" "622 6 744 722"
  run_example "0 0 1366 768" ${docs:+"$tmp/1366.png"}
  [ -n "$docs" ] && cp "$tmp/1366.png" "$docs/window-1366x768.png"
fi
stop_all
echo "done $case"

case=1280x1024
start_server 1280x1024
start_wm
if start_app 1; then
  check_frame "0 0 1280 1024" "536 269 744 722"
  run_example "0 0 1280 1024"
fi
stop_all
echo "done $case"

case=1920x1080
start_server 1920x1080
start_wm
if start_app 1; then
  check_frame "0 0 1920 1080" "957 269 744 722"
  for p in "Image1 80 40 176 80" "Image2 336 40 353 100"; do
    read -r name l t w h <<<"$p"
    shown_picture "$name" "$l" "$t" "$w" "$h" "$tmp/$name.png"
    [ "$(compare -metric AE "$tmp/$name.png" "$pictures/$name.png" null: 2>&1)" = 0 ] ||
      fail "$name is not the 1x bitmap pixel for pixel"
  done
  run_example "0 0 1920 1080"
fi
stop_all
echo "done $case"

case=3840x2160-at-2x
start_server 3840x2160
start_wm
if start_app 2 QT_SCALE_FACTOR=2; then
  check_frame "0 0 3840 2160" "1914 538 1488 1444"
  check_sharp "on a 2x screen"
  run_example "0 0 3840 2160"
  if [ -n "$docs" ]; then
    import -window root "$tmp/2x.png"
    read -r fx fy fw fh <<<"$frame"
    convert "$tmp/2x.png" -crop "${fw}x${fh}+${fx}+${fy}" +repage "$docs/window-2x.png"
  fi
fi
stop_all
echo "done $case"

case=two-monitors
start_server two
start_wm
if start_app 1 QT_SCREEN_SCALE_FACTORS="DUMMY0=1;DUMMY1=2"; then
  check_frame "0 0 1920 1080" "957 269 744 722"
  run_example "0 0 1920 1080"
  # Onto the right-hand monitor, which draws at 2x: the pictures follow.
  xdotool windowmove "$id" 1930 10
  sleep 1.5
  read_geometry
  scale=2
  check_sharp "moved to the 2x monitor"
fi
stop_all
echo "done $case"

exit $failed
