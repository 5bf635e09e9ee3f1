#!/usr/bin/env bash
# Keys in a real window on a virtual X display: in build mode Esc pauses and resumes rather
# than quitting, R restarts to the main menu, and Esc there ends the program by itself.
set -euo pipefail
trestle="$1"
. "$(dirname "$0")/xvfb_game.sh"
returning_player

xvfb_game '
tap_play
for k in Escape Escape r; do xdotool key $k; sleep 0.5; done
kill -0 $pid && echo "alive" > "$work/before"
xdotool key Escape
for i in 1 2 3 4 5 6 7 8 9 10; do kill -0 $pid 2>/dev/null || break; sleep 0.3; done
kill -0 $pid 2>/dev/null && echo "still running" > "$work/still"'

[ -s "$work/before" ] || fail "the game ended before Esc on the main menu"
[ ! -e "$work/still" ] || fail "Esc on the main menu did not end the game"
ended_cleanly
echo "Esc paused, resumed, R restarted, Esc on the main menu quit"
