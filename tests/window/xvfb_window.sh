#!/usr/bin/env bash
# The game in a real window on a virtual X display: a frame shows, and a close request (the
# signal a window manager's close turns into) ends the program cleanly.
set -euo pipefail
trestle="$1"
. "$(dirname "$0")/xvfb_game.sh"

xvfb_game 'sleep 4; import -window root "$work/screen.png"'

ended_cleanly
colours=$(identify -format %k "$work/screen.png")
echo "$colours colours on the screen"
[ "$colours" -gt 50 ] || fail "the window showed no picture"
[ -s "$work/prefs.json" ] || fail "no preferences on disk after the close"
