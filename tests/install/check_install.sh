#!/usr/bin/env bash
# `cmake --install` into a fresh prefix: the program, its scene, the desktop entry naming the
# program and its icon, and the icon itself.
set -euo pipefail
build="$1"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null
fail() { echo "$1"; exit 1; }
[ -x "$prefix/bin/trestle" ] || fail "no program in bin/"
[ -f "$prefix/share/trestle/assets/scene/main.json" ] || fail "no scene under share/trestle/assets"
entry="$prefix/share/applications/trestle.desktop"
[ -f "$entry" ] || fail "no desktop entry"
grep -qx "Exec=trestle" "$entry" && grep -qx "Icon=trestle" "$entry" || fail "the entry does not name the program and icon"
icon="$prefix/share/icons/hicolor/512x512/apps/trestle.png"
[ "$(identify -format %wx%h "$icon")" = "512x512" ] || fail "no 512x512 icon"
echo "program, assets, desktop entry and icon installed"
