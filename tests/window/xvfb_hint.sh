#!/usr/bin/env bash
# A hint played with the mouse in a real window on a virtual X display: level 0 lost twice
# with no bridge, the hint button tapped in build mode, and a glowing ghost of the first road
# piece of the level's pass bridge shown over the gap, free of gems.
set -euo pipefail
trestle="$1"
. "$(dirname "$0")/xvfb_game.sh"
returning_player

# Level 0 at camera size 3: 120 pixels a unit, (0, 0) at (820, 240); the pass bridge's first
# piece starts at the left anchor (-4, 0), (340, 240), and is at least a unit long; its glow
# reaches above the road's edge, at (400, 206). The hint button sits under the pause
# button and the gem balance, at (90, 232); the loss panel restarts on a tap anywhere off its button.
xvfb_game '
lose() { xdotool mousemove 1189 646 click 1; sleep 9; xdotool mousemove 640 300 click 1; sleep 1; }
tap_play
lose
tap_play
lose
tap_play
xdotool mousemove 90 232 click 1
sleep 2
import -window root "$work/hint.png"'

ended_cleanly
[ "$(grep -cx "Oh,NO" "$work/out.log")" -eq 2 ] || fail "the level was not lost twice"
# The glow, however faint in its breath, is redder than blue, where the sky is bluer.
glow() { convert "$work/$1" -format '%[fx:int(255*p{400,206}.r)] %[fx:int(255*p{400,206}.b)]' info:; }
read -r red blue <<< "$(glow hint.png)"
[ "$red" -gt "$blue" ] || fail "no ghost over the gap (red $red, blue $blue)"
! grep -q '"Gems"' "$work/prefs.json" || grep -q '"Gems": *0' "$work/prefs.json" || fail "the first hint was not free"
echo "the hint shown after two losses, free, in the window"
