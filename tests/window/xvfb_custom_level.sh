#!/usr/bin/env bash
# A level of the player's own made, played and shared with the mouse in a real window: the
# level list's Custom level card sets a view of size 4, a wagon of the second kind and a
# budget of 950, Play opens it in build mode, the road drawn in three drags carries the train
# over, and Ctrl+C on the win panel copies its code. A second start of the program, opened
# with that code (--open), builds the same level with the same bridge, and the run matches.
set -euo pipefail
trestle="$1"
. "$(dirname "$0")/xvfb_game.sh"
returning_player

# The card stands at the screen's middle, 2/3 of a pixel a unit of the interface; a view of
# size 4 is seen from (-1.5, -1): 90 pixels a unit, (0, 0) at (775, 270), so its road row
# y = -1 is at 360 and its anchors (-5, -1) and (2, -1) at 325 and 955.
make_and_play='
sleep 3
xdotool mousemove 640 511 click 1; sleep 1
xdotool mousemove 164 58 click 1; sleep 1
xdotool mousemove 667 260 click 1; sleep 0.3
xdotool mousemove 1032 447 click 1; sleep 0.3
xdotool mousemove 680 447 click 1; sleep 0.3
xdotool mousemove 667 540 click 1; sleep 0.3
import -window root "$work/editor.png"
xdotool mousemove 640 633 click 1; sleep 2
road() {
  for piece in "325 505" "505 775" "775 955"; do
    set -- $piece
    xdotool mousemove $1 360 mousedown 1
    for x in $(seq $1 40 $2) $2; do sleep 0.05; xdotool mousemove $x 360; done
    sleep 0.3; xdotool mouseup 1; sleep 0.5
  done
}
road
import -window root "$work/built.png"
xdotool mousemove 1189 646 click 1
sleep 8
xdotool key ctrl+c; sleep 0.5
import -window root "$work/won.png"'
xvfb_game "$make_and_play"
ended_cleanly
cp "$work/out.log" "$work/first.log"
grep -q "Custom level: view 4, 1 wagons, budget 950" "$work/first.log" || fail "the custom level was not built"
[ "$(grep -cx carb7 "$work/first.log")" -eq 3 ] || fail "the three road pieces were not all paid for"
grep -qx "CONGRATULATIONS!" "$work/first.log" || fail "the custom level was not passed"
grep -q '"budget": 950' "$work/bridges/custom-levels.json" || fail "the level was not kept in its file"
grep -q '"StarCount": *0' "$work/prefs.json" || fail "the pass earned stars"
code=$(sed -n 's/^Code copied: \([0-9A-Z]*\)$/\1/p' "$work/first.log" | tail -1)
[ -n "$code" ] || fail "no code was copied"

game_args="--open b=$code"
xvfb_game '
sleep 5
import -window root "$work/opened.png"
xdotool mousemove 1189 646 click 1
sleep 8'
ended_cleanly
grep -q "Custom level: view 4, 1 wagons, budget 950" "$work/out.log" || fail "the code did not open the custom level"
! grep -q "Bridges: not drawn again" "$work/out.log" || fail "the code's bridge was not drawn whole"
[ "$(grep -cx carb7 "$work/out.log")" -eq 3 ] || fail "the code's three road pieces were not all drawn and paid for"
grep -qx "CONGRATULATIONS!" "$work/out.log" || fail "the opened level was not passed"
grep -qx "Code: the run matched the sender's" "$work/out.log" || fail "the run did not match the sender's"
echo "custom level made, played, copied and opened again from its code"
