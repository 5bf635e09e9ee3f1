#!/usr/bin/env bash
# Level 0 won with the mouse in a real window, then the win panel's SHARE pressed: the replay
# is written into the pictures folder (here one of the test's own), its path is in the log and
# in the notice on the screen, and the GIF is 640x360.
set -euo pipefail
trestle="$1"
. "$(dirname "$0")/xvfb_game.sh"
returning_player
export XDG_PICTURES_DIR="$work/Pictures"

# Level 0 won as in xvfb_play_level.sh; SHARE, at the win card's top right (845, 191), is
# pressed once the win panel is up.
xvfb_game '
tap_play
road_level0
xdotool mousemove 1189 646 click 1
sleep 10
xdotool mousemove 845 191 click 1
sleep 2
import -window root "$work/shared.png"'

ended_cleanly
grep -qx "CONGRATULATIONS!" "$work/out.log" || fail "the level was not passed"
gif=$(sed -n 's/^replay written to //p' "$work/out.log")
[ -n "$gif" ] || fail "no replay was written"
[ "$(dirname "$gif")" = "$XDG_PICTURES_DIR" ] || fail "the replay went to $gif"
[ "$(identify -format '%Wx%H\n' "$gif" | sort -u)" = "640x360" ] || fail "the replay is not 640x360"
echo "replay shared from the window: $(identify "$gif" | wc -l) frames in $(basename "$gif")"
