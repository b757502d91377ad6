# Sourced by the test scripts here: a scratch folder, `run` (rgr, once `rgr` is set, with
# no display in the Russian locale), and checks that count what fails. A run that hangs
# fails with exit code 124 after `timeout_seconds` (60 unless set). Then, for the scripts
# that drive the real window: an X server with openbox, and waits for what they check.
tmp=$(mktemp -d)
server= wm= app=
trap 'kill $app $wm $server 2>/dev/null; rm -rf "$tmp"' EXIT
# Without XDG_RUNTIME_DIR, Qt's runtime folder goes here.
export TMPDIR=$tmp
plain=(timeout "${timeout_seconds:-60}" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR
       LC_ALL=ru_RU.UTF-8)
run() { "${plain[@]}" "$rgr" "$@"; }
failures=0
fail() {
  echo "FAIL $1: $2"
  failures=$((failures + 1))
}
check() { [ "$2" = "$3" ] || fail "$1" "exit code $3, wanted $2"; }  # name, wanted, got
expect_in() { grep -qF -- "$3" "$2" || fail "$1" "no «$3» in $(head -c 2000 "$2")"; }  # name, file, text
expect_empty() { [ ! -s "$2" ] || fail "$1" "$(basename "$2"): $(head -c 2000 "$2")"; }  # name, file

# Real windows. On a busy machine the X server, the window manager and the program each
# take their time, so every wait is for the thing a check needs, bounded by a time limit
# that only says when to give up.

# eventually SECONDS COMMAND...: COMMAND every tenth of a second until it succeeds; false
# if SECONDS go by first.
eventually() {
  local until=$((${EPOCHREALTIME//[!0-9]/} + $1 * 1000000))
  shift
  until "$@"; do
    [ "${EPOCHREALTIME//[!0-9]/}" -lt "$until" ] || return 1
    sleep 0.1
  done
}
ended() { ! kill -0 "$1" 2>/dev/null; }  # PID

# start_x SERVER ARGS...: the X server on a display it finds free itself (DISPLAY), once
# it answers; a number of our own choosing could be another test run's server.
start_x() {
  : >"$tmp/display"
  "$@" -displayfd 3 3>"$tmp/display" >/dev/null 2>&1 &
  server=$!
  eventually 30 answering
}
answering() {  # the server writes its display's number once it takes connections
  local number
  read -r number <"$tmp/display" && [ -n "$number" ] || return 1
  export DISPLAY=:$number
  xdpyinfo >/dev/null 2>&1
}

# start_wm [CONFIG]: openbox, once it manages the screen. The work area, with CONFIG's
# margins taken off, is the last thing it sets up before it takes windows.
# On a loaded machine openbox has been seen to give up at once on a server that
# already answers; it is started again then, within the same time.
start_wm() {
  wm_config=${1:-}
  wm=
  eventually 30 managing || { cat "$tmp/openbox.log"; return 1; }
}
managing() {
  if [ -z "$wm" ] || ended "$wm"; then
    openbox ${wm_config:+--config-file "$wm_config"} >>"$tmp/openbox.log" 2>&1 &
    wm=$!
  fi
  [[ $(xprop -root _NET_WORKAREA 2>/dev/null) == *=* ]]
}

# read_geometry WINDOW: the client area's and the frame's rectangles in screen pixels,
# X Y W H and frame="X Y W H"; false while the window is not on screen or not framed.
read_geometry() {
  local info extents left right top bottom
  info=$(xwininfo -id "$1" 2>/dev/null) && grep -q 'Map State: IsViewable' <<<"$info" || return 1
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
  read -r left right top bottom <<<"$extents"
  [ -n "$bottom" ] || return 1
  X=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  Y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  W=$(awk '/Width:/ {print $2}' <<<"$info")
  H=$(awk '/Height:/ {print $2}' <<<"$info")
  frame="$((X - left)) $((Y - top)) $((W + left + right)) $((H + top + bottom))"
}

# settled WINDOW: framed, with the same geometry on three reads 50 ms apart; leaves it
# read as read_geometry does.
settled() {
  local before
  read_geometry "$1" || return 1
  for _ in 1 2; do
    before="$X $Y $W $H $frame"
    sleep 0.05
    read_geometry "$1" && [ "$X $Y $W $H $frame" = "$before" ] || return 1
  done
}
