#!/usr/bin/env bash
# Lays out the assets that the web page's data file carries: assets/ as it is, with the sounds
# as Ogg Vorbis instead of WAV and DejaVu Sans cut down to the characters the game can show
# (every text of the scene and of the four languages, printable ASCII for numbers and names),
# so the download stays small.
# Usage: tools/web/stage_assets.sh ASSETS_DIR OUT_DIR
set -euo pipefail
src="$1"
out="$2"
fonts=/usr/share/fonts/truetype/dejavu
rm -rf "$out"
mkdir -p "$out"
cp -r "$src"/. "$out"/
for wav in "$out"/sounds/*.wav; do
  oggenc --quiet --quality 5 --output "${wav%.wav}.ogg" "$wav"
  rm "$wav"
done
mkdir -p "$out/fonts"
chars="$(mktemp)"
trap 'rm -f "$chars"' EXIT
python3 - "$src" > "$chars" <<'PY'
import json, pathlib, sys
seen = {chr(c) for c in range(0x20, 0x7f)}
def walk(v):
    if isinstance(v, str): seen.update(v)
    elif isinstance(v, dict): [walk(x) for x in v.values()]
    elif isinstance(v, list): [walk(x) for x in v]
for f in pathlib.Path(sys.argv[1]).rglob("*.json"):
    walk(json.loads(f.read_text(encoding="utf-8")))
print("".join(sorted(c for c in seen if c >= " ")))
PY
for face in DejaVuSans DejaVuSans-Bold; do
  pyftsubset "$fonts/$face.ttf" --text-file="$chars" --drop-tables+=FFTM --output-file="$out/fonts/$face.ttf"
done
