# Sourced by the real-window tests. xvfb_game BODY runs the game on a virtual X display with
# the preferences in $work/prefs.json, runs BODY (shell, with $work and the game's $pid) while
# it is up, then sends the close request a window manager would and keeps the exit status in
# $work/status ("exit N"). tap_play, in BODY, waits for the menu and taps its play button;
# drag and road_level0 draw with the mouse. returning_player, before it, writes the
# preferences of a player past the first-run lesson; $game_args, when set, go to the game.
work=$(mktemp -d)
trap '[ -n "${KEEP_SCREEN:-}" ] && cp "$work"/*.png "$KEEP_SCREEN"; rm -rf "$work"' EXIT

xvfb_game() {
  cat > "$work/run.sh" <<SCRIPT
#!/usr/bin/env bash
work="$work"
tap_play() { sleep 3; xdotool mousemove 640 390 click 1; sleep 1; }
# drag X1 X2: the mouse held down along y = 240 (level 0's anchor row) from X1 to X2.
drag() {
  xdotool mousemove \$1 240 mousedown 1
  for x in \$(seq \$1 40 \$2) \$2; do sleep 0.05; xdotool mousemove \$x 240; done
  sleep 0.3
  xdotool mouseup 1
  sleep 0.5
}
# Level 0's road over the gap in two drags, from the anchor (-4, 0) to (1, 0).
road_level0() { drag 340 700; drag 700 940; }
"$trestle" --prefs "\$work/prefs.json" --size 1280x720 --verbose ${game_args:-} > "\$work/out.log" 2>&1 &
pid=\$!
$1
kill -0 \$pid 2>/dev/null && kill -TERM \$pid
wait \$pid
echo "exit \$?" > "\$work/status"
SCRIPT
  chmod +x "$work/run.sh"
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" "$work/run.sh"
}

returning_player() { echo '{"ints": {"Educated": 1}, "strings": {}}' > "$work/prefs.json"; }

fail() { echo "$1"; cat "$work/out.log"; exit 1; }
ended_cleanly() { [ "$(cat "$work/status")" = "exit 0" ] || fail "the game did not end cleanly: $(cat "$work/status")"; }
