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
source "$here/checks.sh"

start_server() {  # Xvfb SCREEN-SIZE, or "two" for two monitors side by side
  if [ "$1" = two ]; then
    # Xvfb's Xinerama stacks every screen at 0,0, so the two monitors come from Xorg's
    # dummy driver, arranged side by side with RandR.
    start_x Xorg -config "$here/two-screens.conf" -noreset -nolisten tcp -logfile "$tmp/xorg.log" ||
      fail "$case" "no X server"
    xrandr --addmode DUMMY0 1920x1080 && xrandr --addmode DUMMY1 1368x768 &&
      xrandr --output DUMMY0 --mode 1920x1080 --pos 0x0 --primary \
             --output DUMMY1 --mode 1368x768 --pos 1920x0 || fail "$case" "no two monitors"
  else
    start_x Xvfb -screen 0 "${1}x24" -nolisten tcp || fail "$case" "no X server"
  fi
}

stop_all() {
  kill $app $wm $server 2>/dev/null
  wait $app $wm $server 2>/dev/null
  app= wm= server=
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
  id=$(timeout 30 xdotool search --sync --onlyvisible --class rgr | head -n 1)
  [ -n "$id" ] || { fail "$case" "no window appeared"; return 1; }
  eventually 20 settled "$id" || { fail "$case" "the window never settled in a frame"; return 1; }
}

at() { echo $((X + $1 * scale)) $((Y + $2 * scale)); }

# The frame within AREA (X Y W H); where EXPECTED is given, the frame there, give or
# take the rounding of a one-pixel border to logical pixels at the drawing scale. The
# program fits its frame only once the window manager has framed the window, so the
# frame is given time to get there.
check_frame() {
  eventually 20 frame_placed "$@" || fail "$case" "$why"
}
frame_placed() {  # AREA [EXPECTED]; says why not in `why`
  local area=$1 expected=${2:-} fx fy fw fh ax ay aw ah
  settled "$id" || { why="the window never settled in a frame"; return 1; }
  read -r fx fy fw fh <<<"$frame"
  read -r ax ay aw ah <<<"$area"
  if [ "$fx" -lt "$ax" ] || [ "$fy" -lt "$ay" ] || [ $((fx + fw)) -gt $((ax + aw)) ] ||
     [ $((fy + fh)) -gt $((ay + ah)) ]; then
    why="frame $frame outside the available area $area"
    return 1
  fi
  if [ -n "$expected" ]; then
    local ex ey ew eh d
    read -r ex ey ew eh <<<"$expected"
    for d in $((fx - ex)) $((fy - ey)) $((fw - ew)) $((fh - eh)); do
      [ "${d#-}" -le "$scale" ] || { why="frame $frame, not at the designed $expected"; return 1; }
    done
  fi
}

gone() { [[ $(xwininfo -id "$1" 2>/dev/null) != *IsViewable* ]]; }  # WINDOW

# Types the example, presses "Выполнить" (which must lie inside SCREEN) and waits for
# the message box. With a file name, saves the screen with the box open.
run_example() {
  local screen=$1 shot=${2:-} bx by sx sy sw sh box
  read -r bx by <<<"$(at 356 652)"
  read -r sx sy sw sh <<<"$screen"
  if [ "$bx" -lt "$sx" ] || [ "$by" -lt "$sy" ] || [ "$bx" -ge $((sx + sw)) ] || [ "$by" -ge $((sy + sh)) ]; then
    fail "$case" "\"Выполнить\" at $bx,$by is off the screen $screen"
    return
  fi
  local fields=("284 214" "284 246" "244 278" "244 310" "220 406" "220 438" "220 470" "220 542" "220 574" "220 606")
  local values=("0" "1" "0,001" "20" "0,5" "0,5" "4" "1" "2" "0,5")
  for i in "${!fields[@]}"; do
    xdotool mousemove $(at ${fields[$i]}) click 1 type --delay 10 "${values[$i]}"
  done
  xdotool mousemove "$bx" "$by" click 1
  box=$(timeout 30 xdotool search --sync --onlyvisible --name '^rgr$' | head -n 1)
  if [ -z "$box" ]; then fail "$case" "no message box after \"Выполнить\""; return; fi
  # In a subshell, which leaves the main window's geometry as last read.
  (eventually 20 settled "$box") || fail "$case" "the message box never settled in a frame"
  [ -n "$shot" ] && import -window root "$shot"
  xdotool windowactivate --sync "$box" key Return
  eventually 20 gone "$box" || fail "$case" "the message box stays after Return"
}

# The picture NAME as the window shows it, cut from a screenshot.
shown_picture() {  # NAME LEFT TOP WIDTH HEIGHT OUT
  settled "$id" || return 1
  import -window root "$tmp/screen.png"
  read -r px py <<<"$(at "$2" "$3")"
  convert "$tmp/screen.png" -crop "$(($4 * scale))x$(($5 * scale))+$px+$py" +repage "$6"
}

# NAME LEFT TOP WIDTH HEIGHT: the window shows the committed bitmap pixel for pixel.
shows_bitmap() {
  shown_picture "$@" "$tmp/$1.png" &&
    [ "$(compare -metric AE "$tmp/$1.png" "$pictures/$1.png" null: 2>&1)" = 0 ]
}

# At 2x the picture must have clearly more edge than the 1x bitmap scaled up. The window
# draws it anew for a screen's density once it learns of the screen, so that is waited for.
check_sharp() {
  local when=$1
  convert "$pictures/Image1.png" -filter Triangle -resize 200% "$tmp/stretched.png"
  stretched=$(edge_energy "$tmp/stretched.png")
  sharp=none
  if eventually 20 looks_sharp; then
    echo "  $when: edge energy $sharp against $stretched stretched"
  else
    fail "$case" "$when: the 2x picture is blurred (edge energy $sharp, stretched 1x $stretched)"
  fi
}
looks_sharp() {
  shown_picture Image1 80 40 176 80 "$tmp/shown.png" || return 1
  sharp=$(edge_energy "$tmp/shown.png")
  awk -v a="$sharp" -v b="$stretched" 'BEGIN { exit !(a > 1.2 * b) }'
}
on_right_monitor() { settled "$id" && [ "$X" -ge 1920 ]; }

case=1366x768-with-taskbar
start_server 1366x768
start_wm "$here/taskbar.xml" || fail "$case" "openbox never took the screen"
if start_app 1; then
  check_frame "0 0 1366 728" "622 6 744 722"
  run_example "0 0 1366 768" ${docs:+"$tmp/1366.png"}
  [ -n "$docs" ] && cp "$tmp/1366.png" "$docs/window-1366x768.png"
fi
stop_all
echo "done $case"

case=1280x1024
start_server 1280x1024
start_wm || fail "$case" "openbox never took the screen"
if start_app 1; then
  check_frame "0 0 1280 1024" "536 269 744 722"
  run_example "0 0 1280 1024"
fi
stop_all
echo "done $case"

case=1920x1080
start_server 1920x1080
start_wm || fail "$case" "openbox never took the screen"
if start_app 1; then
  check_frame "0 0 1920 1080" "957 269 744 722"
  for p in "Image1 80 40 176 80" "Image2 336 40 353 100"; do
    read -r name l t w h <<<"$p"
    eventually 20 shows_bitmap "$name" "$l" "$t" "$w" "$h" ||
      fail "$case" "$name is not the 1x bitmap pixel for pixel"
  done
  run_example "0 0 1920 1080"
fi
stop_all
echo "done $case"

case=3840x2160-at-2x
start_server 3840x2160
start_wm || fail "$case" "openbox never took the screen"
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
start_wm || fail "$case" "openbox never took the screen"
if start_app 1 QT_SCREEN_SCALE_FACTORS="DUMMY0=1;DUMMY1=2"; then
  check_frame "0 0 1920 1080" "957 269 744 722"
  run_example "0 0 1920 1080"
  # Onto the right-hand monitor, which draws at 2x: the pictures follow.
  xdotool windowmove "$id" 1930 10
  eventually 20 on_right_monitor || fail "$case" "the window stays off the right-hand monitor"
  scale=2
  check_sharp "moved to the 2x monitor"
fi
stop_all
echo "done $case"

exit "$failures"
