#!/usr/bin/env python3
"""Composes preview pictures of the home scene, the boat scene and a fishing
level mid-cast from the generated art, placing every node where the game
places it, to check that the cat assembles, strips tile without a seam, the
rod tip meets the line and the bars sit inside their frames.

    tools/compose_previews.py --assets build/assets --out build/previews
"""
import argparse
import math
import pathlib

from art_scene import Scene

ROD_TIP = (393, 565)


def add_cat(scene, layer, pos, arm_swing=0.0):
    body = layer.add(scene.sprite("c_cat_body.png", pos=pos, scale=0.5), z=1)
    for image in ("c_cat_head.png", "c_eyes_green.png", "c_eyes_bunta.png", "c_cat_eyeOpen.png",
                  "c_cat_mouth.png", "c_cat_nose.png", "c_cat_eyebrows.png"):
        body.add(scene.sprite(image, pos=(158, 220)), z=0)
    body.add(scene.sprite("c_cat_ear.png", pos=(158, 200)), z=-1)
    body.add(scene.sprite("c_cat_tail.png", pos=(158, 140), anchor=(0, 0.3), rotation=10), z=-1)
    body.add(scene.sprite("c_cat_arm_left.png", pos=(158, 205), anchor=(0.3, 1)), z=0)
    body.add(scene.sprite("c_cat_arm_right.png", pos=(88, 200), anchor=(1, 1),
                          rotation=arm_swing), z=-1)
    body.add(scene.sprite("c_cat_leg_right.png", pos=(88, 120), anchor=(0.7, 1)), z=-1)
    body.add(scene.sprite("c_cat_leg_left.png", pos=(168, 120), anchor=(0.7, 1)), z=-1)
    return body


def add_strip(scene, layer, image, x_left_tile, y, z, flipped_back, spacing):
    """Two tiles of a scrolling strip, the left one centred at x_left_tile (snapped to a
    whole unit: the rasteriser would show a hairline where two pictures meet mid-pixel)."""
    w = scene.sprite(image).size[0]
    x_left_tile = round(x_left_tile - w / 2) + w / 2
    layer.add(scene.sprite(image, pos=(x_left_tile, y)), z=z)
    layer.add(scene.sprite(image, pos=(x_left_tile + spacing, y), flip=flipped_back), z=z)


def home(scene, scroll):
    layer = scene.root
    add_strip(scene, layer, "h_bg.jpg", 548 - scroll * 1095, 320, -1, False, 1095)
    add_strip(scene, layer, "h_water_2.png", 548 - scroll * 1090, 320, 2, True, 1092)
    add_strip(scene, layer, "h_water_1.png", 548 - scroll * 1090, 320, 3, True, 1092)
    layer.add(scene.sprite("h_boat.png", pos=(548, 325)), z=2)
    layer.add(scene.sprite("h_wire.png", pos=(225, 525), anchor=(0, 1), rotation=6), z=2)
    for i, (x, y, flip) in enumerate([(120, 120, True), (700, 200, False), (400, 80, True),
                                      (980, 260, False)]):
        layer.add(scene.sprite(f"h_fish_{i % 2 + 1}.png", pos=(x, y), flip=flip), z=2)
    layer.add(scene.sprite("h_sound.png", pos=(988, 540), scale=0.8), z=1)
    layer.add(scene.sprite("h_btn_play.png", pos=(848, 320)), z=20)
    layer.add(scene.sprite("h_moreGames.png", pos=(111, 95), scale=1.1), z=20)
    layer.add(scene.sprite("h_rate.png", pos=(988, 95), scale=1.1), z=20)
    layer.add(scene.sprite("h_name.png", pos=(198, 420), scale=0.8, rotation=-4), z=20)


def sea_with_fish(scene, layer, fish_z, scroll):
    layer.add(scene.sprite("p1_bg.png", pos=(548, 320)), z=-1)
    add_strip(scene, layer, "p2_water_1.png", 548 - scroll * 1090, 320, 3, True, 1092)
    for n, (x, y, flip) in enumerate([(130, 110, True), (480, 230, True), (830, 90, False),
                                      (930, 260, False), (300, 60, True)], start=1):
        layer.add(scene.sprite(f"p12_fish_{n}.png", pos=(x, y), flip=flip), z=fish_z)


def boat_scene(scene, scroll, design):
    layer = scene.root
    sea_with_fish(scene, layer, 5, scroll)
    add_cat(scene, layer, (648, 525))
    boat = layer.add(scene.sprite(f"p2_boat_{design}.png", pos=(548, 360), anchor=(0.5, 0),
                                  rotation=1), z=1)
    boat.add(scene.sprite(f"p2_boat_1_{design}.png", pos=(213, 85)), z=2)
    layer.add(scene.sprite("p1_btn_1.png", pos=(98, 320), scale=1.5), z=7)
    for n in range(1, 7):
        layer.add(scene.sprite(f"p1_btn_1_{n}.png", pos=(248, 660 - 100 * n)), z=7)
    for m in range(1, 5):
        layer.add(scene.sprite(f"c_coin_{m}.png", pos=(293, 460 - 100 * m)), z=20)
    layer.add(scene.sprite("c_btn_next.png", pos=(968, 540), scale=0.6), z=55)
    layer.add(scene.sprite("c_coin_menu.png", pos=(478, 590)), z=50)


def list_scene(scene, scroll, prefix, shown):
    layer = scene.root
    sea_with_fish(scene, layer, 3, scroll)
    layer.add(scene.sprite(shown, pos=(548, 320)), z=3)
    layer.add(scene.sprite(f"{prefix}_btn_1.png", pos=(98, 320)), z=4)
    for k in range(4):
        layer.add(scene.sprite(f"{prefix}_btn_1_{k + 1}.png", pos=(248, 500 - 120 * k), scale=0.8), z=4)
        if k >= 2:
            layer.add(scene.sprite(f"c_coin_{k - 1}.png", pos=(278, 500 - 120 * k)), z=20)
    layer.add(scene.sprite("p3_btn_down.png", pos=(248, 60)), z=25)
    layer.add(scene.sprite("c_btn_next.png", pos=(998, 540), scale=0.5), z=25)
    layer.add(scene.sprite("c_coin_menu.png", pos=(548, 580)), z=50)


def level_scene(scene, scroll, target, design, rod, hook, score, time):
    layer = scene.root
    add_strip(scene, layer, "p2_bg.png", 548 - scroll * 1095, 320, -1, False, 1095)
    for _ in range(2):
        layer.add(scene.sprite("p2_water_2.png", pos=(548, 320), opacity=140 / 255), z=1)
    add_strip(scene, layer, "p2_water_1.png", 548 - scroll * 1090, 320, 3, True, 1092)
    for n, (x, y, flip) in enumerate([(150, 120, True), (760, 180, False), (990, 280, False),
                                      (420, 70, False), (620, 300, True)], start=1):
        layer.add(scene.sprite(f"p12_fish_{n + 5}.png", pos=(x, y), flip=flip), z=5)
    add_cat(scene, layer, (648, 520), arm_swing=0)
    boat = layer.add(scene.sprite(f"p2_boat_{design}.png", pos=(548, 350), anchor=(0.5, 0)), z=1)
    boat.add(scene.sprite(f"p2_boat_1_{design}.png", pos=(213, 85)), z=3)
    boat.add(scene.sprite(f"p2_stick_{rod}.png", pos=(178, 150), scale=0.9), z=4)
    # The line frozen mid-cast: segment k stands (0.83 - 0.03 k) / 0.8 of the way out.
    dx, dy = target[0] - ROD_TIP[0], target[1] - ROD_TIP[1]
    angle = math.degrees(math.atan2(dx, dy)) * math.pi / 3.14 + 180
    for k in range(30):
        f = min(max((0.83 - 0.03 * k) / 0.8, 0.0), 1.0) if k else 0.0
        seg = layer.add(scene.sprite("p2_string_1.png", pos=(ROD_TIP[0] + f * dx, ROD_TIP[1] + f * dy),
                                     anchor=(0, 1), rotation=angle), z=12)
        if k == 1:
            seg.add(scene.sprite(f"p2_hook_{hook}.png", pos=(16, -7)), z=1)
    layer.add(scene.sprite("circle.png", pos=(ROD_TIP[0] + 15, ROD_TIP[1] - 5), scale=0.5), z=15)
    layer.add(scene.sprite("c_bag_back.png", pos=(548, 320)), z=12)
    layer.add(scene.sprite("c_bar.png", pos=(70, 540), anchor=(0, 0), clip_right=score), z=10)
    layer.add(scene.sprite("c_clock_bar.png", pos=(548, 320)), z=12)
    layer.add(scene.sprite("c_bar.png", pos=(873, 538), anchor=(0, 0), clip_right=time), z=10)
    layer.add(scene.sprite("c_coin_menu.png", pos=(348, 560)), z=50)


def popup_scene(scene, popup):
    level_scene(scene, 0.3, (700, 200), 1, 1, 1, 0.6, 0.4)
    pop = scene.root.add(scene.sprite(popup, pos=(548, 320)), z=500)
    pop.add(scene.sprite("c_btn_home.png", pos=(468, 280)), z=500)
    pop.add(scene.sprite("c_btn_replay.png", pos=(628, 280)), z=500)


def store_scene(scene, which):
    list_scene(scene, 0.2, "p2", "p1a_stick_3.png")
    if which == "coin":
        pop = scene.root.add(scene.sprite("c_coin_bg.png", pos=(548, 320)), z=500)
        pop.add(scene.sprite("c_coin_buy.png", pos=(118, 70)), z=1)
        pop.add(scene.sprite("c_coin_cancel.png", pos=(248, 70)), z=1)
    else:
        pop = scene.root.add(scene.sprite("c_store_bg.png", pos=(548, 320)), z=500)
        pop.add(scene.sprite("c_btn_store_1.png", pos=(548, 440)), z=1)
        pop.add(scene.sprite("c_btn_store_3.png", pos=(838, 580)), z=1)


def map_scene(scene):
    layer = scene.root
    layer.add(scene.sprite("s1_bg.png", pos=(548, 320)), z=0)
    points = [(898, 380), (748, 460), (598, 520), (428, 470), (293, 380), (213, 270), (68, 250)]
    for k, p in enumerate(points, start=1):
        layer.add(scene.sprite(f"s1_star_{k}.png", pos=p), z=0)
    layer.add(scene.sprite("s1_boat.png", pos=(1028, 300)), z=2)
    layer.add(scene.sprite("c_hand.png", pos=(1028, 300), rotation=4), z=2)
    layer.add(scene.sprite("s1_boat.png", pos=(428, 470)), z=2)


def exit_dialog(scene):
    home(scene, 0.0)
    layer = scene.root
    layer.add(scene.sprite("e_overlay_black.png", pos=(548, 320), opacity=200 / 255), z=512)
    layer.add(scene.sprite("e_overlay.png", pos=(550, 320)), z=513)
    for image, p in [("e_btn_yes.png", (350, 515)), ("e_btn_no.png", (680, 515)),
                     ("sh_moreGames1.png", (360, 360)), ("sh_moreGames2.png", (660, 360)),
                     ("sh_moreGames3.png", (360, 200)), ("sh_moreGames4.png", (660, 200))]:
        layer.add(scene.sprite(image, pos=p), z=515)


PREVIEWS = {
    "home": lambda s: home(s, 0.37),
    "home-seam": lambda s: home(s, 0.5),
    "boat": lambda s: boat_scene(s, 0.45, 3),
    "rod": lambda s: list_scene(s, 0.1, "p2", "p1a_stick_3.png"),
    "hook": lambda s: list_scene(s, 0.6, "p1b", "p1b_hook_4.png"),
    "level-cast-right": lambda s: level_scene(s, 0.5, (820, 150), 1, 1, 1, 0.6, 0.35),
    "level-cast-left": lambda s: level_scene(s, 0.2, (150, 300), 4, 7, 6, 1.0, 0.9),
    "level-cast-down": lambda s: level_scene(s, 0.8, (393, 200), 6, 10, 10, 0.2, 0.05),
    "popup-complete": lambda s: popup_scene(s, "p12_complete.png"),
    "popup-score": lambda s: popup_scene(s, "p12_score.png"),
    "store-coin": lambda s: store_scene(s, "coin"),
    "store-mini": lambda s: store_scene(s, "mini"),
    "map": map_scene,
    "exit": exit_dialog,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--assets", type=pathlib.Path, default=pathlib.Path("build/assets"))
    parser.add_argument("--out", type=pathlib.Path, default=pathlib.Path("build/previews"))
    parser.add_argument("--rsvg", default="rsvg-convert")
    parser.add_argument("only", nargs="*", help="preview names (default: all)")
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    for name, build in PREVIEWS.items():
        if args.only and name not in args.only:
            continue
        scene = Scene(args.assets)
        build(scene)
        scene.render(args.out / f"{name}.png", rsvg=args.rsvg)
        missing = f" (missing: {', '.join(sorted(set(scene.missing)))})" if scene.missing else ""
        print(f"{args.out / name}.png{missing}")
    cat = Scene(args.assets)
    add_cat(cat, cat.root, (200, 200))
    cat.render(args.out / "cat.png", rsvg=args.rsvg, width=400, height=400, view=(0, 240, 400, 400))
    print(args.out / "cat.png")


if __name__ == "__main__":
    main()
