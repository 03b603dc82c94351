#!/usr/bin/env bash
# Builds the Debian package from an already built tree (./game package builds
# it first), writes the AppStream screenshots with the screenshot tool, and
# checks the result: the desktop entry, the metainfo and lintian (which must
# find no errors; its warnings are printed). Prints the package's path last.
set -euo pipefail
build="${1:-build}"
cd "$(dirname "$0")/.."

# The libraries the program and the game library link, as package dependencies.
rm -rf "$build/package"
mkdir -p "$build/package/shlibdeps/debian"
touch "$build/package/shlibdeps/debian/control"
libs=$(cd "$build/package/shlibdeps" && dpkg-shlibdeps -O -l"$(realpath "../..")" ../../whiskerbay ../../libwhiskerbay.so)
libs=${libs#shlibs:Depends=}
rm -rf "$build/package/shlibdeps"
WB_LIBRARY_DEPENDS="$libs" cpack --config "$build/CPackConfig.cmake" -B "$build/package" >&2
deb=$(ls "$build"/package/whiskerbay_*.deb)

# The metainfo's screenshots, to publish under the home page's /screenshots/.
shots="$build/package/screenshots"
mkdir -p "$shots"
"$build/whiskerbay-shot" --at 4.5 "$shots/title.png" >&2
printf 'wait 3\nopen Play1\n' > "$shots/boat.txt"
"$build/whiskerbay-shot" --script "$shots/boat.txt" --at 2.5 "$shots/boat.png" >&2
printf 'open Play2\nwait 7\ntap 700 200\n' > "$shots/level.txt"
"$build/whiskerbay-shot" --script "$shots/level.txt" --at 1.3 "$shots/level.png" >&2
rm "$shots"/*.txt

desktop-file-validate platform/sdl/desktop/data/whiskerbay.desktop >&2
appstreamcli validate --no-net --explain "$build"/package-data/*.metainfo.xml >&2
lintian --fail-on error --info "$deb" >&2 || { echo "lintian found errors in $deb" >&2; exit 1; }
echo "$deb"
