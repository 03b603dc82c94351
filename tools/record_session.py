#!/usr/bin/env python3
"""Plays one desktop session under a virtual display and records it.

Starts Xvfb, runs the desktop game (`--record OUT --seed N --mute` with a fresh
save), and clicks through it with xdotool like a player: the title's play
button, a free design in the boat, rod and hook scenes, the level map's boat,
a run of casts in level 1, then the back key to the title and the window
closed. The recording replays with `./game sim OUT` and ends in the line its
last comment holds; tests/sim/recorded_session.txt was made this way.
"""
import argparse
import os
import pathlib
import shutil
import signal
import subprocess
import sys
import tempfile
import time

WINDOW = (1096, 640)

# (seconds to wait first, design x, design y): the walk from the splash to level 1.
TO_LEVEL_ONE = [
    (4.5, 848, 320),   # title: play
    (1.6, 98, 320), (0.9, 248, 560), (1.6, 968, 540),   # boat: list, design 1, next
    (1.6, 98, 320), (0.9, 248, 500), (1.6, 998, 540),   # rod: list, design 0, next
    (1.6, 98, 320), (0.9, 248, 500), (1.6, 998, 540),   # hook: list, design 0, next
    (1.6, 1028, 300),  # level map: the boat sails to level 1
]
# Casts over the water, one as soon as the line is free again.
CASTS = [(300, 150), (520, 260), (700, 150), (880, 260), (420, 320), (620, 110), (800, 330), (260, 240),
         (560, 200)]
CAST_EVERY = 3.8


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=True, capture_output=True, text=True).stdout


def click(window, x, y):
    """A left click at a design point (origin bottom-left) of the window."""
    xdotool("mousemove", "--window", window, round(x), round(WINDOW[1] - y))
    xdotool("click", "--window", window, 1)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", default="build/whiskerbay")
    parser.add_argument("--out", required=True, type=pathlib.Path)
    parser.add_argument("--seed", default="2026")
    args = parser.parse_args()

    # A display of its own: Xvfb picks a free number and writes it to the pipe.
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                            stderr=subprocess.DEVNULL, pass_fds=(write_end,))
    os.close(write_end)
    with os.fdopen(read_end) as chosen:
        display = ":" + chosen.readline().strip()
    save = pathlib.Path(tempfile.mkdtemp(prefix="wb-record-"))
    env = dict(os.environ, DISPLAY=display, LIBGL_ALWAYS_SOFTWARE="1")
    game = None
    try:
        game = subprocess.Popen([args.game, "--mute", "--window", f"{WINDOW[0]}x{WINDOW[1]}", "--store",
                                 str(save / "store"), "--record", str(args.out), "--seed", args.seed], env=env)
        os.environ["DISPLAY"] = display
        window = xdotool("search", "--sync", "--onlyvisible", "--name", "Whisker Bay").split()[0]
        for pause, x, y in TO_LEVEL_ONE:
            time.sleep(pause)
            click(window, x, y)
        time.sleep(3.0)  # the sail and the tiled fade
        for x, y in CASTS:
            click(window, x, y)
            time.sleep(CAST_EVERY)
        xdotool("key", "--window", window, "Escape")  # back to the title
        time.sleep(2.5)
        game.send_signal(signal.SIGTERM)  # closes the window as a player would
        status = game.wait(timeout=20)
        if status != 0:
            print(f"record_session: the game exited with status {status}", file=sys.stderr)
            return 1
    finally:
        if game and game.poll() is None:
            game.kill()
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(save, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
