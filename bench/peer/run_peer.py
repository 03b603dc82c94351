#!/usr/bin/env python3
"""Whole-program benchmarks, printed as one table (after the in-process figures
of wbbench when --wbbench names its JSON output):

- drawing: wbpeer's level and sprite field at 1096x640 and 1920x1080, drawn as
  the game draws (OpenGL, linear filtering) and with SDL's software renderer;
- the peer: the same sprite workload in wbpeer and in LOVE 11 (bench/peer/love,
  written as a flat loop and, second, with tween objects), with SDL's
  testsprite2 (batching on) and full-window quads for what the machine fills;
- scene changes: the whole game walked through its scene changes (wbpeer tour),
  the slowest frame of each against the median frame;
- start-up to the first presented frame and peak resident memory of the real
  game next to an empty SDL window (bench/peer/empty_window.c), alternately,
  and of a simulated play-through;
- the browser: the level and the sprite field drawn by the same wbpeer built
  for WebAssembly, in a page of headless Chromium (bench/web), WebGL drawn by
  Mesa's llvmpipe through ANGLE (matched with the desktop rows) and by
  SwiftShader (Chromium's own), beside the native figures of the same rounds;
  and the game's own page on a first visit: the time to its first drawn frame
  and the bytes downloaded; and the same page on an emulated slow phone: its
  staged load (splash, first frame, title taking taps, the bytes before each)
  and the slowest frame of two scene changes. Needs the web build (./game
  web); says so when it is not there.

Every program runs under one Xvfb (1920x1080x24) with Mesa's software OpenGL,
pinned with taskset to the same cores, linear filtering on every side. Each
section runs --rounds rounds, each round running its programs in an order
rotated by one from the round before; figures are medians over the rounds of
each program's median frame. Memory is the child's own peak (/usr/bin/time).
Run from the worktree root:  python3 bench/peer/run_peer.py [--quick]
"""
import argparse
import json
import math
import os
import resource
import shutil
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
BROWSER_BENCH = os.path.join(ROOT, "bench", "web", "browser_bench.mjs")
# Who draws WebGL in Chromium: Mesa's llvmpipe, as every desktop row here, and
# SwiftShader, what headless Chromium uses unless told.
BROWSER_RASTERISERS = ("llvmpipe", "swiftshader")
# A phone held sideways.
PHONE_SIZE = "844x390"
# A phone held sideways: its page's size and pixel ratio.
DENSE_PHONE = ("844x390", 3)
# Every program samples pictures the way the game does.
LINEAR = {"SDL_RENDER_SCALE_QUALITY": "linear"}


def percentile(values, p):
    ordered = sorted(values)
    return ordered[max(0, math.ceil(p / 100 * len(ordered)) - 1)]


def summary(run):
    keys = [k for k in ("update", "draw", "frame", "interval", "cpu") if k in run]
    return {k: (statistics.median(run[k]), percentile(run[k], 95)) for k in keys}


class Runner:
    def __init__(self, args):
        self.args = args
        self.pin = ["taskset", "-c", args.cores]
        self.fixture = os.path.join(HERE, "love")
        # The same sprite through our asset pipeline (trimmed, with its mesh).
        self.our_fixture = os.path.join(args.build, "bench", "fixture")
        self.env = dict(os.environ, **LINEAR)

    def exe(self, name):
        return os.path.join(self.args.build, name)

    def json_line(self, command):
        out = subprocess.run(self.pin + command, capture_output=True, text=True, env=self.env, timeout=1800)
        for line in out.stdout.splitlines():
            if line.startswith("{"):
                return json.loads(line)
        why = f"killed by signal {-out.returncode}" if out.returncode < 0 else f"exit status {out.returncode}"
        raise RuntimeError(f"{os.path.basename(command[0])} {command[1]}: no result, {why}\n{out.stderr[-2000:]}")

    def frames(self, count, renderer="opengl"):
        """(warm-up, measured) frames: fewer where a frame takes a large part of a second."""
        if renderer == "software":
            return 10, self.args.software_frames
        if count is not None and count > 2000:
            return 10, self.args.big_frames
        return 30, self.args.frames

    def ours(self, workload, count=None, renderer="opengl", size="1096x640", extra=()):
        warmup, frames = self.frames(count if workload == "sprites" else None, renderer)
        cmd = [self.exe("wbpeer"), workload] + ([str(count)] if count is not None else [])
        cmd += ["--renderer", renderer, "--size", size, "--fixture", self.our_fixture,
                "--warmup", str(warmup), "--frames", str(frames)] + list(extra)
        return summary(self.json_line(cmd))

    def ours_with_left_out(self, workload, script, size, extra):
        """ours(), with the pixels its last frame left out under later opaque parts."""
        warmup, frames = self.frames(None)
        cmd = [self.exe("wbpeer"), workload] + ([script] if script else [])
        cmd += ["--renderer", "opengl", "--size", size, "--fixture", self.our_fixture,
                "--warmup", str(warmup), "--frames", str(frames)] + list(extra)
        run = self.json_line(cmd)
        return dict(summary(run), leftOut=run.get("leftOut", 0))

    def love(self, count, style):
        warmup, frames = self.frames(count)
        return summary(self.json_line(["love", self.fixture, str(count), str(warmup), str(frames), style]))

    def first_frame_env(self):
        """The game's environment with the probe that stamps its first presented frame."""
        return dict(self.env, LD_PRELOAD=self.exe("libwbfirstframe.so"), SDL_AUDIODRIVER="dummy")

    def web_missing(self):
        """Why the browser section cannot run here, or None."""
        web = self.args.web_build
        for path, what in ((os.path.join(web, "bench-site", "wbpeer.js"), "wbpeer's page"),
                           (os.path.join(web, "site", "index.html"), "the game's page"),
                           (os.path.join(web, "test-site", "index.html"), "the game's test page"),
                           (os.path.join(ROOT, "tests", "web", "node_modules", "puppeteer-core"), "puppeteer-core")):
            if not os.path.exists(path):
                shown = os.path.relpath(path, ROOT) if path.startswith(ROOT + os.sep) else path
                return f"{what} is not built ({shown} is missing; ./game web makes it)"
        for program in ("node", "chromium"):
            if not shutil.which(program):
                return f"no {program} on PATH (./game web installs it)"
        return None

    def browser(self, mode, gl, size, site, wbpeer_args=(), page_args=()):
        return self.json_line(["node", BROWSER_BENCH, mode, "--site", os.path.join(self.args.web_build, site),
                               "--gl", gl, "--size", size, *page_args, "--"] + list(wbpeer_args))

    def browser_dense_level(self, gl):
        """Level 1 in a page the size of a phone held sideways at its pixel
        ratio, frames paced at 60 Hz as a phone's display paces them."""
        size, ratio = DENSE_PHONE
        wbpeer = ["level", "--renderer", "opengles2", "--fixture", "/fixture", "--assets", "/assets",
                  "--warmup", "60", "--frames", str(self.args.frames), "--high-dpi", "on"]
        return self.browser("peer", gl, size, "bench-site", wbpeer, ["--ratio", str(ratio), "--paced"])

    def browser_peer(self, workload, count, gl, size="1096x640"):
        """wbpeer in a page: the same workload, frames and filtering as ours()."""
        warmup, frames = self.frames(count if workload == "sprites" else None)
        wbpeer = [workload] + ([str(count)] if count is not None else [])
        wbpeer += ["--renderer", "opengles2", "--fixture", "/fixture", "--assets", "/assets",
                   "--warmup", str(warmup), "--frames", str(frames)]
        run = self.browser("peer", gl, size, "bench-site", wbpeer)
        return dict(summary(run), webgl=run["webgl"], browser=run["browser"])

    def tour(self):
        return self.json_line([self.exe("wbpeer"), "tour", os.path.join(HERE, "tour.txt"), "--fixture", self.fixture])

    def testsprite(self, count, bmp):
        """Median frame time (ms) of testsprite2 with N alpha-blended 64x64 sprites, SDL's batching on."""
        cmd = self.pin + [TESTSPRITE, "--renderer", "opengl", "--geometry", "1096x640", "--blend", "blend",
                          str(count), bmp]
        env = dict(self.env, SDL_RENDER_BATCHING="1")
        proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, env=env,
                                cwd=os.path.dirname(TESTSPRITE))
        time.sleep(self.args.testsprite_seconds)
        proc.terminate()
        output = proc.communicate()[0]
        fps = [float(line.split()[1]) for line in output.splitlines() if "frames per second" in line]
        fps = fps[1:] or fps  # the first second warms up
        return 1000 / statistics.median(fps) if fps else float("nan")

    def peak_rss_mb(self, command, env=None, stdin=None):
        """The child's own peak resident memory, counted by /usr/bin/time (a small
        C program, so its fork does not inflate the figure the way a fork of this
        Python process would)."""
        with tempfile.NamedTemporaryFile("r") as report:
            proc = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report.name] + self.pin + command,
                                  input=stdin, env=env or self.env, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL, text=True, timeout=600)
            kb = report.read().split()
        return int(kb[-1]) / 1024 if kb else float("nan")


def rotated(items, round_index):
    k = round_index % len(items)
    return items[k:] + items[:k]


def rounds_of(r, programs):
    """Runs every (name, thunk) program once per round, rotating the order;
    returns {name: [result of each round]}."""
    results = {name: [] for name, _ in programs}
    for k in range(r.args.rounds):
        for name, thunk in rotated(programs, k):
            results[name].append(thunk())
    return results


def med(values):
    values = [v for v in values if v == v]
    return statistics.median(values) if values else float("nan")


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
    scenes, builds, scaling, sim, saves = [], [], [], [], []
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
        elif name.startswith("SceneBuild/"):
            builds.append([name.split("/")[1], f"{per_frame_us / 1000:.2f}"])
        elif name.startswith("UpdateScaling/"):
            scaling.append([int(name.split("/")[1]), b["ns_per_action"] * 1e9, per_frame_us, b["allocs_per_frame"]])
        elif name.startswith("SimulatorLevel"):
            sim.append(b["sim_s_per_wall_s"])
        elif name.startswith("CatchFrameSave/"):
            saves.append([name.split("/")[1], f"{per_frame_us:.0f}", f"{per_frame_us / 10 / FRAME_BUDGET_MS:.2f}"])
    table("Engine update per frame, mid-play (wbbench)", ["scene", "us/frame", "% of 16.7 ms", "allocs/frame"], scenes)
    if builds:
        table("Building a scene, the frame a change starts, in a game that has not shown it (wbbench)",
              ["scene", "ms"], builds)
    if sim:
        print(f"  simulator, level 1 played through: {sim[0]:.0f} simulated s per wall s (one core)")
    if saves:
        table("The frame in which a catch pays and saves, the save on a disk of the working folder (wbbench)",
              ["save written", "us/frame", "% of 16.7 ms"], saves)
    if scaling:
        base = scaling[0]
        table("Update scaling: N sprites x 3 looping actions (wbbench)",
              ["N", "ns/action", "us/frame", "total vs N x first", "allocs/frame"],
              [[n, f"{ns:.1f}", f"{us:.0f}", f"{(us / base[2]) / (n / base[0]):.2f}", f"{a:.2f}"]
               for n, ns, us, a in scaling])


def guarded(thunk):
    try:
        return thunk()
    except RuntimeError as e:
        print(f"  ! {str(e).splitlines()[0]}")
        return None


def bmp_pixels(path):
    """The pixel bytes of a 32-bit BMP as SDL saves it."""
    with open(path, "rb") as f:
        data = f.read()
    return data[struct.unpack("<I", data[10:14])[0]:]


def level_frame(r, size, path, extra):
    """Draws one level frame at `size` into `path` (BMP); returns wbpeer's result."""
    return r.json_line([r.exe("wbpeer"), "level", "--size", size, "--fixture", r.our_fixture, "--warmup", "50",
                        "--frames", "1", "--save", path] + extra)


def differences(a, b):
    """(differing pixels, largest channel difference) between two BMP files."""
    a, b = bmp_pixels(a), bmp_pixels(b)
    differ = [i for i in range(0, min(len(a), len(b)), 4) if a[i:i + 4] != b[i:i + 4]]
    return len(differ), max((max(abs(a[i + k] - b[i + k]) for k in range(3)) for i in differ), default=0)


def same_picture(r, size):
    """The level frame drawn three ways: as the game draws it, without leaving
    out what later opaque parts cover, and as before the fill saving. Returns
    (pixels left out, the first two's differences, the first and last's)."""
    with tempfile.TemporaryDirectory() as tmp:
        paths = [os.path.join(tmp, f"{k}.bmp") for k in range(3)]
        drawn = level_frame(r, size, paths[0], [])
        level_frame(r, size, paths[1], ["--cut-covered", "off"])
        level_frame(r, size, paths[2], ["--fill-saving", "off"])
        return drawn["leftOut"], differences(paths[0], paths[1]), differences(paths[0], paths[2])


def drawing(r):
    cases = []
    for size in ("1096x640", "1920x1080"):
        for saving in ("on", "off"):
            extra = ["--fill-saving", saving]
            cases.append((f"level 1, catch reeling in|{size}|{saving}",
                          lambda size=size, extra=extra: r.ours("level", size=size, extra=extra)))
            cases.append((f"sprite field N=1000|{size}|{saving}",
                          lambda size=size, extra=extra: r.ours("sprites", 1000, size=size, extra=extra)))
    results = rounds_of(r, [(name, lambda t=t: guarded(t)) for name, t in cases])
    rows = []
    keys = (("update", 0), ("draw", 0), ("frame", 0), ("frame", 1), ("cpu", 0))
    for name, runs in results.items():
        label, size, saving = name.split("|")
        runs = [x for x in runs if x]
        if not runs:
            rows.append([label, size, saving, "-", "-", "no result", "", ""])
            continue
        rows.append([label, size, saving] + [ms(med(x[k][i] for x in runs)) for k, i in keys])
    for workload, count in (("level", None), ("sprites", 1000)):
        label = "level 1, catch reeling in" if workload == "level" else f"sprite field N={count}"
        s = guarded(lambda: r.ours(workload, count, "software"))
        rows.append([label, "1096x640", "software"] +
                    ([ms(s[k][i]) for k, i in keys] if s else ["-", "-", "no result", "", ""]))
    table(f"Drawing under Xvfb (wbpeer, linear filtering; median ms unless p95; OpenGL rows: median of "
          f"{r.args.rounds} rotated rounds, fill saving on and off (as before it); last row: SDL's software "
          f"renderer, one run of {r.args.software_frames} frames)",
          ["scene", "size", "fill saving", "update", "draw", "frame", "frame p95", "CPU/frame"], rows)
    print("  CPU/frame: the process's CPU time per frame over all its threads (the rasteriser's four too); "
          "it moves less than wall time when other work shares the machine")
    for size in ("1096x640", "1920x1080"):
        found = guarded(lambda: same_picture(r, size))
        if found:
            left_out, (cut, cut_worst), (off, off_worst) = found
            w, h = map(int, size.split("x"))
            print(f"  level frame at {size}: {left_out} pixels ({left_out / (w * h):.2f} window areas) left out "
                  f"under later opaque parts, which changes {cut} pixels (by at most {cut_worst}); fill saving "
                  f"on against off: {off} pixels differ, by at most {off_worst} in a channel")


def cover_cut(r):
    """The cover cut alone: the level, the level map and the title at two window
    sizes with pictures cut where later opaque parts cover them and without."""
    scenes = (("level 1, catch reeling in", "level", None),
              ("level map", "tour", os.path.join(HERE, "settled_map.txt")),
              ("title", "tour", os.path.join(HERE, "settled_title.txt")))
    cases = []
    for label, workload, script in scenes:
        for size in ("1096x640", "1920x1080"):
            for cut in ("on", "off"):
                cases.append((f"{label}|{size}|{cut}",
                              lambda w=workload, c=script, size=size, cut=cut:
                              r.ours_with_left_out(w, c, size, ["--cut-covered", cut])))
    results = rounds_of(r, [(name, lambda t=t: guarded(t)) for name, t in cases])
    rows = []
    for name, runs in results.items():
        label, size, cut = name.split("|")
        runs = [x for x in runs if x]
        if not runs:
            rows.append([label, size, cut, "-", "-", "-", "no result"])
            continue
        rows.append([label, size, cut] + [ms(med(x[k][0] for x in runs)) for k in ("draw", "frame", "cpu")] +
                    [str(runs[-1]["leftOut"])])
    table(f"The cover cut on its own (wbpeer, OpenGL, linear filtering; median ms of {r.args.rounds} rotated "
          f"rounds)", ["scene", "size", "cover cut", "draw", "frame", "CPU/frame", "pixels left out"], rows)


def peer(r, counts):
    with tempfile.TemporaryDirectory() as tmp:
        bmp = os.path.join(tmp, "sprite64.bmp")
        write_bmp(bmp)
        programs = [("fill", lambda: (r.ours("fill", 0)["frame"][0], r.ours("fill", 8)["frame"][0]))]
        for n in counts:
            programs += [(("ours", n), lambda n=n: r.ours("sprites", n)),
                         (("love", n), lambda n=n: r.love(n, "flat")),
                         (("love-objects", n), lambda n=n: r.love(n, "objects") if n <= 10000 else None),
                         (("testsprite2", n), lambda n=n: r.testsprite(n, bmp))]
        res = rounds_of(r, programs)
    quads = 8
    per_quad = [(m - z) / quads for z, m in res["fill"]]
    base = med(z for z, _ in res["fill"])
    print(f"\nFill (wbpeer fill M, OpenGL, 1096x640, linear; each round): clear+present {ms(base)} ms, "
          f"per full-window blended quad " + ", ".join(ms(q) for q in per_quad) + " ms")
    rows, fits = [], {"ours": 0, "love": 0}
    for n in counts:
        ours, love, objects = res[("ours", n)], res[("love", n)], res[("love-objects", n)]
        frame = lambda runs, i=0: med(x["frame"][i] for x in runs)
        ratios = [a["frame"][0] / b["frame"][0] for a, b in zip(ours, love)]
        ratios95 = [a["frame"][1] / b["frame"][1] for a, b in zip(ours, love)]
        update_ratio = med(a["update"][0] / b["update"][0] for a, b in zip(ours, love))
        fill_ms = med(z + n * 64 * 64 / (1096 * 640) * q for (z, _), q in zip(res["fill"], per_quad))
        ours_draw = med(x["draw"][0] for x in ours)
        if frame(ours) < FRAME_BUDGET_MS:
            fits["ours"] = max(fits["ours"], n)
        if frame(love) < FRAME_BUDGET_MS:
            fits["love"] = max(fits["love"], n)
        rows.append([n, ms(frame(ours)), ms(frame(love)), f"{med(ratios):.2f}", f"{med(ratios95):.2f}",
                     f"{min(ratios):.2f}-{max(ratios):.2f}",
                     ms(med(x["update"][0] for x in ours)), ms(med(x["update"][0] for x in love)),
                     f"{update_ratio:.2f}"] +
                    ([ms(frame(objects)), ms(med(x["update"][0] for x in objects))] if all(objects) else ["-", "-"]) +
                    [ms(ours_draw), ms(med(x["cpu"][0] for x in ours)), ms(fill_ms), f"{ours_draw / fill_ms:.2f}",
                     ms(med(res[("testsprite2", n)]))])
    table(f"Peer: N sprites 64x64, one texture, alpha, move + turn; OpenGL 1096x640, linear; "
          f"median of {r.args.rounds} rotated rounds (ms)",
          ["N", "ours frame", "LOVE frame", "ratio", "ratio p95", "ratio range", "ours update", "LOVE update",
           "update ratio", "LOVE obj frame", "LOVE obj update", "ours draw", "ours CPU", "fill", "draw/fill",
           "testsprite2"],
          rows)
    print(f"  LOVE: a flat loop over arrays; LOVE obj: tween objects through metatables, as our engine is built. "
          f"fill = clear+present + N sprite areas of blended full-window quads")
    print(f"  largest N under 16.7 ms: ours {fits['ours']}, LOVE {fits['love']} (of {counts})")


def scene_changes(data):
    """[(from, to, worst ms, frames)] for every transition of a tour run: the
    frames from the transition's start until 30 frames after it ended."""
    frame, scene, changing = data["frame"], data["scene"], data["changing"]
    changes, i = [], 0
    while i < len(frame):
        if changing[i] != "1":
            i += 1
            continue
        j = i
        while j < len(frame) and changing[j] == "1":
            j += 1
        end = min(len(frame), j + 30)
        before = scene[i - 1] if i else "(start)"
        changes.append((before, scene[j - 1], max(frame[i:end]), (i, end)))
        i = end
    return changes


def scenes_around(frame, changes, k):
    """The larger median frame of the scenes either side of change k: up to 60
    frames before its start and 60 after its window, none inside a change."""
    inside = set()
    for _, _, _, (a, b) in changes:
        inside.update(range(a, b))
    start, end = changes[k][3]
    before = [frame[i] for i in range(max(10, start - 60), start) if i not in inside]
    after = [frame[i] for i in range(end, min(len(frame), end + 60)) if i not in inside]
    return max(med(before), med(after)) if before and after else med(before or after)


def changes(r):
    runs = [r.tour() for _ in range(r.args.rounds)]
    per_run = [scene_changes(d) for d in runs]
    medians = []
    for d, ch in zip(runs, per_run):
        inside = set()
        for _, _, _, (a, b) in ch:
            inside.update(range(a, b))
        medians.append(med(t for k, t in enumerate(d["frame"]) if k not in inside and k >= 10))
    first = [d["frame"][0] for d in runs]
    rows = []
    for k, (a, b, _, _) in enumerate(per_run[0]):
        worst = [ch[k][2] for ch in per_run if k < len(ch)]
        ratio = med(w / m for w, m in zip(worst, medians))
        local = med(ch[k][2] / scenes_around(d["frame"], ch, k) for d, ch in zip(runs, per_run) if k < len(ch))
        rows.append([f"{a} -> {b}", ms(med(worst)), ms(max(worst)), f"{ratio:.2f}", f"{local:.2f}"])
    table(f"Scene changes (wbpeer tour, the game from its splash, OpenGL 1096x640, {r.args.rounds} runs): "
          f"slowest frame from a transition's start to 30 frames after it",
          ["change", "slowest ms (median)", "slowest ms (max)", "slowest / median frame",
           "slowest / its scenes' frames"], rows)
    print(f"  median frame outside changes {ms(med(medians))} ms; first frame of the splash {ms(med(first))} ms")
    print("  its scenes' frames: the larger of the median of the 60 frames before the change and of the 60 after "
          "its 30, outside any change (a scene that costs more to draw than the median frame is no hitch)")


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


def first_frame_ms(r, command, env):
    start = time.monotonic_ns()
    out = subprocess.run(r.pin + command, env=env, capture_output=True, text=True, timeout=60)
    stamp = [int(l.split()[1]) for l in out.stderr.splitlines() if l.startswith("first-frame-ns")]
    return (stamp[0] - start) / 1e6 if stamp else float("nan")


def startup(r):
    env = r.first_frame_env()
    long_env = dict(env, WB_PROBE_FRAMES="600")
    with tempfile.TemporaryDirectory() as tmp:
        game = lambda i: [r.exe("whiskerbay"), "--store", os.path.join(tmp, f"save{i}")]
        empty = [r.exe("wbemptywindow")]
        counter = iter(range(10 ** 6))
        starts = {"game": [], "empty": []}
        rss = {"game": [], "empty": []}
        for k in range(r.args.startups):
            for name in rotated(["game", "empty"], k):
                cmd = game(next(counter)) if name == "game" else empty
                starts[name].append(first_frame_ms(r, cmd, env))
        for k in range(r.args.rounds):
            for name in rotated(["game", "empty"], k):
                cmd = game(next(counter)) if name == "game" else empty
                rss[name].append(r.peak_rss_mb(cmd, env=long_env))
        sim_rss = r.peak_rss_mb([r.exe("whiskerbay-sim"), "-"], stdin=playthrough_script())
    g, e = med(starts["game"]), med(starts["empty"])
    print(f"\nStart-up and memory (game and empty window alternately; {r.args.startups} start-ups, "
          f"{r.args.rounds} memory runs each)")
    print(f"  start to first presented frame: game {ms(g)} ms, empty SDL window {ms(e)} ms, ratio {g / e:.2f} "
          f"(game {ms(min(starts['game']))}-{ms(max(starts['game']))}, "
          f"empty {ms(min(starts['empty']))}-{ms(max(starts['empty']))})")
    gm, em = med(rss["game"]), med(rss["empty"])
    print(f"  peak resident memory over 600 frames (game: splash to title): game {gm:.1f} MB, empty window "
          f"{em:.1f} MB, difference {gm - em:+.1f} MB")
    print(f"  peak resident memory, simulated play-through (title to level map, all nine levels): {sim_rss:.1f} MB")


def browser_ratios(res, label, gl):
    """Browser time between frames / native frame time, one per round."""
    return [b["interval"][0] / a["frame"][0] for a, b in zip(res[(label, "native")], res[(label, gl)]) if a and b]


def browser_frames(r, res, workloads, size):
    at = lambda runs, key, i=0: ms(med(x[key][i] for x in runs))
    renderers, rows = {}, []
    for label, _, _ in workloads:
        native = [x for x in res[(label, "native")] if x]
        row = [label] + ([at(native, "frame"), at(native, "frame", 1)] if native else ["no result", ""])
        for gl in BROWSER_RASTERISERS:
            runs = [x for x in res[(label, gl)] if x]
            if not runs or not native:
                row += ["no result", "", "", ""]
                continue
            renderers[gl] = runs[0]["webgl"], runs[0]["browser"]
            row += [at(runs, "frame"), at(runs, "interval"), at(runs, "interval", 1),
                    f"{med(browser_ratios(res, label, gl)):.2f}"]
        rows.append(row)
    table(f"Browser: wbpeer in a page of headless Chromium through WebGL, {size}, linear filtering, frames unpaced "
          f"(vsync off, as natively); median of {r.args.rounds} rotated rounds with the native rows (ms)",
          ["workload", "native frame", "native p95"] +
          [f"{gl} {k}" for gl in BROWSER_RASTERISERS for k in ("frame", "between frames", "p95", "ratio")], rows)
    for gl, (webgl, version) in renderers.items():
        print(f"  {gl}: {version}, WebGL drawn by {webgl}")
    print("  browser frame: update, drawing and one pixel read back (so the GPU process has drawn it); between "
          "frames: from one frame's start to the next's, the browser's compositing of the page included; "
          "ratio: between frames / native frame, median over the rounds")
    ratio = med(browser_ratios(res, workloads[0][0], "llvmpipe"))
    if ratio == ratio:
        print(f"  budget: {workloads[0][0]} at {size} in the browser (llvmpipe, matched) within 1.5 x native: "
              f"{ratio:.2f}, {'met' if ratio <= 1.5 else 'MISSED'}")


def browser_dense(r, res):
    size, ratio = DENSE_PHONE
    print(f"\nLevel 1 in a page of {size} at pixel ratio {ratio}, frames paced at 60 Hz (wbpeer, --high-dpi; "
          f"median of {r.args.rounds})")
    for gl in BROWSER_RASTERISERS:
        runs = [x for x in res[("dense level", gl)] if x]
        if not runs:
            print(f"  {gl}: no result")
            continue
        fps = med(1000 / statistics.mean(x["interval"]) for x in runs)
        slow = med(sum(1 for i in x["interval"] if i > 20) for x in runs)
        frames = len(runs[0]["interval"])
        cap = runs[0].get("canvas_cap")
        print(f"  {gl}: {fps:.1f} frames a second ({slow:.0f} of {frames} frames over 20 ms), "
              f"{'met' if fps >= 58 else 'MISSED'} against 58; canvas {runs[0]['output']} "
              f"(the page caps its backing store at {cap / 1e6:.1f} M pixels, the pixel ratio lowered to fit)")


def browser_start(r, res, size):
    print(f"\nThe game's page on a first visit ({size}, a fresh profile each time, served by tools/web/serve.py "
          f"on 127.0.0.1; median of {r.args.rounds})")
    native = med(x for x in res[("start", "native")] if x is not None)
    for gl in BROWSER_RASTERISERS:
        visits = [x for x in res[("start", gl)] if x]
        if not visits:
            print(f"  {gl}: no result")
            continue
        print(f"  {gl}: from navigation to the end of the first drawn frame {ms(med(v['first_frame_ms'] for v in visits))} ms"
              f" (the game's files all in by {ms(med(v['files_in_ms'] for v in visits))} ms, its program compiled "
              f"and files unpacked, main starting, by {ms(med(v['runtime_ready_ms'] for v in visits))} ms)")
    print(f"  the native game, from process start to its first presented frame: {ms(native)} ms")
    visits = [x for gl in BROWSER_RASTERISERS for x in res[("start", gl)] if x]
    if not visits:
        return
    mb = lambda b: f"{b / 1e6:.2f} MB"
    v = visits[0]
    largest = sorted(v["files"].items(), key=lambda f: -f[1])[:3]
    print(f"  downloaded (file bodies as served, compressed where the browser takes it): {mb(v['bytes_before_first_frame'])} before the "
          f"first frame, {mb(v['bytes_first_visit'])} once the service worker has cached the game "
          f"({', '.join(f'{name.lstrip(chr(47))} {mb(b)}' for name, b in largest)})")
    sizes = os.path.join(r.args.web_build, "site", "sizes.txt")
    with open(sizes) as f:
        gzipped = [int(line.split()[-2]) for line in f if line.startswith("first visit")]
    if gzipped:
        print(f"  gzipped, as the build measures a first visit (sizes.txt): {mb(gzipped[0])}")


# The phone budgets: the splash on screen, the title taking taps (s from
# navigation), and the longest frame of a scene change (ms).
PHONE_BUDGETS = {"splash_ms": 2500, "title_ms": 5000, "scene_change_ms": 33}


def phone_start(r, res, size):
    visits = [x for x in res[("phone", "swiftshader")] if x]
    print(f"\nThe game's page on an emulated slow phone ({size} touch; Chromium's emulation: 1.6 Mbit/s down, "
          f"150 ms round trip, CPU slowed 4 times; a fresh profile, files as tools/web/serve.py sends them "
          f"(brotli), the service worker bypassed; median of {len(visits)})")
    if not visits:
        print("  no result")
        return
    at = lambda key: med(v[key] for v in visits)
    mb = lambda b: f"{b / 1e6:.2f} MB"
    verdict = lambda value, budget: f"budget {budget / 1000:g} s, {'met' if value <= budget else 'MISSED'}"
    print(f"  splash on screen (the page's picture of it) {at('splash_ms') / 1000:.2f} s after "
          f"{mb(at('splash_bytes'))} ({verdict(at('splash_ms'), PHONE_BUDGETS['splash_ms'])})")
    print(f"  the game's first frame {at('first_frame_ms') / 1000:.2f} s, after {mb(at('first_frame_bytes'))} "
          f"arrived (the program and the splash)")
    print(f"  the title taking taps {at('title_ms') / 1000:.2f} s, after {mb(at('title_bytes'))} "
          f"({verdict(at('title_ms'), PHONE_BUDGETS['title_ms'])}); the whole game {mb(at('bytes_whole_game'))}")
    worst = max(at("title_to_boat_longest_frame_ms"), at("boat_to_title_longest_frame_ms"))
    print(f"  slowest scene-change frame: title to boat {at('title_to_boat_longest_frame_ms'):.1f} ms, boat to "
          f"title {at('boat_to_title_longest_frame_ms'):.1f} ms (budget {PHONE_BUDGETS['scene_change_ms']} ms, "
          f"{'met' if worst <= PHONE_BUDGETS['scene_change_ms'] else 'MISSED'})")


def web(r, counts):
    why = r.web_missing()
    if why:
        print(f"\nBrowser (--sections web): NOT RUN: {why}")
        return
    size = "1096x640"
    workloads = ([("level 1, catch reeling in", "level", None)] +
                 [(f"sprite field N={n}", "sprites", n) for n in counts] +
                 [("empty frame (clear, present)", "fill", 0)])
    programs = []
    for label, workload, n in workloads:
        programs.append(((label, "native"), lambda w=workload, n=n: r.ours(w, n, size=size)))
        for gl in BROWSER_RASTERISERS:
            programs.append(((label, gl), lambda w=workload, n=n, gl=gl: r.browser_peer(w, n, gl, size)))
    for gl in BROWSER_RASTERISERS:
        programs.append((("start", gl), lambda gl=gl: r.browser("start", gl, size, "site")))
        programs.append((("dense level", gl), lambda gl=gl: r.browser_dense_level(gl)))
    # The phone's run reads the game's time and scene: the test build's probes.
    programs.append((("phone", "swiftshader"), lambda: r.browser("phone", "swiftshader", PHONE_SIZE, "test-site")))
    with tempfile.TemporaryDirectory() as tmp:
        saves = iter(range(10 ** 6))
        game = lambda: [r.exe("whiskerbay"), "--store", os.path.join(tmp, f"save{next(saves)}")]
        programs.append((("start", "native"), lambda: first_frame_ms(r, game(), r.first_frame_env())))
        res = rounds_of(r, [(name, lambda t=t: guarded(t)) for name, t in programs])
    browser_frames(r, res, workloads, size)
    browser_dense(r, res)
    browser_start(r, res, size)
    phone_start(r, res, PHONE_SIZE)


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--build", default=os.path.join(ROOT, "build"))
    p.add_argument("--wbbench", help="wbbench's JSON output to print first")
    p.add_argument("--cores", default="1-4", help="taskset core list for every program (default 1-4)")
    p.add_argument("--frames", type=int, default=300)
    p.add_argument("--software-frames", type=int, default=30, help="measured frames with SDL's software renderer")
    p.add_argument("--rounds", type=int, default=3, help="rotated rounds of every section (default 3)")
    p.add_argument("--counts", default="500,1000,2000,5000,10000")
    p.add_argument("--big-frames", type=int, default=60, help="measured frames for N above 2000")
    p.add_argument("--testsprite-seconds", type=float, default=6)
    p.add_argument("--startups", type=int, default=7)
    p.add_argument("--sections", default="drawing,covercut,peer,changes,startup,web",
                   help="which of drawing,covercut,peer,changes,startup,web to run")
    p.add_argument("--web-build", default=os.path.join(ROOT, "build-web"), help="the web build (./game web)")
    p.add_argument("--web-counts", default="1000,5000", help="sprite field sizes drawn in the browser")
    p.add_argument("--quick", action="store_true", help="fewer frames and sizes, for a smoke run")
    p.add_argument("--inside", action="store_true", help=argparse.SUPPRESS)
    args = p.parse_args()
    if not args.inside:
        # One virtual display and Mesa's software OpenGL for every program.
        env = dict(os.environ, LIBGL_ALWAYS_SOFTWARE="1")
        cmd = ["xvfb-run", "-a", "-s", "-screen 0 1920x1080x24", sys.executable] + sys.argv + ["--inside"]
        sys.exit(subprocess.call(cmd, env=env))
    if args.quick:
        args.frames, args.software_frames, args.big_frames, args.rounds = 60, 5, 10, 1
        args.counts, args.testsprite_seconds, args.startups, args.web_counts = "1000", 6, 2, "1000"
    sys.stdout.reconfigure(line_buffering=True)
    r = Runner(args)
    load = os.getloadavg()
    print(f"Whole-program benchmarks: cores {args.cores} (taskset), {args.rounds} rotated rounds, "
          f"{args.frames} measured frames after 30 warm-up ({args.big_frames} after 10 for N > 2000), "
          f"Xvfb 1920x1080x24, LIBGL_ALWAYS_SOFTWARE=1, linear filtering; "
          f"machine load average at the start {load[0]:.1f} / {load[1]:.1f} / {load[2]:.1f} "
          f"({os.cpu_count()} cores)")
    if args.wbbench:
        inprocess(args.wbbench)
    sections = args.sections.split(",")
    if "drawing" in sections:
        drawing(r)
    if "covercut" in sections:
        cover_cut(r)
    if "peer" in sections:
        peer(r, [int(n) for n in args.counts.split(",")])
    if "changes" in sections:
        changes(r)
    if "startup" in sections:
        startup(r)
    if "web" in sections:
        web(r, [int(n) for n in args.web_counts.split(",")])
    load = os.getloadavg()
    print(f"\nmachine load average at the end {load[0]:.1f} / {load[1]:.1f} / {load[2]:.1f}")


if __name__ == "__main__":
    main()
