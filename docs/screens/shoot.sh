#!/bin/sh
# Retakes the pictures of docs/screens/ at both sizes (run from the repository's root):
#   docs/screens/shoot.sh [path/to/trestle]
set -e
trestle=${1:-build/trestle}
# The script sits beside the pictures so that its includes are found.
script=$(mktemp -p docs/screens .shoot-XXXXXX)
# Shared replays go to a folder of the script's own, not the user's pictures.
pictures=$(mktemp -d)
trap 'rm -f "$script"; rm -rf "$pictures"' EXIT
export XDG_PICTURES_DIR="$pictures/Pictures"
for scn in shoot construction toolbar run desktop keep costs review custom; do
  for size in 1280x720 1024x768; do
    sed "s/SIZE/$size/g" docs/screens/$scn.scn > "$script"
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$trestle" --size "$size" --script "$script" > /dev/null 2>&1
  done
done
# The narrow windows, at their own sizes.
for size in 720x1280 900x600; do
  sed "s/SIZE/$size/g" docs/screens/narrow.scn > "$script"
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$trestle" --size "$size" --script "$script" > /dev/null 2>&1
done
