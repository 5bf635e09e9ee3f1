#!/usr/bin/env bash
# Builds the libraries the web version links (SDL2, SDL2_image, SDL2_ttf, SDL2_mixer, FreeType,
# Box2D, nlohmann-json) from Debian's source packages with emscripten, as static libraries in a
# sysroot kept outside the clone and keyed by the versions, so fresh clones reuse it.
# TRESTLE_WEB_CACHE names the folder that holds the sysroots (~/.cache/trestle-web).
# Emscripten's own ports download their sources, which these machines cannot do.
# Usage: tools/web/sysroot.sh   (prints the sysroot's path on its last line)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

# Source package, Debian version, folder the tarball unpacks to.
sources=(
  "libsdl2 2.26.5+dfsg-1"
  "libsdl2-image 2.6.3+dfsg-1"
  "freetype 2.12.1+dfsg-5+deb12u4"
  "libsdl2-ttf 2.20.1+dfsg-2"
  "libsdl2-mixer 2.6.2+dfsg-2"
  "box2d 2.4.1-3"
  "nlohmann-json3 3.11.2-2"
)
release=bookworm   # the Debian release these versions come from
# Names the build below: change it whenever a source or an option changes, so that a new
# sysroot is built beside the old one (it began as this script's own hash).
recipe=51e8f3c5
emver="$(emcc --version | sed -n '1s/.* \([0-9][0-9.]*\) .*/\1/p')"
key="em${emver}-sdl2.26.5-image2.6.3-ttf2.20.1-mixer2.6.2-ft2.12.1-box2d2.4.1-json3.11.2-${recipe}"
cache="${TRESTLE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/trestle-web}"
prefix="$cache/$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi
# One build of a sysroot at a time (two clones, or CI beside a developer); whoever waited
# finds it built.
mkdir -p "$cache"
exec 9> "$cache/$key.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

# The source packages come from the archive this machine already uses for $release.
targets() { apt-get indextargets --format '$(TARGET_OF) $(RELEASE) $(COMPONENT) $(SITE)'; }
if ! targets | grep -q "^deb-src $release main "; then
  site="$(targets | awk -v r="$release" '$1 == "deb" && $2 == r && $3 == "main" { print $4; exit }')"
  if [ -z "$site" ]; then
    echo "tools/web/sysroot.sh: this machine's apt sources have no $release main archive to take the sources from" >&2
    exit 1
  fi
  # The key that archive is checked with, where its entry names one.
  keyring="$(cat /etc/apt/sources.list.d/*.sources 2> /dev/null |
    awk -v site="$site" 'BEGIN { RS = "" } index($0, site) && match($0, /Signed-By: *[^ \n]+/) {
      print substr($0, RSTART + 10, RLENGTH - 10); exit }' | tr -d ' ')"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  { printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\n' "$site" "$release"
    if [ -n "$keyring" ]; then printf 'Signed-By: %s\n' "$keyring"; fi; } |
    $sudo tee /etc/apt/sources.list.d/trestle-web-src.sources > /dev/null
  $sudo apt-get update -qq
fi

# Built and installed into a folder of its own, which becomes the sysroot, whole, by a rename.
work="$(mktemp -d "$cache/work-$key.XXXXXX")"
trap 'rm -rf "$work"' EXIT
stage="$work/stage"
root="$stage$prefix"   # where the sysroot stands while it is built
mkdir -p "$root"
cd "$work"
for s in "${sources[@]}"; do
  read -r name version <<< "$s"
  apt-get source -qq --download-only "$name=$version" > /dev/null
done
for dsc in *.dsc; do
  dpkg-source --no-check -x "$dsc" > /dev/null
done

jobs="$(nproc)"
[ "$jobs" -gt 8 ] && jobs=8
build() {   # folder, cmake options...
  local src="$1"; shift
  echo "Building $src for the web"
  emcmake cmake -S "$src" -B "$src/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$root" -DCMAKE_PREFIX_PATH="$root" \
    -DBUILD_SHARED_LIBS=OFF "$@" > "$src/configure.log" 2>&1 || { tail -40 "$src/configure.log"; exit 1; }
  cmake --build "$src/build-web" -j"$jobs" > "$src/build.log" 2>&1 || { tail -40 "$src/build.log"; exit 1; }
  DESTDIR="$stage" cmake --install "$src/build-web" > /dev/null
}

build libsdl2-2.26.5+dfsg -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
build libsdl2-image-2.6.3+dfsg -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
  -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF \
  -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
build freetype-2.12.1+dfsg -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build libsdl2-ttf-2.20.1+dfsg -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
build libsdl2-mixer-2.6.2+dfsg -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_MP3=OFF
build box2d-2.4.1 -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
build nlohmann-json3-3.11.2 -DJSON_BuildTests=OFF -DJSON_Install=ON

# Files that name where a library was found name the sysroot's own place.
{ grep -rlI -- "$root" "$root" || true; } | while read -r f; do sed -i "s|$root|$prefix|g" "$f"; done
touch "$root/.complete"
rm -rf "$prefix"   # what a build cut short left there
mv "$root" "$prefix"
echo "$prefix"
