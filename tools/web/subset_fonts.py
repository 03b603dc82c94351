#!/usr/bin/env python3
"""Copies the game's assets for the browser, with every font cut down to the
glyphs the game can show: printable ASCII (numbers, names typed in code) and
every other character that appears in the game's sources and resources. The
full fonts hold whole alphabets the game never draws and are most of the
download. Files are rewritten only when their content changes, and the
`.stamp` file in OUT changes whenever any file does."""
import argparse
import io
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FONT_SUFFIXES = {".ttf", ".otf"}
SOURCE_FOLDERS = ["engine", "bridge", "shell", "toolkit", "scenes", "platform", "resources"]
SOURCE_SUFFIXES = {".cpp", ".h", ".txt", ".plist", ".json", ".xml"}


def characters_shown(source_root: pathlib.Path) -> set[str]:
    shown = {chr(c) for c in range(0x20, 0x7F)}
    for folder in SOURCE_FOLDERS:
        for path in (source_root / folder).rglob("*"):
            if path.suffix in SOURCE_SUFFIXES and path.is_file():
                text = path.read_text(encoding="utf-8", errors="ignore")
                shown.update(ch for ch in text if ord(ch) > 0x7F and ch.isprintable())
    return shown


def cut_font(font_bytes: bytes, shown: set[str]) -> bytes:
    font = TTFont(io.BytesIO(font_bytes))
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    cutter = subset.Subsetter(options)
    cutter.populate(unicodes=[ord(ch) for ch in shown])
    cutter.subset(font)
    out = io.BytesIO()
    font.save(out)
    return out.getvalue()


def missing_glyphs(full: bytes, cut: bytes, shown: set[str]) -> list[str]:
    """Characters the full font draws that the cut one does not."""
    before = TTFont(io.BytesIO(full)).getBestCmap()
    after = TTFont(io.BytesIO(cut)).getBestCmap()
    return [ch for ch in sorted(shown) if ord(ch) in before and ord(ch) not in after]


def write_if_changed(path: pathlib.Path, content: bytes) -> bool:
    if path.exists() and path.read_bytes() == content:
        return False
    path.write_bytes(content)
    return True


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--assets", type=pathlib.Path, required=True)
    parser.add_argument("--sources", type=pathlib.Path, required=True)
    parser.add_argument("--out", type=pathlib.Path, required=True)
    args = parser.parse_args()

    shown = characters_shown(args.sources)
    args.out.mkdir(parents=True, exist_ok=True)
    wanted = {p.name for p in args.assets.iterdir() if p.is_file()}
    changed = False
    for stale in args.out.iterdir():
        if stale.name not in wanted and stale.name != ".stamp":
            stale.unlink()
            changed = True
    for name in sorted(wanted):
        content = (args.assets / name).read_bytes()
        if pathlib.Path(name).suffix in FONT_SUFFIXES:
            cut = cut_font(content, shown)
            if lost := missing_glyphs(content, cut, shown):
                print(f"{name}: the cut font lost {''.join(lost)!r}", file=sys.stderr)
                return 1
            content = cut
        changed |= write_if_changed(args.out / name, content)
    if changed or not (args.out / ".stamp").exists():
        (args.out / ".stamp").write_text(str(len(wanted)))
        (args.out / ".stamp").touch()
    return 0


if __name__ == "__main__":
    sys.exit(main())
