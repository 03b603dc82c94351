#!/usr/bin/env python3
"""Runs tests/sim/prep_walk.txt through the simulator and checks the walk from
the title to the level map: the scenes in order, the rod bought for 50 of 120
coins, and the choices stored. A scene, node or picture the walk needs that is
missing from the build is a failure."""
import sys

from script_run import answers, report


def main():
    sim, script = sys.argv[1], sys.argv[2]
    lines = answers(sim, script)
    if lines is None:
        return 1
    if any(line.get("name") == "listButton" and line["w"] == 0 for line in lines):
        print("FAIL: the list button has no picture, so no tap can hit it")
        return 1
    dumps = [line for line in lines if "scene" in line]
    scenes = [d["scene"] for d in dumps]
    expected = ["Play1", "Play1a", "Play1a", "Play1b", "Selection1"]
    failures = []
    if scenes != expected:
        failures.append(f"scenes {scenes}, expected {expected}")
    else:
        bought, hook_scene, level_map = dumps[2]["store"], dumps[3]["store"], dumps[4]["store"]
        if bought.get("coin") != 70 or bought.get("stick1") != 50:
            failures.append(f"after the purchase: {bought}")
        if "showSlot3" not in dumps[1]["bridge"]:
            failures.append("the boat scene's next button sent no showSlot3")
        if hook_scene.get("boat") != 0 or hook_scene.get("stick") != 2:
            failures.append(f"choices in the hook scene: {hook_scene}")
        if level_map.get("hook") != 0 or level_map.get("coin") != 70:
            failures.append(f"at the level map: {level_map}")
    return report(failures)


if __name__ == "__main__":
    sys.exit(main())
