#!/usr/bin/env bash
# Runs a command on an X server of its own (Xvfb), where Wine draws a Windows program's
# windows; its exit code is the command's.
set -uo pipefail
command -v Xvfb >/dev/null || { echo "Xvfb is missing"; exit 77; }
display=:$((200 + RANDOM % 100))
Xvfb $display -screen 0 1366x768x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo > /dev/null 2>&1 && break; sleep 0.1; done
"$@"
