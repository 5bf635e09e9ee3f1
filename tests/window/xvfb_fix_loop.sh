#!/usr/bin/env bash
# The build, test and fix loop in a real window on a virtual X display: level 5's truss is
# drawn with the mouse without the wooden brace at the left anchor, and the run is lost; the
# loss panel says why and a burst marks where the first joint gave way (the road piece at
# that anchor). "Edit bridge" brings the bridge back; the eraser takes the broken road piece
# away, the road is drawn again and braced, and the next run is won.
set -euo pipefail
trestle="$1"
. "$(dirname "$0")/xvfb_game.sh"
saving='{\"crystals\":0,\"level\":5,\"cur_sucha\":0,\"star_count\":5,\"levellist\":[],\"suchalist\":[]}'
echo "{\"ints\": {\"Educated\": 1, \"CurLevel\": 5, \"StarCount\": 5}, \"strings\": {\"Saving\": \"$saving\"}}" \
  > "$work/prefs.json"
# The cargo of a level is drawn at random: the first run's is that of seed 0.
real="$trestle"
trestle="$work/seeded"
printf '#!/bin/sh\nexec "%s" --seed 0 "$@"\n' "$real" > "$trestle"
chmod +x "$trestle"

# Level 5 is built at camera size 5 from (-1.5, -1): 72 pixels a unit, world (x, y) at pixel
# (640 + 72 (x + 1.5), 360 - 72 (y + 1)); its anchors (-6, -2) and (3, -2) at (316, 432) and
# (964, 432), the top chord's row y = -1 at 360. The toolbar's road, wood and eraser buttons
# are at (73, 647), (187, 647) and (541, 647); Play at (1189, 646). On the loss panel the
# reason is the line at y 213 and "Edit bridge" is at (640, 347).
xvfb_game '
bar() {
  xdotool mousemove $1 $2 mousedown 1
  for i in 1 2 3 4 5; do sleep 0.04; xdotool mousemove $(($1 + ($3 - $1) * i / 5)) $(($2 + ($4 - $2) * i / 5)); done
  sleep 0.2
  xdotool mouseup 1
  sleep 0.3
}
# wait_for LINE N: until the log holds N lines that are LINE (30 seconds at most), since a
# loaded machine runs the game slower than the clock.
wait_for() {
  for i in $(seq 150); do [ "$(grep -cx "$1" "$work/out.log")" -ge $2 ] && return; sleep 0.2; done
}
wait_for LOADED 1
tap_play
xdotool mousemove 73 647 click 1
bar 316 432 460 432; bar 460 432 604 432; bar 604 432 748 432; bar 748 432 892 432; bar 892 432 964 432
xdotool mousemove 187 647 click 1
bar 388 360 460 432; bar 460 432 532 360; bar 532 360 604 432; bar 604 432 676 360
bar 676 360 748 432; bar 748 432 820 360; bar 820 360 892 432; bar 964 432 964 360
bar 892 432 964 360; bar 388 360 532 360; bar 532 360 676 360; bar 676 360 820 360
bar 820 360 964 360
wait_for carb7 18
xdotool mousemove 1189 646 click 1
wait_for "Oh,NO" 1
sleep 2
import -window root "$work/lost.png"
cp "$work/bridges/level-5.json" "$work/lost.json"
xdotool mousemove 640 347 click 1
wait_for carb7 36
sleep 1
import -window root "$work/edited.png"
xdotool mousemove 541 647 click 1
sleep 0.3
xdotool mousemove 388 432 click 1
sleep 0.3
xdotool mousemove 73 647 click 1
bar 316 432 460 432
xdotool mousemove 187 647 click 1
bar 316 432 388 360
wait_for carb7 38
import -window root "$work/fixed.png"
xdotool mousemove 1189 646 click 1
wait_for "CONGRATULATIONS!" 1
sleep 1
import -window root "$work/won.png"'

ended_cleanly
# Share of the pixels in a box of a picture that pass an ImageMagick test.
share() { convert "$1" -crop "$2" +repage -fx "$3" -format "%[fx:mean]" info:; }
grep -qx "Oh,NO" "$work/out.log" || fail "the first run was not lost"
grep -Eq '"firstBreak":\{"at":\[-5\.9[0-9]*,-2\.0[0-9]*\],"time":[0-9.]+\},"from":\[-6,-2\],"kind":0,' "$work/lost.json" ||
  fail "the first break was not kept at the left anchor: $(cat "$work/lost.json")"
awk 'BEGIN { exit !('"$(share "$work/lost.png" 560x40+360+193 "lightness<0.4")"' > 0.03) }' ||
  fail "the loss panel gives no reason"
awk 'BEGIN { exit !('"$(share "$work/lost.png" 160x160+236+388 "r>0.4&&r>2.5*g&&r>2.5*b")"' > 0.01) }' ||
  fail "no burst marks the first break"
grep -q "^Destroy Road_0" "$work/out.log" || fail "the eraser took no road piece away"
grep -qx "CONGRATULATIONS!" "$work/out.log" || fail "the fixed bridge did not pass"
grep -Eq '"from":\[-6,-2\],"kind":1,("peak":[0-9.]+,)?"to":\[-5,-1\]' "$work/bridges/level-5.json" ||
  fail "the brace was not in the winning bridge: $(cat "$work/bridges/level-5.json")"
echo "level 5 lost, its broken road piece erased, the bridge braced and passed"
