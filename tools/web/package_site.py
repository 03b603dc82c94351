#!/usr/bin/env python3
"""Packs the web site from a web build, ready for any static host:
- the splash picture, which the page shows from the start, and the game's
  other assets in three packs: the files the title needs before it takes taps
  (platform/web/first_files.txt), fetched after the program, the files it
  needs only after a touch (platform/web/second_files.txt), fetched next, and
  the rest, fetched while the title plays; and the dense set (every picture at twice its
  size) in a third, fetched only by a page on a dense screen, so neither the
  service worker's cache nor a first visit's budget counts it;
- every file but the page (index.html) and the service worker named by its
  content (name.DIGEST.ext), so a page only ever loads the files of its own
  build, whatever build a server or a cache holds by then;
- the page filled with those names and the packs' contents, the manifest and
  its icons drawn from the desktop icon, and the service worker filled with
  the build's file list and name;
- beside every file, its brotli (.br) and gzip (.gz) forms, for a server to
  send to a browser that takes them.
Writes sizes.txt (each file raw, gzipped and brotli-compressed, and what is
downloaded before the game starts and on a whole first visit, as compressed
files are served) and fails when the download budgets are exceeded."""
import argparse
import concurrent.futures
import fnmatch
import gzip
import hashlib
import json
import pathlib
import re
import subprocess
import sys
import tempfile

ICON_SIZES = [192, 512]
APPLE_ICON_SIZE = 180
MASKABLE_SIZE = 512
BACKGROUND = "#1d6fa5"
WASM_BUDGET = 1.5e6       # bytes gzipped
FIRST_VISIT_BUDGET = 4e6  # bytes gzipped, every file of the site
# Files kept under their own names: the page (a site's address leads to it)
# and the service worker (registered by name).
FIXED_NAMES = {"index.html", "sw.js"}
# The game's first picture.
SPLASH = "Splash.png"


def digest_of(content: bytes) -> str:
    return hashlib.sha256(content).hexdigest()[:12]


def content_name(name: str, content: bytes) -> str:
    stem, dot, ext = name.partition(".")
    return f"{stem}.{digest_of(content)}.{ext}"


class Site:
    """The files of one build, by the names the page asks for them."""

    def __init__(self) -> None:
        self.files: dict[str, bytes] = {}

    def add(self, name: str, content: bytes) -> str:
        served = name if name in FIXED_NAMES else content_name(name, content)
        self.files[served] = content
        return served

    def write(self, out: pathlib.Path) -> None:
        """Writes the files and their compressed siblings; removes what an
        earlier build left (its names are not this build's)."""
        out.mkdir(parents=True, exist_ok=True)
        wanted = set(self.files) | {f"{n}{s}" for n in self.files for s in (".br", ".gz")} | {"sizes.txt"}
        for old in out.iterdir():
            if old.name not in wanted:
                old.unlink()
        with concurrent.futures.ThreadPoolExecutor() as pool:
            list(pool.map(lambda item: write_with_siblings(out / item[0], item[1]), self.files.items()))


def write_with_siblings(target: pathlib.Path, content: bytes) -> None:
    if target.exists() and target.read_bytes() == content and all(
            pathlib.Path(f"{target}{s}").exists() for s in (".br", ".gz")):
        return
    target.write_bytes(content)
    pathlib.Path(f"{target}.gz").write_bytes(gzip.compress(content, compresslevel=9, mtime=0))
    subprocess.run(["brotli", "--force", "--quality=11", "--no-copy-stat", f"--output={target}.br", str(target)], check=True)


def name_patterns(listing: pathlib.Path) -> list[str]:
    lines = (line.split("#")[0].strip() for line in listing.read_text().splitlines())
    return [line for line in lines if line]


def pack(folder: pathlib.Path, names: list[str]) -> tuple[bytes, list[list]]:
    """The files one after another, and [name, bytes] of each in that order."""
    contents = [(folder / name).read_bytes() for name in names]
    return b"".join(contents), [[name, len(c)] for name, c in zip(names, contents)]


def draw_png(svg: str, size: int) -> bytes:
    with tempfile.NamedTemporaryFile("w", suffix=".svg") as source:
        source.write(svg)
        source.flush()
        return subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), source.name],
                              check=True, capture_output=True).stdout


def maskable(svg: str) -> str:
    """The icon inside the safe zone (the middle 80 %) of a full square of
    its own backdrop colour, which a launcher may cut to any shape."""
    inner = re.sub(r"^.*?<svg[^>]*>|</svg>\s*$", "", svg, flags=re.S)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">'
            f'<rect width="256" height="256" fill="{BACKGROUND}"/>'
            f'<g transform="translate(25.6 25.6) scale(0.8)">{inner}</g></svg>')


def add_icons(site: Site, svg_path: pathlib.Path) -> dict:
    svg = svg_path.read_text()
    icons = {f"icon-{s}": site.add(f"icon-{s}.png", draw_png(svg, s)) for s in ICON_SIZES}
    icons["maskable"] = site.add(f"icon-maskable-{MASKABLE_SIZE}.png", draw_png(maskable(svg), MASKABLE_SIZE))
    icons["apple"] = site.add(f"apple-touch-icon-{APPLE_ICON_SIZE}.png", draw_png(svg, APPLE_ICON_SIZE))
    return icons


def manifest(icons: dict) -> bytes:
    entries = [{"src": icons[f"icon-{s}"], "sizes": f"{s}x{s}", "type": "image/png", "purpose": "any"}
               for s in ICON_SIZES]
    entries.append({"src": icons["maskable"], "sizes": f"{MASKABLE_SIZE}x{MASKABLE_SIZE}", "type": "image/png",
                    "purpose": "maskable"})
    return (json.dumps({
        # Relative to the start page: each copy of the site on one host is an app of its own.
        "id": "./",
        "name": "Whisker Bay",
        "short_name": "Whisker Bay",
        "description": "A cat goes fishing: dress the boat, the rod and the hook, "
                       "then catch the fish before the clock runs out. For children aged 4 to 7.",
        "start_url": "./",
        "scope": "./",
        "display": "fullscreen",
        "orientation": "landscape",
        "background_color": BACKGROUND,
        "theme_color": BACKGROUND,
        "icons": entries,
    }, indent=2) + "\n").encode()


def service_worker(template: str, site: Site, fetched_later: set[str]) -> bytes:
    """The worker caches every file ahead but those only some screens fetch,
    which it keeps once fetched; the cache is named by all of them."""
    files = sorted(set(site.files) - fetched_later)
    build = digest_of(b"".join(name.encode() + b"\0" for name in sorted(site.files)))
    text = (template.replace("@BUILD@", build).replace("@FILES@", json.dumps(["./"] + files))
            .replace("@LATER@", json.dumps(sorted(fetched_later))))
    return text.encode()


def size_report(site: Site, out: pathlib.Path, before_start: list[str], only_dense: set[str]) -> tuple[str, int, int]:
    def sizes(name: str) -> tuple[int, int, int]:
        return ((out / name).stat().st_size, (out / f"{name}.gz").stat().st_size,
                (out / f"{name}.br").stat().st_size)

    rows = {name: sizes(name) for name in sorted(site.files)}
    lines = [f"{'file':34} {'bytes':>10} {'gzip':>10} {'brotli':>10}"]
    lines += [f"{name:34} {raw:>10} {gz:>10} {br:>10}" for name, (raw, gz, br) in rows.items()]
    visit = [n for n in rows if n not in only_dense]
    for label, names in (("before the game starts", before_start), ("first visit", visit),
                         ("dense screens' pictures", sorted(only_dense))):
        lines.append(f"{label:34} {sum(rows[n][0] for n in names):>10} {sum(rows[n][1] for n in names):>10} "
                     f"{sum(rows[n][2] for n in names):>10}")
    wasm = next(gz for name, (_, gz, _) in rows.items() if name.endswith(".wasm"))
    return "\n".join(lines) + "\n", wasm, sum(rows[n][1] for n in visit)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", type=pathlib.Path, required=True, help="the web build folder")
    parser.add_argument("--assets", type=pathlib.Path, required=True, help="the assets made for the browser")
    parser.add_argument("--first", type=pathlib.Path, required=True, help="the first files' name patterns")
    parser.add_argument("--second", type=pathlib.Path, required=True, help="the second files' name patterns")
    parser.add_argument("--dense-assets", type=pathlib.Path, required=True,
                        help="the dense set of pictures made for the browser")
    parser.add_argument("--page", type=pathlib.Path, required=True, help="the page's sources")
    parser.add_argument("--icon", type=pathlib.Path, required=True)
    parser.add_argument("--out", type=pathlib.Path, required=True)
    args = parser.parse_args()

    site = Site()
    assets = sorted(p.name for p in args.assets.iterdir() if p.is_file() and not p.name.startswith("."))
    # The splash picture comes first of all, as a picture of the page itself,
    # shown until the game draws the same splash; the game takes its bytes from there.
    splash = site.add(SPLASH, (args.assets / SPLASH).read_bytes())
    remaining = [n for n in assets if n != SPLASH]
    stages = []
    for listing in (args.first, args.second):
        patterns = name_patterns(listing)
        stages.append([n for n in remaining if any(fnmatch.fnmatchcase(n, p) for p in patterns)])
        remaining = [n for n in remaining if n not in stages[-1]]
    packs = []
    for label, names in zip(("first", "second", "later"), stages + [remaining]):
        content, index = pack(args.assets, names)
        packs.append({"url": site.add(f"{label}.pack", content), "files": index})
    dense_names = sorted(p.name for p in args.dense_assets.iterdir() if p.is_file() and not p.name.startswith("."))
    content, index = pack(args.dense_assets, dense_names)
    dense = {"url": site.add("dense.pack", content), "files": [[f"2x/{name}", size] for name, size in index]}
    game = {name: site.add(name, (args.game / name).read_bytes()) for name in ("whiskerbay.js", "whiskerbay.wasm")}
    page = {name: site.add(name, (args.page / name).read_bytes())
            for name in ("canvas_ratio.js", "page.js", "page.css")}
    icons = add_icons(site, args.icon)
    manifest_name = site.add("manifest.webmanifest", manifest(icons))

    build = {"wasm": game["whiskerbay.wasm"], "splash": [SPLASH, splash], "packs": packs, "dense": dense}
    html = (args.page / "index.html").read_text()
    for key, value in {"@PAGE_CSS@": page["page.css"], "@PAGE_JS@": page["page.js"],
                       "@CANVAS_RATIO_JS@": page["canvas_ratio.js"],
                       "@GAME_JS@": game["whiskerbay.js"], "@WASM@": game["whiskerbay.wasm"],
                       "@MANIFEST@": manifest_name,
                       "@ICON@": icons["icon-192"], "@APPLE_ICON@": icons["apple"], "@SPLASH@": splash,
                       "@BUILD_JSON@": json.dumps(build, separators=(",", ":"))}.items():
        html = html.replace(key, value)
    site.add("index.html", html.encode())
    site.add("sw.js", service_worker((args.page / "sw.js").read_text(), site, {dense["url"]}))
    site.write(args.out)

    before_start = ["index.html", splash, page["canvas_ratio.js"], page["page.js"], page["page.css"],
                    game["whiskerbay.js"], game["whiskerbay.wasm"], packs[0]["url"]]
    report, wasm, total = size_report(site, args.out, before_start, {dense["url"]})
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
