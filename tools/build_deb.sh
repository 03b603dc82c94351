#!/usr/bin/env bash
# Builds the Debian package from the source package in debian/: copies the
# source tree (the files git tracks or would track) into OUT/whiskerbay-VERSION,
# makes the source package (.dsc and .tar.xz) from it, then runs
# `dpkg-buildpackage -us -uc -b` there, so the .deb, its debug symbols package
# (-dbgsym) and the .buildinfo and .changes files land in OUT too. Prints the
# .deb's path last. DEB_BUILD_OPTIONS passes through (nocheck skips the
# test suite, which `./game test` runs anyway).
# usage: tools/build_deb.sh OUT
set -euo pipefail
out="$(realpath "$1")"
cd "$(dirname "$0")/.."

version=$(dpkg-parsechangelog -S Version)
source="$out/whiskerbay-$version"
rm -rf "$source" "$out"/whiskerbay*_"$version"[._]*
mkdir -p "$source"
git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$source"
(cd "$out" && dpkg-source --build "whiskerbay-$version" >&2)
(cd "$source" && dpkg-buildpackage -us -uc -b -J"$(nproc)" >&2)
rm -rf "$source"
ls "$out"/whiskerbay_"$version"_*.deb
