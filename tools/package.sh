#!/usr/bin/env bash
# Builds the Debian package and its source package from debian/
# (tools/build_deb.sh) into build/package/ and checks them: the desktop entry,
# the installed AppStream metainfo, and lintian --pedantic -I on both, which
# must report nothing (debian/ overrides what remains, each with its reason).
# DEB_BUILD_OPTIONS=nocheck leaves out the test suite. Prints the .deb's path.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/package
mkdir -p "$out"
deb=$(tools/build_deb.sh "$out")
version=$(dpkg-parsechangelog -S Version)

installed="$out/installed"
rm -rf "$installed"
dpkg-deb -x "$deb" "$installed"
desktop-file-validate "$installed"/usr/share/applications/*.desktop >&2
appstreamcli validate --no-net --pedantic --explain "$installed"/usr/share/metainfo/*.metainfo.xml >&2
rm -rf "$installed"

lintian --pedantic -I --fail-on error,warning,info,pedantic \
  "$out/whiskerbay_${version}.dsc" "$out/whiskerbay_${version}_$(dpkg --print-architecture).changes" >&2 \
  || { echo "lintian reports the tags above" >&2; exit 1; }
echo "$deb"
