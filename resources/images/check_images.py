#!/usr/bin/env python3
"""Checks the generated pictures where the game relies on their geometry:
sizes of full-screen pictures, strips, boats and the cat's face layers, the
rod tip landing on the level's line start, openings of the bar frames, water
that is clear above its surface, strips that tile without a seam, and
drawings that stay clear of their pictures' edges.

    check_images.py ASSET_DIR
"""
import math
import pathlib
import struct
import sys
import zlib

import catalog

# Picture sizes and trimmed layouts are read as the game reads them.
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
from picture_files import image_size as size, picture_layout  # noqa: E402

FULL_SCREEN = ["Splash.png", "s1_bg.png", "p1_bg.png", "p12_score.png", "p12_complete.png",
               "c_coin_bg.png", "c_store_bg.png", "e_overlay.png", "e_overlay_black.png",
               "c_bag_back.png", "c_clock_bar.png", "p2_water_2.png", "g_bg.png", "v_screen.png", "v_tv.png", "ad_house.png",
               "p12_shade.png"]
STRIPS = {name: catalog.STRIP_WIDTH for name in ("h_bg.jpg", "p2_bg.png", "h_water_1.png", "h_water_2.png",
                                                 "p2_water_1.png")}


# Pictures that are meant to run on past an edge: backdrops and strips, the
# bar fill seen through its frame, line pieces that join end to end, and the
# cat's limbs where they tuck under the body. Every other picture must keep
# its drawing clear of all four edges, or it shows cut off in the game.
BLEEDS = {
    **{name: {"top", "bottom", "left", "right"} for name in (
        "Splash.png", "s1_bg.png", "p1_bg.png", "p2_bg.png", "c_coin_bg.png", "c_store_bg.png",
        "e_overlay_black.png", "c_bar.png", "g_bg.png", "v_tv.png", "ad_house.png", "p12_shade.png")},
    **{name: {"bottom", "left", "right"} for name in (
        "h_water_1.png", "h_water_2.png", "p2_water_1.png", "p2_water_2.png")},
    "p2_string_1.png": {"top", "bottom"},
    "h_wire.png": {"top"},
    "c_cat_arm_right.png": {"top"},
    "c_cat_leg_left.png": {"top"},
    "c_cat_leg_right.png": {"top"},
    "c_cat_tail.png": {"left"},
}
EDGE_ALPHA = 16  # more than this much cover on an edge pixel counts as drawing


def drawn_edges(picture):
    """The sides of the picture with drawing on their outermost pixels."""
    w, h = picture.w, picture.h
    sides = {"top": ((x, 0) for x in range(w)), "bottom": ((x, h - 1) for x in range(w)),
             "left": ((0, y) for y in range(h)), "right": ((w - 1, y) for y in range(h))}
    return {side for side, pixels in sides.items()
            if any(picture.pixel(x, y)[3] >= EDGE_ALPHA for x, y in pixels)}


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
    for name in catalog.names():
        if name.endswith(".png") and (assets / name).exists():
            cut = drawn_edges(Rgba(assets / name)) - BLEEDS.get(name, set())
            check(not cut, f"{name}: drawing touches the {', '.join(sorted(cut))} edge")
    # The store popups dim the whole screen; their panels stand wholly inside it,
    # so every edge pixel is the plain shade, and the panel is there around the
    # price (or the reward) and the buttons.
    for name, inside in (("c_coin_bg.png", [(198, 444), (118, 570), (248, 570), (198, 300)]),
                         ("c_store_bg.png", [(548, 200), (548, 390), (826, 72)])):
        popup = Rgba(assets / name)
        shade = popup.pixel(0, 0)
        edge = [(x, y) for x in range(popup.w) for y in (0, popup.h - 1)] + \
               [(x, y) for y in range(popup.h) for x in (0, popup.w - 1)]
        off = [p for p in edge if popup.pixel(*p) != shade]
        check(not off, f"{name}: the panel reaches the screen's edge at {off[:3]}")
        check(all(popup.pixel(x, y)[3] == 255 for x, y in inside), f"{name}: no panel behind its contents")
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

    # Water is clear above its surface (the sky shows through) and solid at the
    # bottom; the title's see-through near water fades out over the ends where
    # its tiles overlap, so the overlap shows no darker band.
    overlap = math.ceil(catalog.STRIP_WIDTH - catalog.WATER_SPACING)
    for name in ("h_water_1.png", "h_water_2.png", "p2_water_1.png", "p2_water_2.png"):
        sea = Rgba(assets / name)
        faded = overlap if name == "h_water_1.png" else 0
        check(all(sea.pixel(x, 100)[3] == 0 for x in range(0, sea.w, 7)), f"{name}: not clear above the water")
        check(all(sea.pixel(x, 600)[3] > 80 for x in range(faded, sea.w - faded, 7)), f"{name}: no water at the bottom")
    near = Rgba(assets / "h_water_1.png")
    for end, inside in ((0, overlap), (near.w - 1, near.w - 1 - overlap)):
        check(near.pixel(end, 600)[3] < near.pixel(inside, 600)[3] / 4, "h_water_1.png: an end does not fade out")

    # A backdrop strip tiles with an unflipped copy a spacing further on: where
    # the two overlap they show the same sky.
    spacing = round(catalog.BACKDROP_SPACING)
    strip = Rgba(assets / "p2_bg.png")
    diff = sum(abs(a - b) for y in range(0, 640, 2) for x in range(2, strip.w - spacing)
               for a, b in zip(strip.pixel(x, y)[:3], strip.pixel(x + spacing, y)[:3]))
    diff /= 320 * 3 * (strip.w - spacing - 2)
    check(diff < 6, f"p2_bg.png: the overlap of two tiles does not match (mean difference {diff:.1f})")

    # The map's stars stand on open sea on both pages (the second page is the
    # backdrop mirrored): sea and its ripples are bright and blue; an island's
    # sand, its grass, a palm or an outline are not.
    def open_sea(pixel):
        r, g, b, _ = pixel
        return b >= 200 and g >= 130
    sea_map = Rgba(assets / "s1_bg.png")
    for page in (1, 2):
        for k, (sx, sy) in enumerate(catalog.STAR_POINTS, start=1):
            x = sx if page == 1 else sea_map.w - 1 - sx
            land = [(x + dx, 640 - sy + dy) for dx in range(-42, 43, 3) for dy in range(-42, 43, 3)
                    if dx * dx + dy * dy <= 42 * 42 and not open_sea(sea_map.pixel(x + dx, 640 - sy + dy))]
            check(not land, f"s1_bg.png: land under star {k} of page {page} at {land[:3]}")

    # The mini store's close button at (838, 60) of its picture stands centred
    # on the panel's round bump: along the button's row the bump reaches out
    # as far on either side.
    store = Rgba(assets / "c_store_bg.png")
    shade = store.pixel(0, 0)
    row = [x for x in range(store.w) if store.pixel(x, 60) != shade]
    reach = (838 - row[0], row[-1] - 838) if row else (0, 0)
    check(row and abs(reach[0] - reach[1]) <= 2, f"c_store_bg.png: the close button's bump is off its centre {reach}")

    # The house card's line band leaves nothing half hidden under its foot:
    # below it lies plain sand (its light and dark shades and what lies between).
    def sand(pixel):
        r, g, b, _ = pixel
        return r >= 238 and 178 <= g <= 218 and 76 <= b <= 126
    card = Rgba(assets / "ad_house.png")
    under = [(x, y) for y in range(622, 640) for x in range(160, 937) if not sand(card.pixel(x, y))]
    check(not under, f"ad_house.png: something lies half under the line band at {under[:3]}")

    # The map's cat sits in its boat: down the middle of its face there is no
    # sky between its head and the hull.
    boat = Rgba(assets / "s1_boat.png")
    for x in (85, 91, 97):
        column = [boat.pixel(x, y)[3] > 128 for y in range(boat.h)]
        top, bottom = column.index(True), boat.h - 1 - column[::-1].index(True)
        check(all(column[top:bottom + 1]), f"s1_boat.png: the cat's head floats above the boat at x {x}")

    # The lost popup's clock keeps its hands off its sad face: around each eye
    # the dial is plain white.
    clock = Rgba(assets / "p12_score.png")
    for eye_x in (548 - 16, 548 + 16):
        ring = [(round(eye_x + 8 * math.cos(a / 8 * math.pi)), round(240 + 8 * math.sin(a / 8 * math.pi)))
                for a in range(16)]
        covered = [p for p in ring if min(clock.pixel(*p)[:3]) < 200]
        check(not covered, f"p12_score.png: the clock's hands cover an eye at {covered[:3]}")

    for message in failures:
        print("FAIL:", message)
    print(f"{len(catalog.names())} pictures checked, {len(failures)} problems")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
