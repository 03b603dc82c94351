#!/usr/bin/env python3
"""Plays Whisker Bay headless like a new player and wins fishing level 1.

Drives build/whiskerbay-sim through its standard input, one command a line,
reading the JSON it answers to `node NAME` and `dump`. From the splash it goes
home, through the boat, rod and hook scenes (choosing the first design in
each), sails the level-map boat into level 1 and fishes there: it reads where
the fish are, aims each cast where a fish will be when the hook arrives, and
keeps casting until the success popup shows, then presses its home button.

    python3 tools/play_level.py              # the whole path from the splash
    python3 tools/play_level.py --open Play2 # straight into level 1

Exit status 0 when the level was won and "level" reads 1 afterwards, 1
otherwise, including when the fish have no pictures to aim at (the build
always draws them, so a fish without one is a fault).
"""

import argparse
import json
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent

# The water a cast may aim at (strict bounds) and the timing of a cast: the
# hook reaches its target 0.6 s (the swing) + 0.83 s (the flight) after the tap
# and is retrieved 0.1 s later; a miss frees the line 3.53 s after the tap, a
# catch 3.95 s after the catch.
WATER_X = (88, 1008)
WATER_Y = (60, 420)
HOOK_ARRIVES = 1.43
MISS_FREES_LINE = 3.53
CATCH_FREES_LINE = 3.95
MARGIN = 12


class Sim:
    """The simulator as a child process, one command at a time."""

    def __init__(self, binary, seed, options=()):
        self.errors = tempfile.TemporaryFile(mode="w+")  # warnings of missing assets, script errors
        self.proc = subprocess.Popen(
            [str(binary), "--seed", str(seed), *options, "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.errors,
            text=True, bufsize=1)
        self.time = 0.0

    def send(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()

    def answer(self, line):
        self.send(line)
        reply = self.proc.stdout.readline()
        if not reply:
            self.proc.wait()
            self.errors.seek(0)
            last = (self.errors.read().strip().splitlines() or ["no message"])[-1]
            raise SystemExit(f"the simulator stopped at '{line}': {last}")
        return json.loads(reply)

    def wait(self, seconds):
        frames = max(0, round(seconds * 60))
        self.send(f"frames {frames}")
        self.time += frames / 60

    def tap(self, x, y):
        self.send(f"tap {x:.2f} {y:.2f}")

    def node(self, name):
        return self.answer(f"node {name}")

    def dump(self):
        return self.answer("dump")

    def scene(self):
        return self.dump()["scene"]

    def press(self, name):
        n = self.node(name)
        self.tap(n["x"], n["y"])

    def close(self):
        self.proc.stdin.close()
        self.proc.wait()


def expect_scene(sim, name, within=3.0):
    waited = 0.0
    while sim.scene() != name:
        if waited >= within:
            raise SystemExit(f"expected scene {name}, still in {sim.scene()}")
        sim.wait(0.1)
        waited += 0.1
    print(f"[{sim.time:7.2f}] {name}")


def prepare(sim, first_design):
    """Opens the design list, takes the first (free) design and goes on."""
    sim.press("listButton")
    sim.wait(0.6)
    sim.press(f"designButtons[{first_design}]")
    sim.wait(1.2)  # the design's flight; its landing shows the next button
    sim.press("nextButton")


def from_splash(sim):
    expect_scene(sim, "SplashScene", 0.1)
    sim.wait(2.4)
    expect_scene(sim, "Home")
    sim.wait(1.8)  # the play button has grown in
    sim.press("playButton")
    # The boat list counts its designs from 1, the rod and hook lists from 0.
    for scene, first_design in (("Play1", 1), ("Play1a", 0), ("Play1b", 0)):
        sim.wait(1.1)
        expect_scene(sim, scene)
        prepare(sim, first_design)
    sim.wait(1.1)
    expect_scene(sim, "Selection1")
    sim.press("boatMarker")
    sim.wait(2.2)  # the 1 s sail, then the level opens through a 1 s tiled fade
    expect_scene(sim, "Play2")


def fish_now(sim):
    return [sim.node(f"fish[{i}]") for i in range(10)]


def aim(sim):
    """A target where a fish's body will be when the hook arrives, or None.

    Fish are sampled twice 0.1 s apart for their speed. The catch test boxes a
    fish as x - w/2 .. x + w/2 - 15 wide and y - h/2 - 10 .. y + h/2 - 10 high;
    aiming near the bottom of that box lets the hook pass through the whole fish
    on its way down, which the 0.2 s catch test cannot miss.
    """
    first = fish_now(sim)
    sim.wait(0.1)
    second = fish_now(sim)
    best = None
    for a, b in zip(first, second):
        if b["w"] <= 15 or b["h"] <= 0:
            continue  # no picture, no body to hit
        vx, vy = (b["x"] - a["x"]) / 0.1, (b["y"] - a["y"]) / 0.1
        x = b["x"] + vx * HOOK_ARRIVES - 7
        y = b["y"] + vy * HOOK_ARRIVES - b["h"] / 2 - 10 + min(20, b["h"] / 4)
        inside = WATER_X[0] + MARGIN < x < WATER_X[1] - MARGIN and WATER_Y[0] + MARGIN < y < WATER_Y[1] - MARGIN
        if inside and (best is None or y > best[1]):  # the nearest to the rod tip flies slowest
            best = (x, y)
    return best


def fish_level(sim, time_limit):
    score = 0.0
    while sim.time < time_limit:
        if sim.node("winPopup")["visible"]:
            return True
        if sim.node("failPopup")["visible"]:
            return False
        target = aim(sim)
        if target is None:
            sim.wait(0.2)
            continue
        sim.tap(*target)
        sim.wait(HOOK_ARRIVES + 0.3)
        now = sim.node("scoreBar")["percent"]
        if now > score:
            score = now
            print(f"[{sim.time:7.2f}] catch at ({target[0]:.0f}, {target[1]:.0f}): goal {score:.0f} %")
            sim.wait(CATCH_FREES_LINE)
        else:
            sim.wait(MISS_FREES_LINE - HOOK_ARRIVES - 0.3 + 0.05)
    return False


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sim", default=str(ROOT / "build" / "whiskerbay-sim"), help="the simulator binary")
    parser.add_argument("--seed", type=int, default=1, help="seed of the game's random sequence")
    parser.add_argument("--open", metavar="CLASS", help="open this level scene at once instead of playing from the splash")
    args = parser.parse_args()

    sim = Sim(args.sim, args.seed)
    try:
        if args.open:
            sim.send(f"open {args.open}")
            expect_scene(sim, args.open)
        else:
            from_splash(sim)
        if all(f["w"] <= 15 for f in fish_now(sim)):
            print("FAIL: the fish of level 1 have no pictures to aim at (missing from the built assets?)")
            return 1
        started = sim.time
        won = fish_level(sim, started + 55)
        if not won:
            print(f"[{sim.time:7.2f}] level lost")
            return 1
        print(f"[{sim.time:7.2f}] level won after {sim.time - started:.1f} s")
        sim.wait(2.4)  # the popup settles in the middle
        sim.press("winHomeButton")
        sim.wait(0.1)
        level = sim.dump()["store"].get("level")
        print(f"[{sim.time:7.2f}] home button: \"level\" = {level}, scene {sim.scene()}")
        return 0 if level == 1 else 1
    finally:
        sim.close()


if __name__ == "__main__":
    sys.exit(main())
