#!/usr/bin/env bash
# Builds the game's assets (every picture, sound, particle texture and font)
# twice, in two build folders of different names one after the other, and
# fails unless both sets are byte for byte the same. Given a .deb that
# tools/build_deb.sh made, it also builds the package again in another folder
# (one more whole compile) and compares the new .deb and -dbgsym package with
# that one and its -dbgsym beside it.
# usage: tools/check_reproducible.sh [DEB]
set -euo pipefail
cd "$(dirname "$0")/.."
# Both builds under build/, like the package's own (build/package), so the one
# difference between them is the folder's name.
mkdir -p build
work=$(mktemp -d "$PWD/build/reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT

# same_files A B: every file under A and B is the same (names and bytes).
same_files() {
  if diff -r --no-dereference -q "$1" "$2"; then
    echo "same: $(find "$1" -type f | wc -l) files under $(basename "$1")"
  else
    echo "the two builds differ (above)" >&2
    return 1
  fi
}

for build in first second-build; do
  cmake -S . -B "$work/$build" -G Ninja >/dev/null
  cmake --build "$work/$build" --target assets >/dev/null
done
same_files "$work/first/assets" "$work/second-build/assets"

if [[ -n "${1:-}" ]]; then
  mkdir -p "$work/debs/first" "$work/debs/second-package"
  cp "$1" "$(dirname "$1")"/whiskerbay-dbgsym_*.deb "$work/debs/first/"
  mkdir -p "$work/second-package"
  DEB_BUILD_OPTIONS=nocheck tools/build_deb.sh "$work/second-package" >/dev/null 2>&1 \
    || { echo "the second package build failed" >&2; exit 1; }
  cp "$work"/second-package/*.deb "$work/debs/second-package/"
  same_files "$work/debs/first" "$work/debs/second-package"
fi

