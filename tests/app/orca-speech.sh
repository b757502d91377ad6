#!/usr/bin/env bash
# The window followed by ear through Orca (orca-speech.py), on a real display: skipped,
# and says so, where Orca, speech-dispatcher or espeak-ng is not installed.
set -uo pipefail
rgr=${1:?usage: orca-speech.sh RGR}
timeout_seconds=240
for tool in orca speech-dispatcher espeak-ng; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
source "$(dirname "$0")/checks.sh"

start_x Xvfb -screen 0 1920x1080x24 -nolisten tcp || { fail x-server "no X server"; exit 1; }
start_wm || fail openbox "openbox never took the screen"
timeout "$timeout_seconds" dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/orca-speech.py" "$rgr" "$tmp" ||
  failures=$((failures + 1))
[ "$failures" -eq 0 ] && echo "Orca speaks the window as it shows"
exit "$failures"
