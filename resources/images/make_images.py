#!/usr/bin/env python3
"""Builds the game's pictures from the SVG templates under templates/.

`--list` prints every picture name the catalogue knows; `--build NAME...` fills
each picture's template, writes the SVG beside the output (for inspection) and
rasterises it with rsvg-convert (JPEG pictures are encoded from that PNG); with
`--trim WBTRIM` each PNG is then trimmed of its clear margins by wbtrim, which
records the full size and how to draw it in the file. `--scale 2` draws the
pictures at twice their size from the same SVG, for dense screens; `--dense
DIR` draws them so into DIR as well, in the same run.
"""
import argparse
import pathlib
import subprocess
import sys

import catalog


def build(name, out_dir, work_dir, rsvg, convert, trim, scale=1):
    picture = catalog.picture(name)
    stem = name.rsplit(".", 1)[0] + ("" if scale == 1 else f"@{scale}x")
    svg_path = work_dir / (stem + ".svg")
    svg_path.write_text(picture.svg(), encoding="utf-8")
    png_path = out_dir / name if name.endswith(".png") else work_dir / (stem + ".png")
    tmp_path = png_path.with_name(png_path.name + ".part")
    subprocess.run([rsvg, "-w", str(picture.width * scale), "-h", str(picture.height * scale),
                    "-f", "png", "-o", str(tmp_path), str(svg_path)], check=True)
    if trim and name.endswith(".png"):
        trimmed = png_path.with_name(png_path.name + ".trim")
        subprocess.run([trim, str(tmp_path), str(trimmed)], check=True)
        tmp_path.unlink()
        tmp_path = trimmed
    tmp_path.replace(png_path)
    if name.endswith(".jpg"):
        jpg_tmp = out_dir / (name + ".part.jpg")
        subprocess.run([convert, str(png_path), "-background", "white", "-flatten",
                        "-quality", "92", str(jpg_tmp)], check=True)
        jpg_tmp.replace(out_dir / name)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--list", action="store_true",
                        help="print every picture name with the templates it is drawn from")
    parser.add_argument("--build", nargs="*", default=[], metavar="NAME")
    parser.add_argument("--out", type=pathlib.Path, default=pathlib.Path("."))
    parser.add_argument("--work", type=pathlib.Path, default=None,
                        help="where the filled SVG sources go (default: OUT)")
    parser.add_argument("--rsvg", default="rsvg-convert")
    parser.add_argument("--convert", default="convert")
    parser.add_argument("--trim", default=None, help="wbtrim, to trim each PNG (default: stored whole)")
    parser.add_argument("--scale", type=int, default=1, help="pixels per unit of the picture's size")
    parser.add_argument("--dense", type=pathlib.Path, default=None,
                        help="also draw each picture at twice its size into this folder")
    args = parser.parse_args()
    if args.list:
        for name in catalog.names():
            print(name + "|" + ",".join(catalog.picture(name).templates()))
        return 0
    work = args.work or args.out
    sets = [(args.out, args.scale)] + ([(args.dense, 2)] if args.dense else [])
    for out, _ in sets:
        out.mkdir(parents=True, exist_ok=True)
    work.mkdir(parents=True, exist_ok=True)
    for name in args.build:
        for out, scale in sets:
            build(name, out, work, args.rsvg, args.convert, args.trim, scale)
    return 0


if __name__ == "__main__":
    sys.exit(main())
