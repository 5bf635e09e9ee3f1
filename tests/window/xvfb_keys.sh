#!/usr/bin/env bash
# Keys in a real window on a virtual X display: in build mode Esc pauses and resumes rather
# than quitting, R restarts to the main menu, and Esc there ends the program by itself.
set -euo pipefail
trestle="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo '{"ints": {"Educated": 1}, "strings": {}}' > "$work/prefs.json"

cat > "$work/run.sh" <<SCRIPT
#!/usr/bin/env bash
"$trestle" --prefs "$work/prefs.json" --size 1280x720 > "$work/out.log" 2>&1 &
pid=\$!
sleep 3
xdotool mousemove 640 390 click 1
sleep 1
for k in Escape Escape r; do xdotool key \$k; sleep 0.5; done
kill -0 \$pid && echo "alive" > "$work/before"
xdotool key Escape
for i in 1 2 3 4 5 6 7 8 9 10; do kill -0 \$pid 2>/dev/null || break; sleep 0.3; done
if kill -0 \$pid 2>/dev/null; then kill -TERM \$pid; wait \$pid; echo "still running" > "$work/status"
else wait \$pid; echo "exit \$?" > "$work/status"; fi
SCRIPT
chmod +x "$work/run.sh"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" "$work/run.sh"

fail() { echo "$1"; cat "$work/out.log"; exit 1; }
[ -s "$work/before" ] || fail "the game ended before Esc on the main menu"
[ "$(cat "$work/status")" = "exit 0" ] || fail "Esc on the main menu did not end the game: $(cat "$work/status")"
echo "Esc paused, resumed, R restarted, Esc on the main menu quit"
