#!/usr/bin/env bash
# The real program in a real X server: start it with its own settings and
# data folders, wait for its window, type a text, press F5, type on without
# a click, press F5 again, read the HEX digest that "WhatCopyToClipboard" = 2
# puts on the clipboard, and close the window as a user would. The program must end with exit code 0.
# Usage: xvfb_main_road.sh <path of the quendal program>
set -euo pipefail
program="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
title="Quendal v2.0.3.141"
# SHA-256 of "abc" (FIPS 180-4, example B.1).
expected="BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"

work="$(mktemp -d)"
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=../support/wait_for.sh
source "$here/../support/wait_for.sh"

# Xvfb picks a free display itself and writes its number to the pipe.
exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 20 display_number <&3 || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$display_number"
unset QT_QPA_PLATFORM

export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME/Kestrow" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf '[General]\nWhatCopyToClipboard=2\n' >"$XDG_CONFIG_HOME/Kestrow/Quendal.conf"

"$program" >"$work/program.log" 2>&1 &
app_pid=$!

find_window() { window="$(xdotool search --name "^$title\$" 2>/dev/null | head -n 1)" && [ -n "$window" ]; }
wait_for 300 find_window || { echo "no window titled \"$title\""; cat "$work/program.log"; exit 1; }
xdotool windowfocus --sync "$window"

# A click into the input window gives it the keyboard focus: it fills the
# width of the window, from about a third to a half of its height.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" $((WIDTH / 3)) $((HEIGHT * 43 / 100)) click 1
# "a" first: after its run the keyboard must be back in the input window, so
# that "bc" typed without a click makes the text "abc".
xdotool type --delay 20 "a"
xdotool key F5
clipboard_holds_a_digest() { [[ "$(xclip -selection clipboard -o 2>/dev/null)" =~ ^[0-9A-F]{64}$ ]]; }
wait_for 300 clipboard_holds_a_digest || { echo "no digest of \"a\" on the clipboard"; exit 1; }
xdotool type --delay 20 "bc"
xdotool key F5

clipboard_holds_digest() { [ "$(xclip -selection clipboard -o 2>/dev/null)" = "$expected" ]; }
if ! wait_for 300 clipboard_holds_digest; then
  echo "clipboard: \"$(xclip -selection clipboard -o 2>/dev/null || true)\", expected $expected"
  exit 1
fi

python3 "$here/close_window.py" "$window"
status=0
wait_for 300 bash -c "! kill -0 $app_pid 2>/dev/null" || { echo "the program did not end"; exit 1; }
wait "$app_pid" || status=$?
app_pid=""
if [ "$status" -ne 0 ]; then
  echo "the program ended with exit code $status"
  cat "$work/program.log"
  exit 1
fi
echo "Xvfb run: window found, \"a\" then \"bc\" typed, \"abc\" hashed to $expected on the clipboard, closed with exit code 0."
