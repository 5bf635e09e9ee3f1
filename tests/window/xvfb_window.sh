#!/usr/bin/env bash
# The game in a real window on a virtual X display: a frame shows, and a close request (the
# signal a window manager's close turns into) ends the program cleanly.
set -euo pipefail
trestle="$1"
work=$(mktemp -d)
trap '[ -n "${KEEP_SCREEN:-}" ] && cp "$work/screen.png" "$KEEP_SCREEN"; rm -rf "$work"' EXIT

cat > "$work/run.sh" <<SCRIPT
#!/usr/bin/env bash
"$trestle" --prefs "$work/prefs.json" --size 1280x720 > "$work/out.log" 2>&1 &
pid=\$!
sleep 4
import -window root "$work/screen.png"
kill -TERM \$pid
wait \$pid
echo "exit \$?" > "$work/status"
SCRIPT
chmod +x "$work/run.sh"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" "$work/run.sh"

status=$(cat "$work/status")
colours=$(identify -format %k "$work/screen.png")
echo "$status; $colours colours on the screen"
[ "$status" = "exit 0" ] || { cat "$work/out.log"; exit 1; }
[ "$colours" -gt 50 ] || { echo "the window showed no picture"; exit 1; }
[ -s "$work/prefs.json" ] || { echo "no preferences on disk after the close"; exit 1; }
