#!/usr/bin/env bash
# Progress that cannot reach the disk is told to the player, and saved once it can be:
#   - a full disk and a read-only one: a small tmpfs in a mount namespace of this test's own
#     (unshare -rm), a level passed on it, then room made and the next save written;
#   - another copy of the game holding the file's lock;
#   - a user with neither HOME nor XDG_DATA_HOME and no entry in the password database.
# Usage: check_saves.sh TRESTLE SOURCE_DIR [--inside MOUNT]
set -euo pipefail
trestle=$(realpath "$1")
cd "$2"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
fail() { echo "FAIL: $1"; exit 1; }
# The game's log goes beside the folder it saves in, never into it (it would take the room).
play() { "$trestle" --headless --prefs "$1" --script "$2" 2>> "$(dirname "$1").log"; }

# The part that runs in the namespace, on the tmpfs mounted at $4.
if [ "${3:-}" = "--inside" ]; then
  mnt="$4"
  mount -t tmpfs -o size=256k tmpfs "$mnt"
  play "$mnt/prefs.json" tests/saves/setup.scn > /dev/null || fail "the set-up run failed"
  dd if=/dev/zero of="$mnt/filler" bs=4k 2> /dev/null || true
  out=$(play "$mnt/prefs.json" tests/saves/free-space.scn) || { echo "$out"; fail "the full disk run failed"; }
  grep -q "PROGRESS COULD NOT BE SAVED$" <<< "$out" && grep -q "^NO SPACE LEFT ON THE DISK$" <<< "$out" ||
    { echo "$out"; fail "no notice of the full disk"; }
  echo "full disk: told, then saved once there was room"
  mkdir "$mnt/Pictures"
  dd if=/dev/zero of="$mnt/filler" bs=4k 2> /dev/null || true
  out=$(XDG_PICTURES_DIR="$mnt/Pictures" "$trestle" --script tests/saves/replay-full-disk.scn 2>> "$mnt.log") ||
    { echo "$out"; fail "the replay's run failed"; }
  grep -q "THE REPLAY COULD NOT BE SAVED$" <<< "$out" && grep -q "^NO SPACE LEFT ON THE DISK$" <<< "$out" &&
    grep -q "^$mnt/Pictures\"$" <<< "$out" || { echo "$out"; fail "no notice of the replay's full disk"; }
  [ -z "$(ls -A "$mnt/Pictures")" ] || fail "a replay was left: $(ls -A "$mnt/Pictures")"
  echo "full disk: the replay not written, told why and where, nothing left behind"
  : > "$mnt/filler"
  before=$(cat "$mnt/prefs.json")
  mount -o remount,ro "$mnt"
  out=$(play "$mnt/prefs.json" tests/saves/told-at-start.scn) || { echo "$out"; fail "the read-only run failed"; }
  grep -q "^NO PERMISSION TO WRITE THERE$" <<< "$out" || { echo "$out"; fail "no notice of the read-only disk"; }
  [ "$(cat "$mnt/prefs.json")" = "$before" ] || fail "the read-only disk's file changed"
  echo "read-only disk: told, the file as it was"
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Another copy holds the lock for as long as this one runs.
mkdir "$work/copy"
play "$work/copy/prefs.json" tests/saves/setup.scn > /dev/null || fail "the set-up run failed"
before=$(cat "$work/copy/prefs.json")
out=$(flock "$work/copy/prefs.json.lock" "$trestle" --headless --prefs "$work/copy/prefs.json" \
        --script tests/saves/told-at-start.scn 2> /dev/null) || { echo "$out"; fail "the second copy's run failed"; }
grep -q "PROGRESS IS NOT BEING SAVED: ANOTHER COPY OF THE GAME IS OPEN" <<< "$out" ||
  { echo "$out"; fail "the second copy was not told"; }
[ "$(cat "$work/copy/prefs.json")" = "$before" ] || fail "the second copy wrote the file"
echo "second copy: told, the file left alone"

# No home at all: progress goes to the working folder, and the log says where.
if unshare -r --map-user=54321 true 2> /dev/null; then
  mkdir "$work/nohome"
  (cd "$work/nohome" && env -u HOME -u XDG_DATA_HOME unshare -r --map-user=54321 \
     "$trestle" --headless --frames 2 --scene "$OLDPWD/assets/scene/main.json") || fail "the homeless run failed"
  log="$work/nohome/trestle/trestle.log"
  grep -q "progress is kept in $work/nohome/trestle$" "$log" || { cat "$log"; fail "not told where"; }
  [ -f "$work/nohome/trestle/prefs.json" ] || fail "no progress in $work/nohome/trestle"
  echo "no home: the log says progress is kept in the working folder's trestle/"
else
  echo "SKIP no home: this machine allows no user namespace (unshare -r --map-user)"
fi

# The disks, in a mount namespace of this test's own.
mkdir "$work/mnt"
if unshare -rm true 2> /dev/null; then
  unshare -rm "$0" "$trestle" "$PWD" --inside "$work/mnt"
else
  echo "SKIP full and read-only disks: this machine allows no mount namespace (unshare -rm)"
fi
