#!/usr/bin/env bash
# Level 5's weak road lost in a real window on a virtual X display: the road drawn with the
# mouse, Play pressed, the road breaks and the train is lost; the kept bridge holds the run's
# loads and first break; "Edit bridge" draws it again, each piece paid for again, and the
# stress toggle beside Play is pressed off and on.
set -euo pipefail
trestle="$1"
. "$(dirname "$0")/xvfb_game.sh"
cat > "$work/prefs.json" <<'PREFS'
{"ints": {"Educated": 1, "CurLevel": 5},
 "strings": {"Saving": "{\"crystals\":2,\"level\":5,\"cur_sucha\":0,\"star_count\":7,\"levellist\":[],\"suchalist\":[]}"}}
PREFS

# Level 5 at camera size 5: 72 pixels a unit, its road row y = -2 at 432, x = -6 at 316.
# "Edit bridge" sits at the foot of the loss panel's card (640, 347); the stress toggle at
# (1059, 647), beside Play (1189, 646).
xvfb_game '
tap_play
row() { xdotool mousemove $1 432 mousedown 1; for x in $(seq $1 40 $2) $2; do sleep 0.05; xdotool mousemove $x 432; done
        sleep 0.3; xdotool mouseup 1; sleep 0.5; }
row 316 532; row 532 748; row 748 963
xdotool mousemove 1189 646 click 1
sleep 10
cp "$work/bridges/level-5.json" "$work/kept.json"
xdotool mousemove 640 347 click 1
sleep 2
xdotool mousemove 1059 647 click 1
sleep 0.5
xdotool mousemove 1059 647 click 1
sleep 0.5
import -window root "$work/stress.png"'

ended_cleanly
grep -qx "Oh,NO" "$work/out.log" || fail "the level was not lost"
grep -q '"firstBreak":{"at":\[' "$work/kept.json" || fail "no first break kept: $(cat "$work/kept.json")"
[ "$(grep -c '"peak":' "$work/kept.json")" -eq 3 ] || fail "not every bar's peak kept: $(cat "$work/kept.json")"
[ "$(grep -c "carb7" "$work/out.log")" -ge 6 ] || fail "the road was not drawn again"
echo "level 5 lost in the window, its loads and first break kept and shown again"
