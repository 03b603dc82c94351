#!/usr/bin/env python3
"""Whole-program benchmarks, printed as one table (after the in-process figures
of wbbench when --wbbench names its JSON output):

- drawing: wbpeer's level and sprite field at 1096x640 and 1920x1080 with SDL's
  software and OpenGL renderers;
- the peer: the same sprite workload in wbpeer and in LOVE 11 (bench/peer/love),
  run alternately A B A B for each N, with SDL's testsprite2 as the raw-SDL
  floor and full-window quads as the fill-rate ceiling;
- start-up to the first presented frame of the real game, and peak resident
  memory (the game's first seconds, and a simulated play-through).

Every program runs under one Xvfb (1920x1080x24) with Mesa's software OpenGL,
pinned with taskset to the same cores. Medians throughout; these machines are
noisy. Run from the worktree root:  python3 bench/peer/run_peer.py [--quick]
"""
import argparse
import json
import math
import os
import resource
import statistics
import struct
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
FRAME_BUDGET_MS = 1000 / 60
TESTSPRITE = "/usr/libexec/installed-tests/SDL2/testsprite2"


def percentile(values, p):
    ordered = sorted(values)
    return ordered[max(0, math.ceil(p / 100 * len(ordered)) - 1)]


def summary(run):
    return {k: (statistics.median(run[k]), percentile(run[k], 95)) for k in ("update", "draw", "frame")}


class Runner:
    def __init__(self, args):
        self.args = args
        self.pin = ["taskset", "-c", args.cores]
        self.fixture = os.path.join(HERE, "love")

    def json_line(self, command, env=None):
        out = subprocess.run(self.pin + command, capture_output=True, text=True, env=env, timeout=1800)
        for line in out.stdout.splitlines():
            if line.startswith("{"):
                return json.loads(line)
        why = f"killed by signal {-out.returncode}" if out.returncode < 0 else f"exit status {out.returncode}"
        raise RuntimeError(f"{os.path.basename(command[0])} {command[1]}: no result, {why}\n{out.stderr[-2000:]}")

    def frames(self, count, renderer="opengl"):
        """(warm-up, measured) frames: fewer where a frame takes a large part of a second."""
        if renderer == "software":
            return 10, self.args.software_frames
        if count is not None and count > 10000:
            return 10, self.args.big_frames
        return 60, self.args.frames

    def ours(self, workload, count=None, renderer="opengl", size="1096x640"):
        warmup, frames = self.frames(count if workload == "sprites" else None, renderer)
        cmd = [os.path.join(self.args.build, "wbpeer"), workload] + ([str(count)] if count is not None else [])
        cmd += ["--renderer", renderer, "--size", size, "--fixture", self.fixture,
                "--warmup", str(warmup), "--frames", str(frames)]
        return summary(self.json_line(cmd))

    def love(self, count):
        warmup, frames = self.frames(count)
        return summary(self.json_line(["love", self.fixture, str(count), str(warmup), str(frames)]))

    def testsprite(self, count, bmp, seconds):
        """Mean frame time (ms) of testsprite2 with N alpha-blended 64x64 sprites."""
        cmd = self.pin + [TESTSPRITE, "--renderer", "opengl", "--geometry", "1096x640", "--blend", "blend",
                          str(count), bmp]
        proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                cwd=os.path.dirname(TESTSPRITE))
        time.sleep(seconds)
        proc.terminate()
        output = proc.communicate()[0]
        fps = [float(line.split()[1]) for line in output.splitlines() if "frames per second" in line]
        fps = fps[1:] or fps  # the first second warms up
        return 1000 / statistics.median(fps) if fps else float("nan")


def write_bmp(path):
    """The fixture's 64x64 sprite as a 24-bit BMP for testsprite2 (its corner
    pixel becomes the colour key, so the disc shows on its own)."""
    w = h = 64
    rows = []
    for y in range(h - 1, -1, -1):
        row = bytearray()
        for x in range(w):
            inside = math.hypot(x - 31.5, y - 31.5) < 30
            row += bytes((80, 200 - 120 * y // 63, 255 * x // 63)) if inside else b"\0\0\0"
        rows.append(bytes(row))
    pixels = b"".join(rows)
    header = b"BM" + struct.pack("<IHHI", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + pixels)


def table(title, header, rows):
    print(f"\n{title}")
    widths = [max(len(str(x)) for x in col) for col in zip(header, *rows)]
    for i, row in enumerate([header] + rows):
        print("  " + "  ".join(str(x).rjust(w) if j else str(x).ljust(w) for j, (x, w) in enumerate(zip(row, widths))))
        if i == 0:
            print("  " + "  ".join("-" * w for w in widths))


def ms(x):
    return f"{x:.3f}" if x < 10 else f"{x:.1f}"


def inprocess(path):
    with open(path) as f:
        data = json.load(f)
    scenes, scaling, sim = [], [], []
    for b in data["benchmarks"]:
        if b.get("error_occurred"):
            scenes.append([b["name"].split("/")[-1 if b["name"].startswith("SceneUpdate") else 0],
                           "not in this build", "", ""])
            continue
        name = b["name"]
        per_frame_us = b["real_time"] if b["time_unit"] == "us" else b["real_time"] * 1000
        if name.startswith("SceneUpdate/"):
            scenes.append([name.split("/")[1], f"{per_frame_us:.2f}", f"{per_frame_us / 10 / FRAME_BUDGET_MS:.4f}",
                           f"{b['allocs_per_frame']:.2f}"])
        elif name.startswith("UpdateScaling/"):
            scaling.append([int(name.split("/")[1]), b["ns_per_action"] * 1e9, per_frame_us, b["allocs_per_frame"]])
        elif name.startswith("SimulatorLevel"):
            sim.append(b["sim_s_per_wall_s"])
    table("Engine update per frame, mid-play (wbbench)", ["scene", "us/frame", "% of 16.7 ms", "allocs/frame"], scenes)
    if sim:
        print(f"  simulator, level 1 played through: {sim[0]:.0f} simulated s per wall s (one core)")
    if scaling:
        base = scaling[0]
        table("Update scaling: N sprites x 3 looping actions (wbbench)",
              ["N", "ns/action", "us/frame", "total vs N x first", "allocs/frame"],
              [[n, f"{ns:.1f}", f"{us:.0f}", f"{(us / base[2]) / (n / base[0]):.2f}", f"{a:.2f}"]
               for n, ns, us, a in scaling])


def drawing(r):
    rows = []
    for workload, count in (("level", None), ("sprites", 1000)):
        for size in ("1096x640", "1920x1080"):
            for renderer in ("software", "opengl"):
                label = "level 1, catch reeling in" if workload == "level" else f"sprite field N={count}"
                try:
                    s = r.ours(workload, count, renderer, size)
                except RuntimeError as e:
                    rows.append([label, size, renderer, "-", "-", str(e).splitlines()[0], ""])
                    continue
                rows.append([label, size, renderer, ms(s["update"][0]), ms(s["draw"][0]), ms(s["frame"][0]),
                             ms(s["frame"][1])])
    table(f"Drawing under Xvfb (wbpeer; median ms unless p95; {r.args.software_frames} frames with software)",
          ["scene", "size", "renderer", "update", "draw", "frame", "frame p95"], rows)


def peer(r, counts):
    with tempfile.TemporaryDirectory() as tmp:
        bmp = os.path.join(tmp, "sprite64.bmp")
        write_bmp(bmp)
        fill0, fillM, quads = r.ours("fill", 0), r.ours("fill", 8), 8
        per_quad = (fillM["frame"][0] - fill0["frame"][0]) / quads
        base = fill0["frame"][0]
        print(f"\nFill-rate ceiling (wbpeer fill M, OpenGL, 1096x640): clear+present {ms(base)} ms, "
              f"{ms(per_quad)} ms per full-window blended quad")
        rows, fits = [], {"ours": 0, "love": 0}
        for n in counts:
            pairs = []
            for _ in range(r.args.rounds):  # A B A B
                pairs.append((r.ours("sprites", n), r.love(n)))
            ratio = lambda key, i: statistics.median(a[key][i] / b[key][i] for a, b in pairs)
            ours_med = statistics.median(a["frame"][0] for a, _ in pairs)
            love_med = statistics.median(b["frame"][0] for _, b in pairs)
            ours_draw = statistics.median(a["draw"][0] for a, _ in pairs)
            ceiling = base + n * 64 * 64 / (1096 * 640) * per_quad
            floor = r.testsprite(n, bmp, r.args.testsprite_seconds)
            if ours_med < FRAME_BUDGET_MS:
                fits["ours"] = max(fits["ours"], n)
            if love_med < FRAME_BUDGET_MS:
                fits["love"] = max(fits["love"], n)
            rows.append([n, ms(ours_med), ms(love_med), f"{ratio('frame', 0):.2f}", f"{ratio('frame', 1):.2f}",
                         f"{ratio('update', 0):.3f}", ms(ours_draw), ms(ceiling), f"{ours_draw / ceiling:.2f}",
                         ms(floor)])
        table(f"Peer: N sprites 64x64, one texture, alpha, move + turn; OpenGL 1096x640; "
              f"{r.args.rounds} alternating pairs (ms)",
              ["N", "ours frame", "LOVE frame", "ratio med", "ratio p95", "update ratio", "ours draw",
               "fill ceiling", "draw/ceiling", "testsprite2"], rows)
        print(f"  largest N under 16.7 ms: ours {fits['ours']}, LOVE {fits['love']} (of {counts})")


def playthrough_script():
    """The scripted walk from the title to the level map, then every level
    played for a minute with a cast every 4 s."""
    with open(os.path.join(ROOT, "tests", "sim", "prep_walk.txt")) as f:
        lines = [f.read()]
    for level in range(2, 11):
        lines.append(f"open Play{level}")
        for t in range(15):
            lines += [f"tap {300 + 30 * t} 200", "wait 4"]
        lines.append("dump")
    return "\n".join(lines) + "\n"


def startup(r):
    game = os.path.join(r.args.build, "whiskerbay")
    probe = os.path.join(r.args.build, "bench", "libwbfirstframe.so")
    env = dict(os.environ, LD_PRELOAD=probe, SDL_AUDIODRIVER="dummy")
    times = []
    with tempfile.TemporaryDirectory() as tmp:
        for i in range(r.args.startups):
            start = time.monotonic_ns()
            out = subprocess.run(r.pin + [game, "--store", os.path.join(tmp, f"save{i}")], env=env,
                                 capture_output=True, text=True, timeout=60)
            stamp = [int(l.split()[1]) for l in out.stderr.splitlines() if l.startswith("first-frame-ns")]
            if stamp:
                times.append((stamp[0] - start) / 1e6)
        env["WB_PROBE_FRAMES"] = "600"
        proc = subprocess.Popen(r.pin + [game, "--store", os.path.join(tmp, "save-rss")], env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _, _, usage = os.wait4(proc.pid, 0)
        window_rss = usage.ru_maxrss / 1024
        sim = subprocess.Popen(r.pin + [os.path.join(r.args.build, "whiskerbay-sim"), "-"], stdin=subprocess.PIPE,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, text=True)
        sim.stdin.write(playthrough_script())
        sim.stdin.close()
        _, _, usage = os.wait4(sim.pid, 0)
        sim_rss = usage.ru_maxrss / 1024
    print("\nStart-up and memory")
    if times:
        print(f"  start to first presented frame (whiskerbay, OpenGL, {len(times)} runs): median "
              f"{statistics.median(times):.1f} ms, min {min(times):.1f} ms")
    else:
        print("  start to first presented frame: the game presented no frame")
    print(f"  peak resident memory, window, splash to home (600 frames): {window_rss:.1f} MB")
    print(f"  peak resident memory, simulated play-through (title to level map, all nine levels): {sim_rss:.1f} MB")


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--build", default=os.path.join(ROOT, "build"))
    p.add_argument("--wbbench", help="wbbench's JSON output to print first")
    p.add_argument("--cores", default="1-4", help="taskset core list for every program (default 1-4)")
    p.add_argument("--frames", type=int, default=600)
    p.add_argument("--software-frames", type=int, default=60, help="measured frames with SDL's software renderer")
    p.add_argument("--rounds", type=int, default=2, help="A B pairs per N (default 2)")
    p.add_argument("--counts", default="500,1000,1500,2000,5000,10000,100000")
    p.add_argument("--big-frames", type=int, default=30, help="measured frames for N above 10000")
    p.add_argument("--testsprite-seconds", type=float, default=6)
    p.add_argument("--startups", type=int, default=7)
    p.add_argument("--sections", default="drawing,peer,startup", help="which of drawing,peer,startup to run")
    p.add_argument("--quick", action="store_true", help="fewer frames and sizes, for a smoke run")
    p.add_argument("--inside", action="store_true", help=argparse.SUPPRESS)
    args = p.parse_args()
    if not args.inside:
        # One virtual display and Mesa's software OpenGL for every program.
        env = dict(os.environ, LIBGL_ALWAYS_SOFTWARE="1")
        cmd = ["xvfb-run", "-a", "-s", "-screen 0 1920x1080x24", sys.executable] + sys.argv + ["--inside"]
        sys.exit(subprocess.call(cmd, env=env))
    if args.quick:
        args.frames, args.software_frames, args.big_frames = 120, 10, 10
        args.counts, args.testsprite_seconds, args.startups = "1000,10000", 3, 3
    sys.stdout.reconfigure(line_buffering=True)
    r = Runner(args)
    print(f"Whole-program benchmarks: cores {args.cores}, {args.frames} measured frames after 60 warm-up "
          f"({args.big_frames} after 10 for N > 10000, {args.software_frames} after 10 with the software renderer), "
          f"Xvfb 1920x1080x24, LIBGL_ALWAYS_SOFTWARE=1")
    if args.wbbench:
        inprocess(args.wbbench)
    sections = args.sections.split(",")
    if "drawing" in sections:
        drawing(r)
    if "peer" in sections:
        peer(r, [int(n) for n in args.counts.split(",")])
    if "startup" in sections:
        startup(r)


if __name__ == "__main__":
    main()
