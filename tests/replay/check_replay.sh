#!/usr/bin/env bash
# Plays share.scn in an offscreen window at 16:9 and 4:3, each time with a pictures folder of
# its own, and reads the GIF it wrote with ImageMagick: every frame 640 wide at the screen's
# aspect, and as many frames as the game held (the whole run when it was shorter than ten
# seconds, as level 0's is). A replay a program left unfinished is gone once the game starts.
# Usage: check_replay.sh TRESTLE SOURCE_DIR
set -euo pipefail
trestle="$1"
cd "$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$1"; exit 1; }
# Each size: the screen, the frames' height, and in the frames the middle of the pause button
# and a point of the level caption's dark pill.
for size in 1280x720:360:29,29:56,28 1024x768:480:39,39:74,38; do
  IFS=: read -r screen height pause caption <<< "$size"
  pictures="$work/$screen/Pictures"
  mkdir -p "$pictures"
  echo "GIF8" > "$pictures/.trestle-replay-unfinished-Ab12Cd"
  out=$(XDG_PICTURES_DIR="$pictures" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
        "$trestle" --size "$screen" --script tests/replay/share.scn) || { echo "$out"; fail "the scenario failed at $screen"; }
  frames=$(sed -n 's/^@Managers\/Replay.replayFrames = //p' <<< "$out")
  path=$(sed -n 's/^@Managers\/Replay.lastWritten = //p' <<< "$out" | tr -d '"')
  [ ! -e "$pictures/.trestle-replay-unfinished-Ab12Cd" ] || fail "the unfinished replay was left at $screen"
  [ -z "$(ls -A "$pictures" | grep -v '^trestle-replay-.*\.gif$')" ] || fail "other files beside the replay: $(ls -A "$pictures")"
  gifs=("$pictures"/trestle-replay-*.gif)
  [ "${#gifs[@]}" -eq 1 ] && [ "${gifs[0]}" = "$path" ] || fail "expected one replay at $path, found: ${gifs[*]}"
  sizes=$(identify -format '%Wx%H\n' "$path" | sort | uniq -c | awk '{print $1, $2}')
  [ "$sizes" = "$frames 640x$height" ] || fail "at $screen: want $frames frames of 640x$height, got: $sizes"
  [ "$frames" -ge 25 ] && [ "$frames" -le 250 ] || fail "at $screen: $frames frames is not a few seconds of run"
  # The run's buttons are left out of the replay, its level caption is kept: the sky shows
  # where the pause button stands, the caption's pill where it stands.
  read -r sky pill <<< "$(convert "$path[0]" -format \
    "%[fx:round(255*p{$pause}.g)] %[fx:round(255*(p{$caption}.r+p{$caption}.g+p{$caption}.b)/3)]" info:)"
  [ "$sky" -gt 150 ] || fail "at $screen: the pause button is in the replay (green $sky at $pause)"
  [ "$pill" -lt 100 ] || fail "at $screen: the level caption is not in the replay (brightness $pill at $caption)"
  echo "$screen: $frames frames of 640x$height in $(basename "$path")"
done
