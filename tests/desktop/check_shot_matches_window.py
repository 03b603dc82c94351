#!/usr/bin/env python3
"""A screenshot and the desktop window show the same picture.

For a few moments (game time from the launch, seed 1, a fresh save) and window
sizes, the desktop game runs in a real window under Xvfb and saves what its
window shows (`--capture`), and `whiskerbay-shot` draws the same moment. The
two pictures must agree within the stated tolerance: a mean difference of at
most 1 level (of 255) per channel, and no more than 0.5 % of the pixels
differing by more than 24 levels in any channel.

    check_shot_matches_window.py WHISKERBAY WHISKERBAY_SHOT

Exits 77 (skipped) when xvfb-run is not installed.
"""
import pathlib
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "resources" / "images"))
from check_images import Rgba  # noqa: E402

MOMENTS = [(1.0, "1096x640"), (5.0, "1096x640"), (5.0, "1920x1080")]
MEAN_LIMIT = 1.0
FAR_LEVELS, FAR_SHARE = 24, 0.005


def difference(a, b):
    """(mean difference per channel, share of pixels far apart)."""
    total, far = 0, 0
    for y in range(a.h):
        for x in range(a.w):
            d = [abs(p - q) for p, q in zip(a.pixel(x, y)[:3], b.pixel(x, y)[:3])]
            total += sum(d)
            far += max(d) > FAR_LEVELS
    pixels = a.w * a.h
    return total / (3 * pixels), far / pixels


def main(game, shot):
    if not shutil.which("xvfb-run"):
        print("xvfb-run is not installed")
        return 77
    failures = 0
    with tempfile.TemporaryDirectory() as tmp:
        work = pathlib.Path(tmp)
        for seconds, size in MOMENTS:
            window, drawn = work / f"window-{seconds}-{size}.png", work / f"shot-{seconds}-{size}.png"
            store = work / f"store-{seconds}-{size}"
            subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 2000x1200x24", game, "--mute", "--seed", "1",
                            "--store", str(store), "--window", size, "--capture", str(seconds), str(window)],
                           check=True, timeout=120)
            subprocess.run([shot, "--seed", "1", "--size", size, "--at", str(seconds), str(drawn)],
                           check=True, timeout=120)
            a, b = Rgba(window), Rgba(drawn)
            if (a.w, a.h) != (b.w, b.h):
                print(f"{seconds} s at {size}: window {a.w}x{a.h}, shot {b.w}x{b.h}")
                failures += 1
                continue
            mean, share = difference(a, b)
            ok = mean <= MEAN_LIMIT and share <= FAR_SHARE
            failures += not ok
            print(f"{seconds} s at {size}: mean difference {mean:.3f} levels, "
                  f"{100 * share:.3f} % of pixels more than {FAR_LEVELS} apart{'' if ok else ' (FAIL)'}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))
