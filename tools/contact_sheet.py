#!/usr/bin/env python3
"""Writes a contact sheet of every generated picture with its file name, for
review (ImageMagick's montage; transparent parts show on a light grey).

    tools/contact_sheet.py --assets build/assets --out sheet.png
"""
import argparse
import pathlib
import subprocess
import sys

FONT = pathlib.Path("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--assets", type=pathlib.Path, default=pathlib.Path("build/assets"))
    parser.add_argument("--out", type=pathlib.Path, required=True)
    parser.add_argument("--montage", default="montage")
    parser.add_argument("--tile", type=int, default=200, help="largest side of one picture on the sheet")
    # ImageMagick's default label font is often not installed; name a file that is.
    parser.add_argument("--font", default=str(FONT), help="font file of the labels")
    args = parser.parse_args()
    pictures = sorted(p for p in args.assets.iterdir() if p.suffix in (".png", ".jpg"))
    if not pictures:
        print(f"no pictures in {args.assets}", file=sys.stderr)
        return 1
    if not pathlib.Path(args.font).is_file():
        print(f"the label font {args.font} is missing (Debian fonts-dejavu-core)", file=sys.stderr)
        return 1
    subprocess.run([args.montage, "-background", "#c8c8c8", "-fill", "#202020", "-font", args.font, "-pointsize", "13",
                    "-label", "%f", *map(str, pictures), "-geometry", f"{args.tile}x{args.tile}>+8+8",
                    "-tile", "8x", str(args.out)], check=True)
    print(f"{args.out}: {len(pictures)} pictures")
    return 0


if __name__ == "__main__":
    sys.exit(main())
