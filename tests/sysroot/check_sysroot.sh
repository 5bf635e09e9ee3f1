#!/usr/bin/env bash
# tools/web/sysroot.sh with the tools it calls stood in for by small fakes (emcc, apt-get,
# dpkg-source, emcmake, cmake, tee, sudo): two builds at once make one sysroot, the other waits for
# it; a build that fails leaves nothing under the sysroot's name; the source archive is the
# one the machine's apt names, never one the script names.
# Usage: check_sysroot.sh SOURCE_DIR
set -euo pipefail
script="$1/tools/web/sysroot.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $1"; exit 1; }
mkdir "$work/bin"
fake() { printf '#!/usr/bin/env bash\n%s\n' "$2" > "$work/bin/$1"; chmod +x "$work/bin/$1"; }
fake emcc 'echo "emcc (Emscripten gcc/clang-like replacement) 3.1.6 ()"'
fake emcmake '"$@"'
fake sudo '"$@"'
fake dpkg-source 'f=$(basename "$3" .dsc); v=${f#*_}; mkdir -p "${f%%_*}-${v%-*}"'
fake apt-get 'case "$1" in
  indextargets) cat "$FAKE/targets" ;;
  source) p="${*: -1}"; echo "$p" >> "$FAKE/fetched"; touch "${p%%=*}_${p#*=}.dsc" ;;
  update) ;;
esac'
fake tee 'cat > "$FAKE/apt-list"; echo "$1" >> "$FAKE/apt-list"'
# Configure keeps the prefix, build takes a while and fails where asked, install puts a
# library under DESTDIR.
fake cmake 'if [ "$1" = "-S" ]; then mkdir -p "$4"; for a in "$@"; do case "$a" in -DCMAKE_INSTALL_PREFIX=*) echo "${a#*=}" > "$4/prefix" ;; esac; done
elif [ "$1" = "--build" ]; then sleep 0.3; [ "${FAKE_FAIL:-}" != "$(basename "$(dirname "$2")")" ]
elif [ "$1" = "--install" ]; then p=$(cat "$2/prefix"); mkdir -p "$DESTDIR$p/lib"; echo "$p" > "$DESTDIR$p/lib/$(basename "$(dirname "$2")").a"; fi'
export PATH="$work/bin:$PATH" FAKE="$work" TRESTLE_WEB_CACHE="$work/cache"
# The archives the fake apt names: folders of the test's own, so no address stands here.
archive="file://$work/archive/debian" security="file://$work/archive/security"
# No Debian mirror stands in the script itself.
! grep -qE '[a-z]+://' "$script" || fail "the script names an archive's address"

# A build that fails leaves no sysroot and no work behind.
echo "deb-src bookworm main $archive" > "$work/targets"
out=$(FAKE_FAIL=box2d-2.4.1 bash "$script" 2>&1) && fail "a failed build succeeded: $out"
[ -z "$(ls -A "$work/cache" | grep -v '\.lock$')" ] || fail "a failed build left: $(ls -A "$work/cache")"

# Two at once: one sysroot, its sources fetched once, whole, and named by both.
rm -f "$work/fetched"
bash "$script" > "$work/one" 2>&1 &
bash "$script" > "$work/two" 2>&1 || { cat "$work/two"; fail "the second build failed"; }
wait $!
prefix=$(tail -n 1 "$work/one")
[ "$(tail -n 1 "$work/two")" = "$prefix" ] || fail "the builds named two sysroots: $prefix, $(tail -n 1 "$work/two")"
[ "$(wc -l < "$work/fetched")" -eq 7 ] || fail "the sources were fetched $(wc -l < "$work/fetched") times, not 7"
[ -f "$prefix/.complete" ] && [ -f "$prefix/lib/box2d-2.4.1.a" ] || fail "the sysroot is not whole: $(ls -R "$prefix")"
[ "$(cat "$prefix/lib/box2d-2.4.1.a")" = "$prefix" ] || fail "the sysroot names another place than its own"
[ -z "$(ls -A "$work/cache" | grep -v "^$(basename "$prefix")\(\.lock\)\?$")" ] || fail "left beside it: $(ls -A "$work/cache")"
echo "two builds at once: one whole sysroot at $prefix"

# Without a source archive the machine's own Debian archive is added as one.
rm -rf "$work/cache"
printf 'deb bookworm main %s\ndeb bookworm-security main %s\n' "$archive" "$security" > "$work/targets"
bash "$script" > "$work/three" 2>&1 || { cat "$work/three"; fail "the build without a source archive failed"; }
grep -qx "URIs: $archive" "$work/apt-list" && grep -q "^Suites: bookworm$" "$work/apt-list" &&
  grep -q "^Types: deb-src$" "$work/apt-list" || { cat "$work/apt-list"; fail "not the machine's archive"; }
echo "source archive: the machine's own, $archive"
