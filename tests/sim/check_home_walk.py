#!/usr/bin/env python3
"""Runs tests/sim/home_walk.txt through the simulator and checks the walk from
the launch to the boat scene and the level map: the scenes in order, "promo"
sent by the title screen, its music playing on through the other scenes, the
play button's click, and "cacheSlot2" from the level map."""
import sys

from script_run import answers, report


def main():
    sim, script = sys.argv[1], sys.argv[2]
    lines = answers(sim, script)
    if lines is None:
        return 1
    dumps = [line for line in lines if "scene" in line]
    scenes = [d["scene"] for d in dumps]
    expected = ["Home", "Play1", "Selection1"]
    failures = []
    if scenes != expected:
        failures.append(f"scenes {scenes}, expected {expected}")
    else:
        home, boat, level_map = dumps
        if home["bridge"] != ["promo"]:
            failures.append(f"the title screen sent {home['bridge']}")
        if "m_click.mp3" not in boat["sounds"] or "h_name.mp3" not in boat["sounds"]:
            failures.append(f"sounds up to the boat scene: {boat['sounds']}")
        if any(d["music"] != "m_bg.mp3" for d in dumps):
            failures.append(f"music {[d['music'] for d in dumps]}")
        if "cacheSlot2" not in level_map["bridge"]:
            failures.append("the level map sent no cacheSlot2")
    return report(failures)


if __name__ == "__main__":
    sys.exit(main())
