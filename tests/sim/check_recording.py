#!/usr/bin/env python3
"""Replays a recorded desktop session in the simulator and checks that it ends
in the very line the session itself ended with (the recording's last comment),
byte for byte, and that the session did what it was recorded for.

usage: check_recording.py SIM RECORDING [--expect-catch]
A game change that alters what the recorded touches do makes the replay
differ; record the session again with ./game record FILE.
"""
import json
import subprocess
import sys

ENDED_WITH = "# the session ended with: "


def main():
    sim, recording = sys.argv[1], sys.argv[2]
    lines = open(recording, encoding="utf-8").read().splitlines()
    expected = [line[len(ENDED_WITH):] for line in lines if line.startswith(ENDED_WITH)]
    if len(expected) != 1:
        print(f"{recording}: no single '{ENDED_WITH.strip()}' line", file=sys.stderr)
        return 1
    run = subprocess.run([sim, recording], capture_output=True, text=True)
    if run.returncode != 0:
        print(run.stderr, file=sys.stderr)
        return 1
    replayed = run.stdout.splitlines()[-1]
    if replayed != expected[0]:
        print("the replay ends differently from the session:\n"
              f"session: {expected[0]}\nreplay:  {replayed}\n"
              "(if the game changed on purpose, record again: ./game record tests/sim/recorded_session.txt)", file=sys.stderr)
        return 1
    state = json.loads(replayed)
    if "--expect-catch" in sys.argv:
        words = [w for w in lines if w.split()[:1] in (["down"], ["up"], ["back"])]
        checks = [(state["scene"] == "Home", "the session ends on the title"),
                  (state["store"].get("coin", 0) >= 2, "a fish was caught"),
                  ("m_stick.mp3" in state["sounds"], "the line was cast"),
                  (any(w == "back" for w in words), "the back key took the player home")]
        for ok, what in checks:
            if not ok:
                print(f"{recording}: expected {what}", file=sys.stderr)
                return 1
    print(f"replayed {len(lines)} lines to the same last state (t = {state['t']} s)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
