#!/usr/bin/env python3
"""Packs the web site from a web build: the page, the game (js, wasm, data),
the manifest's icons drawn from the desktop icon, and the service worker
filled with this build's file list and a build name taken from the files'
content, so a new build replaces the cached one whole. Writes sizes.txt (each
file raw and gzipped, and what a first visit downloads) and fails when the
download budgets are exceeded."""
import argparse
import gzip
import hashlib
import json
import pathlib
import shutil
import subprocess
import sys

GAME_FILES = ["whiskerbay.js", "whiskerbay.wasm", "whiskerbay.data"]
ICON_SIZES = [192, 512]
WASM_BUDGET = 1.5e6      # bytes gzipped
FIRST_VISIT_BUDGET = 4e6  # bytes gzipped, every file of the site


def gzipped_size(path: pathlib.Path) -> int:
    return len(gzip.compress(path.read_bytes(), compresslevel=9, mtime=0))


def copy_if_changed(source: pathlib.Path, target: pathlib.Path) -> None:
    if not target.exists() or target.read_bytes() != source.read_bytes():
        shutil.copyfile(source, target)


def draw_icons(svg: pathlib.Path, out: pathlib.Path) -> None:
    for size in ICON_SIZES:
        target = out / f"icon-{size}.png"
        if not target.exists() or target.stat().st_mtime < svg.stat().st_mtime:
            subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", str(target), str(svg)], check=True)


def write_manifest(out: pathlib.Path) -> None:
    manifest = {
        "name": "Whisker Bay",
        "short_name": "Whisker Bay",
        "start_url": "./",
        "scope": "./",
        "display": "fullscreen",
        "orientation": "landscape",
        "background_color": "#1d6fa5",
        "theme_color": "#1d6fa5",
        "icons": [{"src": f"icon-{s}.png", "sizes": f"{s}x{s}", "type": "image/png", "purpose": "any"}
                  for s in ICON_SIZES],
    }
    (out / "manifest.webmanifest").write_text(json.dumps(manifest, indent=2) + "\n")


def write_service_worker(template: pathlib.Path, out: pathlib.Path, files: list[str]) -> None:
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (out / name).read_bytes())
    text = template.read_text().replace("@BUILD@", digest.hexdigest()[:16])
    text = text.replace("@FILES@", json.dumps(["./"] + files))
    (out / "sw.js").write_text(text)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", type=pathlib.Path, required=True, help="the web build folder")
    parser.add_argument("--page", type=pathlib.Path, required=True, help="the page's sources")
    parser.add_argument("--icon", type=pathlib.Path, required=True)
    parser.add_argument("--out", type=pathlib.Path, required=True)
    args = parser.parse_args()

    args.out.mkdir(parents=True, exist_ok=True)
    for name in GAME_FILES:
        copy_if_changed(args.game / name, args.out / name)
    for source in args.page.iterdir():
        if source.name != "sw.js":
            copy_if_changed(source, args.out / source.name)
    draw_icons(args.icon, args.out)
    write_manifest(args.out)
    files = sorted(p.name for p in args.out.iterdir() if p.name not in {"sw.js", "sizes.txt"})
    write_service_worker(args.page / "sw.js", args.out, files)

    rows = [(name, (args.out / name).stat().st_size, gzipped_size(args.out / name)) for name in files + ["sw.js"]]
    total = sum(gz for _, _, gz in rows)
    wasm = next(gz for name, _, gz in rows if name == "whiskerbay.wasm")
    lines = [f"{name:24} {raw:>10} {gz:>10}" for name, raw, gz in rows]
    lines.append(f"{'first visit (gzip)':24} {'':>10} {total:>10}")
    report = f"{'file':24} {'bytes':>10} {'gzip':>10}\n" + "\n".join(lines) + "\n"
    (args.out / "sizes.txt").write_text(report)
    print(report, end="")
    if wasm > WASM_BUDGET or total > FIRST_VISIT_BUDGET:
        print(f"over budget: wasm {wasm} (at most {WASM_BUDGET:.0f}), first visit {total} "
              f"(at most {FIRST_VISIT_BUDGET:.0f}) bytes gzipped", file=sys.stderr)
        (args.out / "sizes.txt").unlink()
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
