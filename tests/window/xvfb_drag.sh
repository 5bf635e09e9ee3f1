#!/usr/bin/env bash
# A road bar dragged with the mouse in a real window on a virtual X display: on level 8 the
# press on the left anchor (-6, -2) and the release three units on, at (-3, -2), place the bar
# and pay for it ("carb7" in the log, nothing taken away), and the deck shows where it lies.
set -euo pipefail
trestle="$1"
. "$(dirname "$0")/xvfb_game.sh"

saving='{\"crystals\":0,\"level\":8,\"cur_sucha\":0,\"star_count\":13,\"levellist\":[],\"suchalist\":[]}'
echo "{\"ints\": {\"CurLevel\": 8, \"Educated\": 1}, \"strings\": {\"Saving\": \"$saving\"}}" > "$work/prefs.json"

# Level 8 is seen at camera size 5 from (-1.5, -1): 72 pixels a unit, (0, 0) at (748, 288).
xvfb_game '
tap_play
import -window root "$work/before.png"
xdotool mousemove 316 432 mousedown 1
for x in 350 400 450 500 532; do sleep 0.1; xdotool mousemove $x 432; done
sleep 0.3
xdotool mouseup 1
sleep 1
import -window root "$work/after.png"'

ended_cleanly
grep -qx "carb7" "$work/out.log" || fail "the bar was not paid for"
! grep -qE "^(Destroy |DELETE|Deleted)" "$work/out.log" || fail "the bar was taken away"
# The road now crosses the gap where only sky and hills showed before.
changed=$(compare -metric AE -crop 200x30+324+417 "$work/before.png" "$work/after.png" null: 2>&1 || true)
echo "paid; $changed pixels changed along the bar"
[ "${changed%% *}" -gt 2000 ] || fail "nothing was drawn where the bar lies"
