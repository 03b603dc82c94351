#!/usr/bin/env python3
"""Checks the generated pictures where the game relies on their geometry:
sizes of full-screen pictures, strips, boats and the cat's face layers, the
rod tip landing on the level's line start, openings of the bar frames, water
that is clear above its surface, and strips that tile without a seam.

    check_images.py ASSET_DIR
"""
import pathlib
import struct
import sys
import zlib

import catalog

# The previews' scene model reads picture sizes the same way; use its reader.
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
from art_scene import image_size as size, picture_layout  # noqa: E402

FULL_SCREEN = ["Splash.png", "s1_bg.png", "p1_bg.png", "p12_score.png", "p12_complete.png",
               "c_coin_bg.png", "c_store_bg.png", "e_overlay.png", "e_overlay_black.png",
               "c_bag_back.png", "c_clock_bar.png", "p2_water_2.png"]
STRIPS = {"h_bg.jpg": 1095, "p2_bg.png": 1095, "h_water_1.png": 1092, "h_water_2.png": 1092,
          "p2_water_1.png": 1092}


class Rgba:
    """An 8-bit RGB or RGBA PNG, decoded; a trimmed one at its full size, clear
    where its margins were."""

    def __init__(self, path):
        data = path.read_bytes()
        pos, idat = 8, b""
        while pos < len(data):
            length, kind = struct.unpack(">I4s", data[pos:pos + 8])
            chunk = data[pos + 8:pos + 8 + length]
            if kind == b"IHDR":
                self.w, self.h, depth, colour = struct.unpack(">IIBB", chunk[:10])
                if depth != 8 or colour not in (2, 6):
                    raise ValueError(f"{path}: not 8-bit RGB or RGBA")
                self.bpp = 4 if colour == 6 else 3
            elif kind == b"IDAT":
                idat += chunk
            pos += 12 + length
        raw, bpp = zlib.decompress(idat), self.bpp
        stride = self.w * bpp
        rows, prev = [], bytearray(stride)
        for y in range(self.h):
            f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
            for i in range(stride):
                a = line[i - bpp] if i >= bpp else 0
                b = prev[i]
                c = prev[i - bpp] if i >= bpp else 0
                if f == 1:
                    line[i] = (line[i] + a) & 255
                elif f == 2:
                    line[i] = (line[i] + b) & 255
                elif f == 3:
                    line[i] = (line[i] + (a + b) // 2) & 255
                elif f == 4:
                    p = a + b - c
                    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                    line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
            rows.append(line)
            prev = line
        layout = picture_layout(data)
        if layout:
            full_w, full_h, x, y = layout
            clear = bytearray(bpp)
            rows = ([clear * full_w] * y + [clear * x + row + clear * (full_w - x - self.w) for row in rows] +
                    [clear * full_w] * (full_h - y - self.h))
            self.w, self.h = full_w, full_h
        self.rows = rows

    def pixel(self, x, y):
        """(r, g, b, a) at SVG coordinates (origin top-left)."""
        row, bpp = self.rows[y], self.bpp
        pixel = tuple(row[x * bpp:x * bpp + bpp])
        return pixel if bpp == 4 else pixel + (255,)

    def alpha_near(self, x, y, radius=2):
        return max(self.pixel(min(max(i, 0), self.w - 1), min(max(j, 0), self.h - 1))[3]
                   for i in range(round(x) - radius, round(x) + radius + 1)
                   for j in range(round(y) - radius, round(y) + radius + 1))


def main(asset_dir):
    assets = pathlib.Path(asset_dir)
    failures = []

    def check(ok, message):
        if not ok:
            failures.append(message)

    for name in catalog.names():
        path = assets / name
        check(path.exists(), f"{name}: missing")
        if path.exists():
            want = (catalog.picture(name).width, catalog.picture(name).height)
            check(size(path) == want, f"{name}: {size(path)} is not the catalogue's {want}")
    for name in FULL_SCREEN:
        check(size(assets / name) == (1096, 640), f"{name}: not full screen")
    for name, width in STRIPS.items():
        check(size(assets / name) == (width, 640), f"{name}: a strip must be {width} x 640")
    for n in range(1, 7):
        check(size(assets / f"p2_boat_{n}.png")[0] == 426, f"p2_boat_{n}.png: not 426 wide")
    face = {size(assets / n) for n in ("c_cat_head.png", "c_eyes_green.png", "c_eyes_bunta.png",
                                       "c_cat_eyeOpen.png", "c_cat_eyeClose.png", "c_cat_mouth.png",
                                       "c_cat_nose.png", "c_cat_eyebrows.png")}
    check(len(face) == 1, f"face layers differ in size: {face}")

    # The rod at (178, 150) in the boat at (548, 350), scale 0.9, puts its tip on the line start.
    tip_x, tip_y = catalog.rod_point(catalog.ROD_TIP)
    for n in range(1, 11):
        rod = Rgba(assets / f"p2_stick_{n}.png")
        check((rod.w, rod.h) == catalog.ROD_SIZE, f"p2_stick_{n}.png: wrong size")
        check(rod.alpha_near(tip_x, tip_y) > 128, f"p2_stick_{n}.png: no rod at its tip point")
        check(rod.alpha_near(tip_x - 8, tip_y - 8, 1) == 0, f"p2_stick_{n}.png: rod reaches past its tip")

    # Frames are clear where the bars show and around the screen centre, solid around the bars.
    bw, bh = catalog.BAR_SIZE
    for name, (bx, by) in (("c_bag_back.png", catalog.SCORE_BAR_AT), ("c_clock_bar.png", catalog.TIME_BAR_AT)):
        frame = Rgba(assets / name)
        top = 640 - by - bh
        check(frame.alpha_near(bx + bw / 2, top + bh / 2, 3) == 0, f"{name}: bar opening not clear")
        check(frame.alpha_near(bx + bw * 0.9, top + bh / 2, 3) == 0, f"{name}: bar end not clear")
        check(frame.pixel(bx + bw // 2, top - 6)[3] == 255, f"{name}: no frame above the bar")
        check(frame.alpha_near(548, 320, 40) == 0, f"{name}: not clear in the middle of the screen")

    # Water is clear above its surface (the sky shows through) and solid at the bottom.
    for name in ("h_water_1.png", "h_water_2.png", "p2_water_1.png", "p2_water_2.png"):
        sea = Rgba(assets / name)
        check(all(sea.pixel(x, 100)[3] == 0 for x in range(0, sea.w, 7)), f"{name}: not clear above the water")
        check(all(sea.pixel(x, 600)[3] > 80 for x in range(0, sea.w, 7)), f"{name}: no water at the bottom")

    # A backdrop strip tiles with an unflipped copy: its right edge continues into its left edge.
    strip = Rgba(assets / "p2_bg.png")
    diff = sum(abs(a - b) for y in range(0, 640, 2)
               for a, b in zip(strip.pixel(0, y)[:3], strip.pixel(strip.w - 1, y)[:3])) / (320 * 3)
    check(diff < 6, f"p2_bg.png: edges do not match (mean difference {diff:.1f})")

    for message in failures:
        print("FAIL:", message)
    print(f"{len(catalog.names())} pictures checked, {len(failures)} problems")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
