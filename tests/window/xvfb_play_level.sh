#!/usr/bin/env bash
# Level 0 played with the mouse in a real window on a virtual X display: the road drawn over
# the gap in two drags, Play pressed, and the locomotive's crossing passes the level (the win
# in the log, three stars and the next level in the preferences on disk).
set -euo pipefail
trestle="$1"
. "$(dirname "$0")/xvfb_game.sh"
returning_player

# Level 0 is built at camera size 3 from (-1.5, -1): 120 pixels a unit, (0, 0) at (820, 240).
# Its anchors (-4, 0) and (1, 0) are at (340, 240) and (940, 240).
xvfb_game '
tap_play
road_level0
import -window root "$work/built.png"
xdotool mousemove 1189 646 click 1
sleep 6
import -window root "$work/outcome.png"'

ended_cleanly
[ "$(grep -cx carb7 "$work/out.log")" -eq 2 ] || fail "the two road pieces were not both paid for"
grep -qx "CONGRATULATIONS!" "$work/out.log" || fail "the level was not passed"
! grep -qx "Oh,NO" "$work/out.log" || fail "the level was lost"
grep -q '"StarCount": *3' "$work/prefs.json" || fail "three stars were not stored"
grep -q '"CurLevel": *1' "$work/prefs.json" || fail "the next level was not made current"
echo "level 0 passed in the window"
