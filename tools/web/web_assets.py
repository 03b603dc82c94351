#!/usr/bin/env python3
"""Copies the game's assets for the browser, smaller to download:
- every font cut down to the glyphs the game can show: printable ASCII
  (numbers, names typed in code) and every other character that appears in the
  game's sources and resources (the full fonts hold whole alphabets the game
  never draws);
- every PNG picture re-encoded with a palette by pngquant at a quality of 80
  or more (kept as it is where that quality cannot be reached or the file
  would not shrink);
- every MP3 sound encoded again at 40 kbit/s, one channel (the game's sounds
  are mono, and above the 12 kHz that keeps they hold next to nothing),
  kept as it is where that would not shrink it.
Only assets whose source (or this script) changed are processed again (OUT/.sources remembers
their digests), and the `.stamp` file in OUT changes whenever any output does."""
import argparse
import concurrent.futures
import hashlib
import io
import json
import logging
import pathlib
import subprocess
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
    logging.getLogger("fontTools.subset").setLevel(logging.ERROR)  # not a word on tables it drops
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


PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def png_chunks(png: bytes) -> list[tuple[bytes, bytes]]:
    """(type, whole chunk with length and checksum) for each chunk."""
    chunks, at = [], len(PNG_SIGNATURE)
    while at < len(png):
        length = int.from_bytes(png[at:at + 4], "big")
        chunks.append((png[at + 4:at + 8], png[at:at + 12 + length]))
        at += 12 + length
    return chunks


def with_chunks_of(original: bytes, encoded: bytes) -> bytes:
    """`encoded` with the original's private chunks (a lower-case second letter:
    the game's own layout chunk, which records how a trimmed picture is drawn)
    put back before its pixels; the palette encoder drops them."""
    kept = [whole for kind, whole in png_chunks(original) if chr(kind[1]).islower()]
    have = {whole for _, whole in png_chunks(encoded)}
    out, placed = [PNG_SIGNATURE], False
    for kind, whole in png_chunks(encoded):
        if kind == b"IDAT" and not placed:
            out.extend(k for k in kept if k not in have)
            placed = True
        out.append(whole)
    return b"".join(out)


def smaller_picture(png: bytes) -> bytes:
    done = subprocess.run(["pngquant", "--quality=80-100", "--speed=3", "--skip-if-larger", "-"],
                          input=png, capture_output=True)
    # 98 and 99: it would not shrink, or the quality cannot be reached.
    if done.returncode in (98, 99):
        return png
    if done.returncode != 0:
        raise RuntimeError(f"pngquant failed: {done.stderr.decode(errors='replace')}")
    return with_chunks_of(png, done.stdout)


SOUND_BITRATE_KBPS = 40


def smaller_sound(mp3: bytes) -> bytes:
    done = subprocess.run(["lame", "--quiet", "--mp3input", "-m", "m", "-b", str(SOUND_BITRATE_KBPS), "-", "-"],
                          input=mp3, capture_output=True)
    if done.returncode != 0:
        raise RuntimeError(f"lame failed: {done.stderr.decode(errors='replace')}")
    return done.stdout if len(done.stdout) < len(mp3) else mp3


def for_the_browser(name: str, content: bytes, shown: set[str]) -> bytes:
    suffix = pathlib.Path(name).suffix
    if suffix in FONT_SUFFIXES:
        cut = cut_font(content, shown)
        if lost := missing_glyphs(content, cut, shown):
            raise RuntimeError(f"{name}: the cut font lost {''.join(lost)!r}")
        return cut
    if suffix == ".png":
        return smaller_picture(content)
    if suffix == ".mp3":
        return smaller_sound(content)
    return content


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--assets", type=pathlib.Path, required=True)
    parser.add_argument("--sources", type=pathlib.Path, required=True)
    parser.add_argument("--out", type=pathlib.Path, required=True)
    args = parser.parse_args()

    shown = characters_shown(args.sources)
    # What a font keeps depends on the characters shown, so they count as its source.
    shown_digest = hashlib.sha256("".join(sorted(shown)).encode()).hexdigest()
    # And so does how this script makes each asset smaller.
    shown_digest += hashlib.sha256(pathlib.Path(__file__).read_bytes()).hexdigest()
    args.out.mkdir(parents=True, exist_ok=True)
    record = args.out / ".sources"
    done = json.loads(record.read_text()) if record.exists() else {}
    wanted = {p.name for p in args.assets.iterdir() if p.is_file()}
    changed = False
    for stale in args.out.iterdir():
        if stale.name not in wanted and not stale.name.startswith("."):
            stale.unlink()
            changed = True
    pending = {}
    for name in sorted(wanted):
        content = (args.assets / name).read_bytes()
        digest = hashlib.sha256(content + shown_digest.encode()).hexdigest()
        if done.get(name) != digest or not (args.out / name).exists():
            pending[name] = (content, digest)
    with concurrent.futures.ThreadPoolExecutor() as pool:
        results = {name: pool.submit(for_the_browser, name, content, shown) for name, (content, _) in pending.items()}
        for name, result in results.items():
            try:
                (args.out / name).write_bytes(result.result())
            except RuntimeError as error:
                print(error, file=sys.stderr)
                return 1
            done[name] = pending[name][1]
            changed = True
    record.write_text(json.dumps({k: v for k, v in done.items() if k in wanted}, indent=0))
    if changed or not (args.out / ".stamp").exists():
        (args.out / ".stamp").write_text(str(len(wanted)))
    return 0

if __name__ == "__main__":
    sys.exit(main())
