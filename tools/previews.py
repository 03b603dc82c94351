#!/usr/bin/env python3
"""Screenshots of every scene and state of the game, for looking at the art.

Plays the game headless through build/whiskerbay-sim like a player (the same
driver as tools/play_level.py) and has the simulator's `shot` command draw each
moment with the desktop renderer, so the pictures are exactly what the game
draws: no copy of the scenes' layouts is kept here.

    tools/previews.py [--out build/previews] [--size WxH[@RATIO]]... [NAME...]

By default it shoots the design's size into the folder itself and, each into
a folder named for it, a phone held sideways (844x390 at pixel ratio 3), a
tablet (1024x768 at ratio 2) and a phone's screen in pixels (2532x1170).
"""
import argparse
import concurrent.futures
import pathlib
import sys

from play_level import ROOT, Sim, aim, expect_scene, fish_level, prepare


class Shooter:
    """A simulator session that saves named moments into one folder."""

    def __init__(self, binary, out, size, seed=1, options=()):
        self.sim = Sim(binary, seed, ["--shot-size", size, *options])
        self.out = out
        self.taken = []

    def shot(self, name):
        path = self.out / f"{name}.png"
        self.sim.send(f"shot {path}")
        self.sim.dump()  # the answer means the picture is written
        self.taken.append(path)
        print(path)

    def open(self, scene, settle=1.5, **store):
        for key, value in store.items():
            self.sim.send(f"set {key} {value}")
        self.sim.send(f"open {scene}")
        expect_scene(self.sim, scene)
        self.sim.wait(settle)


def menus(s):
    sim = s.sim
    sim.wait(0.7)
    s.shot("splash")
    sim.wait(1.9)
    expect_scene(sim, "Home")
    sim.wait(0.4)
    s.shot("title-opening")
    sim.wait(2.5)
    s.shot("title")
    sim.send("back")
    sim.wait(1.2)
    s.shot("exit-dialog")
    sim.send("back")  # the dialog closes
    sim.wait(1.2)
    sim.tap(988, 95)  # the rate button: the grown-up gate before its link
    sim.wait(0.5)
    s.shot("gate")


def preparation(s):
    sim = s.sim
    s.open("Play1", coin=300)
    s.shot("boat")
    sim.press("listButton")
    sim.wait(0.8)
    s.shot("boat-list")
    s.open("Play1a", coin=300)
    sim.press("listButton")
    sim.wait(0.8)
    s.shot("rod")
    sim.press("designButtons[2]")
    sim.wait(1.2)
    s.shot("store-coin")
    to_mini_store(s, shot_on_the_way="hook")
    s.shot("store-mini")


def to_mini_store(s, shot_on_the_way=None):
    """The hook scene with 20 coins, its list open (shot there if named), then
    a touch on a design too dear and on buy: the mini store shows."""
    sim = s.sim
    s.open("Play1b", coin=20)
    sim.press("listButton")
    sim.wait(0.8)
    if shot_on_the_way:
        s.shot(shot_on_the_way)
    sim.press("designButtons[3]")
    sim.wait(1.2)
    sim.press("buyButton")
    sim.wait(1.2)


def cards(s):
    """The desktop's own cards, as the window shows them: the house ad after
    the boat scene's next button, the rewarded video over the mini store."""
    sim = s.sim
    s.open("Play1", coin=300)
    prepare(sim, 1)
    sim.wait(1.5)
    s.shot("house-ad")
    sim.send("back")  # closes the card
    to_mini_store(s)
    sim.press("storeButtons[0]")
    sim.wait(2.5)
    s.shot("video-card")


def level_map(s):
    s.open("Selection1", level=0)
    s.shot("map")
    s.open("Selection1", settle=1.5, level=8)
    s.shot("map-page-two")


def levels(s):
    sim = s.sim
    s.open("Play2", settle=0.5)
    s.shot("level-opening")
    sim.wait(4.0)
    s.shot("level")
    catch_moments(s)
    if fish_level(sim, sim.time + 55):
        sim.wait(2.4)
        s.shot("popup-win")
    s.open("Play3", settle=0.5)
    sim.wait(95)
    s.shot("popup-lose")


def catch_moments(s):
    """A cast into open water (its splash, ring and float as the hook lands),
    then casts at the fish until one bites (the fish on the hook, its "+2")."""
    sim = s.sim
    sim.tap(560, 130)
    sim.wait(0.6 + 0.83 + 0.1)  # the swing, then the hook's flight
    s.shot("level-cast")
    sim.wait(2.2)
    for _ in range(12):
        target = aim(sim)
        if target is None:
            sim.wait(0.2)
            continue
        before = sim.node("scoreBar")["percent"]
        sim.tap(*target)
        sim.wait(0.6 + 0.83 + 0.12)
        if sim.node("scoreBar")["percent"] > before:
            s.shot("level-catch")
            sim.wait(4.2)  # the line is free again after the catch
            return
        sim.wait(2.2)


PARTS = {"menus": menus, "preparation": preparation, "cards": cards, "map": level_map, "levels": levels}
# The design's size, then a phone held sideways, a tablet and a phone's pixels.
SCREENS = ["1096x640", "844x390@3", "1024x768@2", "2532x1170"]
# The simulator shows the desktop's own cards only when asked.
OPTIONS = {"cards": ["--desktop-cards"]}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sim", default=str(ROOT / "build" / "whiskerbay-sim"))
    parser.add_argument("--out", type=pathlib.Path, default=ROOT / "build" / "previews")
    parser.add_argument("--size", action="append",
                        help="a screen: WxH pixels, or WxH@RATIO, points at a pixel ratio (again for more)")
    parser.add_argument("parts", nargs="*", choices=[[], *PARTS], help="only these parts (default: all)")
    args = parser.parse_args()
    sizes = args.size or SCREENS
    jobs = [(size, args.out if i == 0 and not args.size else args.out / size.replace("@", "-ratio-"))
            for i, size in enumerate(sizes)]
    # Each screen in a simulator session of its own, side by side.
    with concurrent.futures.ThreadPoolExecutor(len(jobs)) as pool:
        for done in [pool.submit(shoot, args, size, out) for size, out in jobs]:
            done.result()
    return 0


def shoot(args, size, out):
    out.mkdir(parents=True, exist_ok=True)
    for name, part in PARTS.items():
        if args.parts and name not in args.parts:
            continue
        shooter = Shooter(args.sim, out.resolve(), size, options=OPTIONS.get(name, ()))
        try:
            part(shooter)
        finally:
            shooter.sim.close()


if __name__ == "__main__":
    sys.exit(main())
