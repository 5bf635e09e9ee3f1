#!/usr/bin/env bash
# Level 0 lost and its bridge edited in a real window on a virtual X display: a short road
# drawn with the mouse, Play pressed, the train falls, "Edit bridge" on the loss panel tapped,
# and the same road piece comes back in build mode, paid for again, and kept on disk.
set -euo pipefail
trestle="$1"
. "$(dirname "$0")/xvfb_game.sh"
returning_player

# Level 0 at camera size 3: 120 pixels a unit, (0, 0) at (820, 240); the left anchor (-4, 0)
# is at (340, 240). "Edit bridge" sits at the foot of the loss panel's card, at (640, 347).
xvfb_game '
tap_play
drag 340 460
xdotool mousemove 1189 646 click 1
sleep 12
import -window root "$work/lost.png"
xdotool mousemove 640 347 click 1
sleep 2
import -window root "$work/edited.png"'

ended_cleanly
grep -qx "Oh,NO" "$work/out.log" || fail "the level was not lost"
[ "$(grep -cx carb7 "$work/out.log")" -eq 2 ] || fail "the road piece was not paid for again"
grep -Eq '"from":\[-4,0\],"kind":0,("peak":[0-9.]+,)?"to":\[-3,0\]}' "$work/bridges/level-0.json" ||
  fail "the run's bridge was not kept: $(cat "$work/bridges/level-0.json" 2>&1)"
! grep -q "Bridges: " "$work/out.log" || fail "the bridge was not drawn again whole"
echo "level 0 lost, its bridge drawn again in the window"
