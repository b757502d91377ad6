#!/usr/bin/env bash
# The Debian package and what it installs: the desktop entries (the window's and the
# teacher's) and the AppStream metadata
# validate, lintian finds no error, a DESTDIR install holds exactly the intended files,
# and the binary unpacked from the package (nothing installed system-wide) starts under
# Xvfb with its icon set and closes with exit code 0.
#   package.sh BUILD-DIR SOURCE-DIR
set -uo pipefail
build=${1:?usage: package.sh BUILD-DIR SOURCE-DIR}
source=${2:?usage: package.sh BUILD-DIR SOURCE-DIR}
id=org.trapezoidtab.rgr
source "$(dirname "$0")/checks.sh"

(cd "$build" && cpack -G DEB >"$tmp/cpack.log" 2>&1) || { cat "$tmp/cpack.log"; fail cpack "cpack -G DEB failed"; exit 1; }
deb=$(ls "$build"/rgr_*_amd64.deb)
echo "package: $deb"

for entry in "$id" "$id.teacher"; do
  desktop-file-validate "$source/app/$entry.desktop" | grep -v ': hint: ' && fail desktop-entry "desktop-file-validate finds faults in $entry"
done
appstreamcli validate --no-net "$build/app/$id.metainfo.xml" >"$tmp/appstream.log" 2>&1 ||
  { cat "$tmp/appstream.log"; fail metainfo "appstreamcli validate finds faults"; }
lintian --no-tag-display-limit "$deb" 2>/dev/null >"$tmp/lintian.log"
cat "$tmp/lintian.log"
grep -q '^E: ' "$tmp/lintian.log" && fail lintian "lintian reports errors"

DESTDIR="$tmp/destdir" cmake --install "$build" --prefix /usr >/dev/null || fail install "cmake --install failed"
(cd "$tmp/destdir" && find . -type f -o -type l | sed 's|^\.||' | sort) >"$tmp/installed.txt"
diff -u "$source/tests/app/installed-files.txt" "$tmp/installed.txt" || fail install "installed files differ"
[ "$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print substr($6, 2)}' | sort)" = "$(cat "$tmp/installed.txt")" ] ||
  fail package "the package holds other files than the install"

dpkg-deb -x "$deb" "$tmp/unpacked"
# xprop draws each size of _NET_WM_ICON under a heading "Icon (W x H):".
icons_set() {
  icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
  [[ $icons == *"Icon (16 x 16)"*"Icon (128 x 128)"* ]]
}
start_x Xvfb -screen 0 1920x1080x24 -nolisten tcp || fail x-server "no X server"
start_wm || fail openbox "openbox never took the screen"
LC_ALL=ru_RU.UTF-8 "$tmp/unpacked/usr/bin/rgr" 2>/dev/null &
app=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --class rgr | head -n 1)
if [ -z "$window" ]; then
  fail window "the unpacked binary showed no window"
else
  if eventually 20 icons_set; then
    echo "ok window icon set: $icons"
  else
    fail window-icon "no window icon from 16 to 128 pixels: $icons"
  fi
  xdotool windowactivate --sync "$window" key alt+F4
  if ! eventually 5 ended "$app"; then
    fail close "the unpacked binary is still running"
  else
    wait "$app"
    rc=$?
    [ "$rc" -eq 0 ] && echo "ok closed with exit code 0" || fail close "exit code $rc"
  fi
  app=
fi
exit "$failures"
