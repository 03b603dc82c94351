#!/usr/bin/env bash
# Installs the built .deb on this machine (as root) and checks the installed
# game: `/usr/games/whiskerbay --version` runs, and under Xvfb its window shows
# the title screen, compared with the screenshot tool's picture of the same
# moment. Bounded: every step has a time limit.
set -euo pipefail
deb="$1"
build="${2:-build}"
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

dpkg -i "$deb" || { apt-get install -y -f -qq; dpkg -i "$deb"; }
timeout 20 /usr/games/whiskerbay --version

# The installed game in a virtual display the size of its window, 5 s after
# start (the splash and its fade are over, the title stands).
cat > "$work/play.sh" <<SCRIPT
/usr/games/whiskerbay --mute --no-parental-gate --store "$work/store" &
game=\$!
sleep 5
import -window root "$work/installed.png"
kill \$game
wait \$game || true
SCRIPT
env -u WB_ASSET_DIR timeout 60 xvfb-run -a -s "-screen 0 1096x640x24" bash "$work/play.sh"
# The title as the screenshot tool draws it at that moment, and two pictures it
# must not be: the splash before it and a black screen.
"$build/whiskerbay-shot" --at 5 "$work/title.png"
"$build/whiskerbay-shot" --at 1 "$work/splash.png"
convert -size 1096x640 xc:black "$work/black.png"
# Normalised root-mean-square difference (0 same, 1 opposite). The fish swim at
# random heights and the real clock is not the simulated one, so the window is
# close to the title (about 0.17 here), not equal; other scenes are 0.28 or more.
rmse() { { compare -metric RMSE "$1" "$2" null: 2>&1 || true; } | sed 's/.*(\(.*\))/\1/'; }
title=$(rmse "$work/installed.png" "$work/title.png")
splash=$(rmse "$work/installed.png" "$work/splash.png")
black=$(rmse "$work/installed.png" "$work/black.png")
echo "installed game against the title: $title, the splash: $splash, a black screen: $black"
python3 -c "import sys; t, s, b = $title, $splash, $black; sys.exit(0 if t < 0.23 and t < s and t < b else 1)" \
  || { echo "the installed game does not show the title screen" >&2; exit 1; }
