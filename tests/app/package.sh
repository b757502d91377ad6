#!/usr/bin/env bash
# The Debian package and what it installs: the desktop entry and the AppStream metadata
# validate, lintian finds no error, a DESTDIR install holds exactly the intended files,
# and the binary unpacked from the package (nothing installed system-wide) starts under
# Xvfb with its icon set and closes with exit code 0.
#   package.sh BUILD-DIR SOURCE-DIR
set -uo pipefail
build=${1:?usage: package.sh BUILD-DIR SOURCE-DIR}
source=${2:?usage: package.sh BUILD-DIR SOURCE-DIR}
id=org.trapezoidtab.rgr
tmp=$(mktemp -d)
xvfb= wm= app=
trap 'kill $app $wm $xvfb 2>/dev/null; rm -rf "$tmp"' EXIT
failed=0
fail() { echo "FAIL $*"; failed=1; }

(cd "$build" && cpack -G DEB >"$tmp/cpack.log" 2>&1) || { cat "$tmp/cpack.log"; fail "cpack"; exit 1; }
deb=$(ls "$build"/rgr_*_amd64.deb)
echo "package: $deb"

desktop-file-validate "$source/app/$id.desktop" | grep -v ': hint: ' && fail "desktop-file-validate"
appstreamcli validate --no-net "$build/app/$id.metainfo.xml" >"$tmp/appstream.log" 2>&1 ||
  { cat "$tmp/appstream.log"; fail "appstreamcli validate"; }
lintian --no-tag-display-limit "$deb" 2>/dev/null >"$tmp/lintian.log"
cat "$tmp/lintian.log"
grep -q '^E: ' "$tmp/lintian.log" && fail "lintian reports errors"

DESTDIR="$tmp/destdir" cmake --install "$build" --prefix /usr >/dev/null || fail "cmake --install"
(cd "$tmp/destdir" && find . -type f -o -type l | sed 's|^\.||' | sort) >"$tmp/installed.txt"
diff -u "$source/tests/app/installed-files.txt" "$tmp/installed.txt" || fail "installed files differ"
[ "$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print substr($6, 2)}' | sort)" = "$(cat "$tmp/installed.txt")" ] ||
  fail "the package holds other files than the install"

dpkg-deb -x "$deb" "$tmp/unpacked"
display=:$((300 + ($$ + 7) % 600))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
LC_ALL=ru_RU.UTF-8 "$tmp/unpacked/usr/bin/rgr" 2>/dev/null &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --class rgr | head -n 1)
if [ -z "$window" ]; then
  fail "the unpacked binary showed no window"
else
  sleep 1
  # xprop draws each size of _NET_WM_ICON under a heading "Icon (W x H):".
  icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
  case $icons in
    *"Icon (16 x 16)"*"Icon (128 x 128)"*) echo "ok window icon set: $icons" ;;
    *) fail "no window icon from 16 to 128 pixels: $icons" ;;
  esac
  xdotool windowactivate --sync "$window" key alt+F4
  for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$app" 2>/dev/null; then
    fail "the unpacked binary is still running"
  else
    wait "$app"
    rc=$?
    [ "$rc" -eq 0 ] && echo "ok closed with exit code 0" || fail "exit code $rc"
  fi
  app=
fi
exit $failed
