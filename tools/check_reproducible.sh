#!/usr/bin/env bash
# Builds the game's assets (every picture, sound, particle texture and font)
# twice, in two build folders of different names one after the other, and
# fails unless both sets are byte for byte the same.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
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

