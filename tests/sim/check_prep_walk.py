#!/usr/bin/env python3
"""Runs tests/sim/prep_walk.txt through the simulator and checks the walk from
the title to the level map: the scenes in order, the rod bought for 50 of 120
coins, and the choices stored. Exits 77 (skipped) while the title screen, the
level map or the images the taps rely on are not in the build."""
import json
import subprocess
import sys

SKIP = 77


def main():
    sim, script = sys.argv[1], sys.argv[2]
    run = subprocess.run([sim, script], capture_output=True, text=True, timeout=120)
    if "no node named 'playButton'" in run.stderr:
        print("skipped: the title screen has no play button in this build")
        return SKIP
    if "no scene class 'Selection1'" in run.stderr:
        print("skipped: the level map is not in this build")
        return SKIP
    if run.returncode != 0:
        print(run.stdout, run.stderr)
        return 1
    lines = [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]
    if any(line.get("name") == "listButton" and line["w"] == 0 for line in lines):
        print("skipped: images are not built, so taps cannot hit")
        return SKIP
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
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
