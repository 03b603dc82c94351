"""The catalogue of every game picture: its size, its template and the values
that fill it. Series (fish, boats, rods, hooks, buttons, stars, price tags) are
tables here; the drawing itself lives in the SVG templates under templates/.

Coordinates in comments are the game's (origin bottom-left, y up) unless they
say SVG (origin top-left, y down)."""
import pathlib
import string

TEMPLATES = pathlib.Path(__file__).resolve().parent / "templates"

# One palette for the whole game: bright, saturated, with a soft dark outline.
PALETTE = {
    "ink": "#3b2b4f",
    "fur": "#ff9a2e", "fur_dark": "#e8691a", "fur_light": "#ffc46e", "cream": "#fff4de",
    "eye": "#3fcf45", "pink": "#ff8fab",
    "sky_top": "#49b9f5", "sky_low": "#c9f1ff",
    "sea_top": "#39c3ef", "sea_deep": "#0f6fbf",
    "sand": "#ffd77a", "sand_dark": "#f0b550",
    "gold": "#ffd23a", "gold_dark": "#e59a0b",
    "font": "Leckerli One",
}


class Part:
    """A template filled with values; a value may itself be a Part."""

    def __init__(self, template, **values):
        self.template = template
        self.values = values

    def text(self):
        source = (TEMPLATES / self.template).read_text(encoding="utf-8")
        values = dict(PALETTE)
        for key, value in self.values.items():
            values[key] = value.text() if isinstance(value, Part) else fmt(value)
        return string.Template(source).substitute(values)

    def templates(self):
        """Every template file this part reads, its own and those of its values."""
        found = {self.template}
        for value in self.values.values():
            if isinstance(value, Part):
                found |= value.templates()
        return found


class Picture:
    def __init__(self, width, height, part):
        self.width = width
        self.height = height
        self.part = part

    def svg(self):
        return self.part.text()

    def templates(self):
        return sorted(self.part.templates())


def fmt(value):
    if isinstance(value, float):
        return f"{value:.2f}".rstrip("0").rstrip(".")
    return str(value)


def canvas(width, height, *parts, view=None):
    """A plain SVG document holding the given parts."""
    return Picture(width, height, Part("canvas.svg", w=width, h=height,
                                       view=view or f"0 0 {width} {height}", body=Group(*parts)))


class Group(Part):
    """Several parts (or raw SVG strings) one after another."""

    def __init__(self, *parts):
        super().__init__("canvas.svg")
        self.parts = parts

    def text(self):
        return "\n".join(p.text() if isinstance(p, Part) else p for p in self.parts)

    def templates(self):
        found = set()
        for p in self.parts:
            if isinstance(p, Part):
                found |= p.templates()
        return found


def shade(colour, factor):
    """The colour darkened (factor < 1) or lightened (factor > 1)."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    if factor < 1:
        r, g, b = (int(c * factor) for c in (r, g, b))
    else:
        r, g, b = (int(c + (255 - c) * (factor - 1)) for c in (r, g, b))
    return f"#{r:02x}{g:02x}{b:02x}"


# ---------------------------------------------------------------- buttons

def button(icon, colour, width, height=None, radius=None, pressed=False, icon_scale=None,
           depth=10, icon_part=None):
    """A push button of the given face size; pressed buttons sink and darken."""
    height = height or width
    sw = 7
    m = sw / 2 + 1
    w, h = width + 2 * m, height + 2 * m + depth
    r = radius if radius is not None else min(width, height) / 2
    face = shade(colour, 0.82) if pressed else colour
    light = shade(face, 1.45)
    gloss_h = height * 0.34
    inset = max(r * 0.35, 10)
    gloss = (f"M {m + inset:.1f},{m + height * 0.1:.1f} "
             f"H {m + width - inset:.1f} "
             f"Q {m + width - inset * 0.6:.1f},{m + gloss_h:.1f} {m + width / 2:.1f},{m + gloss_h:.1f} "
             f"Q {m + inset * 0.6:.1f},{m + gloss_h:.1f} {m + inset:.1f},{m + height * 0.1:.1f} Z")
    dy = depth - 3 if pressed else 0
    s = icon_scale if icon_scale is not None else min(width, height) / 140
    return Picture(round(w), round(h), Part(
        "button.svg", w=round(w), h=round(h), m=m, base_y=m + depth, bw=width, bh=height, r=r,
        color=face, light=light, dark=shade(colour, 0.55), sw=sw, dy=dy, gloss=gloss,
        cx=m + width / 2, cy=m + height / 2, s=s,
        icon=icon_part if icon_part is not None else Part(f"icons/{icon}.svgf")))


def with_pressed(table, name, *args, **kw):
    table[name + ".png"] = button(*args, **kw)
    table[name + "_p.png"] = button(*args, pressed=True, **kw)


def buttons(table):
    with_pressed(table, "h_btn_play", "play", "#4fcb2f", 200, icon_scale=2.0)
    with_pressed(table, "h_sound", "sound", "#3aa7ff", 110)
    with_pressed(table, "h_mute", "mute", "#9a8fb5", 110)
    with_pressed(table, "h_rate", "star", "#ffbd1f", 120)
    with_pressed(table, "h_moreGames", "games", "#b45cf0", 120)
    with_pressed(table, "c_btn_next", "next", "#4fcb2f", 190, icon_scale=1.7)
    with_pressed(table, "e_btn_yes", "check", "#4fcb2f", 140)
    with_pressed(table, "e_btn_no", "cross", "#ff5147", 140)
    with_pressed(table, "c_coin_buy", "check", "#4fcb2f", 104)
    with_pressed(table, "c_btn_store_3", "cross", "#ff5147", 84)
    table["c_coin_cancel.png"] = button("cross", "#ff5147", 104)
    table["c_btn_home.png"] = button("home", "#3aa7ff", 130)
    table["c_btn_replay.png"] = button("replay", "#ff9a2e", 130)
    table["p3_btn_up.png"] = button("up", "#3aa7ff", 110, 76, radius=26, icon_scale=0.62)
    table["p3_btn_down.png"] = button("down", "#3aa7ff", 110, 76, radius=26, icon_scale=0.62)


# ---------------------------------------------------------------- the cat puppet

# Where each puppet part sits on the body and which point of it is the anchor
# (the game's placement), and the part's picture size. The picture becomes the
# window of cat space that puts the anchor exactly on that point.
CAT_BODY_SIZE = (316, 240)
CAT_FACE_SIZE = (320, 280)
CAT_PARTS = {
    # name: (template, position on the body, anchor, size)
    "c_cat_head.png": ("cat/head.svgf", (158, 220), (0.5, 0.5), CAT_FACE_SIZE),
    "c_eyes_green.png": ("cat/eyes_green.svgf", (158, 220), (0.5, 0.5), CAT_FACE_SIZE),
    "c_eyes_bunta.png": ("cat/eyes_pupils.svgf", (158, 220), (0.5, 0.5), CAT_FACE_SIZE),
    "c_cat_eyeOpen.png": ("cat/eye_open.svgf", (158, 220), (0.5, 0.5), CAT_FACE_SIZE),
    "c_cat_eyeClose.png": ("cat/eye_closed.svgf", (158, 220), (0.5, 0.5), CAT_FACE_SIZE),
    "c_cat_mouth.png": ("cat/mouth.svgf", (158, 220), (0.5, 0.5), CAT_FACE_SIZE),
    "c_cat_nose.png": ("cat/nose.svgf", (158, 220), (0.5, 0.5), CAT_FACE_SIZE),
    "c_cat_eyebrows.png": ("cat/eyebrows.svgf", (158, 220), (0.5, 0.5), CAT_FACE_SIZE),
    "c_cat_ear.png": ("cat/ear.svgf", (158, 200), (0.5, 0.5), (320, 300)),
    "c_cat_tail.png": ("cat/tail.svgf", (158, 140), (0.0, 0.3), (230, 170)),
    "c_cat_arm_left.png": ("cat/arm_left.svgf", (158, 205), (0.3, 1.0), (200, 160)),
    "c_cat_arm_right.png": ("cat/arm_right.svgf", (88, 200), (1.0, 1.0), (90, 200)),
    "c_cat_leg_right.png": ("cat/leg.svgf", (88, 120), (0.7, 1.0), (80, 140)),
    "c_cat_leg_left.png": ("cat/leg.svgf", (168, 120), (0.7, 1.0), (80, 140)),
}
CAT_SPACE_TOP = 400  # cat-space Y = CAT_SPACE_TOP - body y
LEG_CURVES = {"c_cat_leg_right.png": (76, 70, 64), "c_cat_leg_left.png": (156, 160, 166)}


def cat_window(position, anchor, size):
    """The viewBox (cat space) of a part placed at position with this anchor."""
    (px, py), (ax, ay), (w, h) = position, anchor, size
    left, bottom = px - ax * w, py - ay * h
    return (left, CAT_SPACE_TOP - bottom - h, w, h)


def cat_parts(table):
    fur = Part("cat/fur.svgf")
    w, h = CAT_BODY_SIZE
    table["c_cat_body.png"] = canvas(w, h, Part("cat/body.svgf", fur_defs=fur),
                                     view=f"0 {CAT_SPACE_TOP - h} {w} {h}")
    for name, (template, position, anchor, size) in CAT_PARTS.items():
        values = {"fur_defs": fur}
        if name in LEG_CURVES:
            values.update(zip(("x", "x2", "x3"), LEG_CURVES[name]))
        window = " ".join(fmt(float(v)) for v in cat_window(position, anchor, size))
        table[name] = canvas(size[0], size[1], Part(template, **values), view=window)


# ---------------------------------------------------------------- boats

BOAT_SIZE = (426, 170)
HULL_PATH = ("M 12,26 Q 32,52 62,56 L 368,56 Q 396,52 412,42 Q 408,112 362,160 "
             "Q 344,166 300,166 L 112,166 Q 72,166 52,140 Q 26,92 12,26 Z")
TRIM_POS = (213, 85)      # trim centre on the boat, game coordinates
TRIM_SIZE = (380, 36)
# hull colour, rim colour, decoration, band colour, band pattern, pattern colour
BOATS = [
    ("#ff5147", "#ffffff", "portholes", "#ffffff", "waves", "#3aa7ff"),
    ("#3aa7ff", "#ffd23a", "lifebuoy", "#ffd23a", "dots", "#ff5147"),
    ("#4fcb2f", "#ff9a2e", "anchor", "#fff4de", "star", "#ff9a2e"),
    ("#ffc21f", "#ff5147", "portholes", "#ff5147", "fish", "#ffffff"),
    ("#b45cf0", "#ff8fab", "lifebuoy", "#ff8fab", "heart", "#ffffff"),
    ("#1fbfb8", "#ffd23a", "anchor", "#ffffff", "rainbow", ""),
]
SHAPES = {
    "star": "M 0,-10 L 3,-3 L 10,-3 L 4.5,1.5 L 6.5,9 L 0,4.5 L -6.5,9 L -4.5,1.5 L -10,-3 L -3,-3 Z",
    "heart": "M 0,9 C -12,0 -10,-9 -4.5,-9 C -2,-9 0,-7 0,-5 C 0,-7 2,-9 4.5,-9 C 10,-9 12,0 0,9 Z",
    "fish": "M -10,0 Q -4,-7 4,-3 L 10,-7 L 9,0 L 10,7 L 4,3 Q -4,7 -10,0 Z",
    "flower": "M 0,-3 a 3,3 0 1 1 0.1,0 M -9,0 a 4.5,4.5 0 1 0 9,0 a 4.5,4.5 0 1 0 -9,0 "
              "M 0,-9 a 4.5,4.5 0 1 0 0,9 a 4.5,4.5 0 1 0 0,-9 M 9,0 a 4.5,4.5 0 1 0 -9,0 "
              "a 4.5,4.5 0 1 0 9,0 M 0,9 a 4.5,4.5 0 1 0 0,-9 a 4.5,4.5 0 1 0 0,9 Z",
    "bolt": "M 2,-10 L -6,2 L 0,2 L -2,10 L 6,-2 L 0,-2 Z",
    "crown": "M -9,6 L -10,-6 L -4,-1 L 0,-8 L 4,-1 L 10,-6 L 9,6 Z",
    "diamond": "M -8,-3 L -4,-8 L 4,-8 L 8,-3 L 0,9 Z",
}


def shape(name, x, y, colour, scale=1.0, stroke=2.5):
    return (f'<path d="{SHAPES[name]}" transform="translate({fmt(float(x))} {fmt(float(y))}) '
            f'scale({scale})" fill="{colour}" stroke="{PALETTE["ink"]}" stroke-width="{stroke}" '
            f'stroke-linejoin="round"/>')


def band_pattern(kind, colour):
    """The motif repeated along the boat's band (boat space, band y 70..100)."""
    if kind == "waves":
        d = "M 0,88 " + " ".join("q 10,-10 20,0 t 20,0" for _ in range(11))
        return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="5" stroke-linecap="round"/>'
    if kind == "dots":
        return "".join(f'<circle cx="{x}" cy="85" r="7" fill="{colour}" stroke="{PALETTE["ink"]}" '
                       f'stroke-width="2.5"/>' for x in range(20, 426, 32))
    if kind == "rainbow":
        return "".join(f'<rect x="0" y="{70 + 7.5 * i}" width="426" height="7.5" fill="{c}"/>'
                       for i, c in enumerate(("#ff5147", "#ffd23a", "#4fcb2f", "#3aa7ff")))
    return "".join(shape(kind, x, 85, colour, 1.05) for x in range(28, 426, 40))


def boat_part(design, id_suffix=""):
    hull, rim, extra, *_ = BOATS[design - 1]
    return Part("boat/hull.svgf", id=f"{design}{id_suffix}", hull=hull, hull_light=shade(hull, 1.35),
                hull_dark=shade(hull, 0.7), rim=rim, hull_path=HULL_PATH,
                extra=Part(f"boat/{extra}.svgf", hull=hull, hull_dark=shade(hull, 0.7)))


def trim_part(design, id_suffix=""):
    *_, band, pattern, colour = BOATS[design - 1]
    return Part("boat/trim.svgf", id=f"{design}{id_suffix}", hull_path=HULL_PATH, band=band,
                pattern=band_pattern(pattern, colour))


def boats(table):
    w, h = BOAT_SIZE
    tw, th = TRIM_SIZE
    # The trim picture is the window of boat space centred on its place on the boat.
    tx, ty = TRIM_POS[0] - tw / 2, (h - TRIM_POS[1]) - th / 2
    for n in range(1, len(BOATS) + 1):
        table[f"p2_boat_{n}.png"] = canvas(w, h, boat_part(n))
        table[f"p2_boat_1_{n}.png"] = canvas(tw, th, trim_part(n), view=f"{fmt(tx)} {fmt(ty)} {tw} {th}")


# ---------------------------------------------------------------- rods

# Where the level puts things: the rod tip must land on the line's start.
ROD_TIP = (393, 565)
LEVEL_BOAT_POS = (548, 350)      # anchor (0.5, 0)
ROD_POS_ON_BOAT = (178, 150)     # centre anchor
ROD_SCALE = 0.9
ROD_SIZE = (280, 160)
PAW_ON_ROD = (582, 482)          # the cat's right paw in the level, game coordinates


def rod_point(scene_point):
    """A scene point of the level as SVG coordinates of the unscaled rod picture."""
    left = LEVEL_BOAT_POS[0] - BOAT_SIZE[0] / 2
    dx = (scene_point[0] - left - ROD_POS_ON_BOAT[0]) / ROD_SCALE
    dy = (scene_point[1] - LEVEL_BOAT_POS[1] - ROD_POS_ON_BOAT[1]) / ROD_SCALE
    return ROD_SIZE[0] / 2 + dx, ROD_SIZE[1] / 2 - dy


# shaft, wraps, grip, reel, charm
RODS = [
    ("#a0662e", "#5a3a1a", "#e0aa6e", "#c9ced6", None),
    ("#3aa7ff", "#ffffff", "#ffcf4a", "#ff5147", None),
    ("#ff5147", "#ffd23a", "#8a7aa6", "#ffd23a", "star"),
    ("#4fcb2f", "#ffffff", "#ffb74a", "#3aa7ff", "flower"),
    ("#b45cf0", "#ffd23a", "#ff8fab", "#ffffff", "heart"),
    ("#ff8fab", "#ffffff", "#b45cf0", "#ffd23a", "heart"),
    ("#1fbfb8", "#ff9a2e", "#ffe08a", "#ff9a2e", "fish"),
    ("#3b3b4f", "#ffd23a", "#ff5147", "#ffd23a", "bolt"),
    ("#ffd23a", "#ff5147", "#3aa7ff", "#ff5147", "crown"),
    ("#ff5147", "#4fcb2f", "#3aa7ff", "#ffd23a", "diamond"),
]


def bezier(p0, p1, p2, t):
    return tuple((1 - t) ** 2 * a + 2 * (1 - t) * t * b + t * t * c for a, b, c in zip(p0, p1, p2))


def rod_part(design):
    shaft, wrap, grip, reel, charm = RODS[design - 1]
    tip = rod_point(ROD_TIP)
    paw = rod_point(PAW_ON_ROD)
    grip_start = (paw[0] - 22, paw[1] - 11)
    grip_end = (paw[0] + 46, paw[1] + 27)
    bend = (tip[0] + 96, tip[1] + 30)
    blank = f"M {tip[0]:.2f},{tip[1]:.2f} Q {bend[0]:.1f},{bend[1]:.1f} {grip_start[0]:.1f},{grip_start[1]:.1f}"
    rings = "".join('<circle cx="{:.1f}" cy="{:.1f}" r="3.5"/>'.format(x, y + 6)
                    for x, y in (bezier(tip, bend, grip_start, t) for t in (0.3, 0.55, 0.8)))
    reel_x, reel_y = grip_start[0] + 8, grip_start[1] + 18
    charm_svg = shape(charm, grip_end[0] + 2, grip_end[1] + 14, wrap if charm != "star" else "#ffd23a", 1.0) if charm else ""
    return Part("rod/rod.svgf", tip_x=f"{tip[0]:.2f}", tip_y=f"{tip[1]:.2f}", grip_x=f"{paw[0]:.1f}",
                grip_y=f"{paw[1]:.1f}", blank=blank, shaft=shaft, wrap=wrap, wraps="2.5 19",
                rings=rings, grip=f"M {grip_start[0]:.1f},{grip_start[1]:.1f} L {grip_end[0]:.1f},{grip_end[1]:.1f}",
                grip_colour=grip, grip_dark=shade(grip, 0.8), reel=reel, reel_dark=shade(reel, 0.7),
                reel_x=f"{reel_x:.1f}", reel_y=f"{reel_y:.1f}", charm=charm_svg)


def rods(table):
    w, h = ROD_SIZE
    for n in range(1, len(RODS) + 1):
        table[f"p2_stick_{n}.png"] = canvas(w, h, rod_part(n))
        table[f"p1a_stick_{n}.png"] = canvas(round(w * 1.6), round(h * 1.6), rod_part(n), view=f"0 0 {w} {h}")


# ---------------------------------------------------------------- line and hooks

STRING_SIZE = (6, 36)      # a piece of line hanging from its top-left corner
STRING_LINE_X = 2          # where the line runs in the piece
HOOK_SIZE = (48, 72)
HOOK_ON_SEGMENT = (16, -7)  # the hook's centre in the segment's space


def hook_line_end():
    """Where the segment's line ends, in the hook picture's SVG coordinates."""
    dx = STRING_LINE_X - HOOK_ON_SEGMENT[0]
    dy = 0 - HOOK_ON_SEGMENT[1]
    return HOOK_SIZE[0] / 2 + dx, HOOK_SIZE[1] / 2 - dy


WORM = ('<path d="M 30,64 q 8,6 12,-2 q 4,-8 10,-4" fill="none" stroke="{ink}" stroke-width="9" stroke-linecap="round"/>'
        '<path d="M 30,64 q 8,6 12,-2 q 4,-8 10,-4" fill="none" stroke="#ff8fab" stroke-width="5" stroke-linecap="round"/>')
BEAD = '<circle cx="24" cy="48" r="5.5" fill="{c}" stroke="{ink}" stroke-width="2.5"/>'
FEATHER = ('<path d="M 22,40 Q 6,46 8,60 Q 16,50 24,44 Z" fill="{c}" stroke="{ink}" stroke-width="2.5" stroke-linejoin="round"/>'
           '<path d="M 26,40 Q 40,42 42,34 Q 32,34 24,40 Z" fill="#ffd23a" stroke="{ink}" stroke-width="2.5" stroke-linejoin="round"/>')
# metal colour, bait pieces
HOOKS = [
    ("#d5dbe3", []),
    ("#d5dbe3", ["worm"]),
    ("#ffd23a", ["bead:#ff5147"]),
    ("#ffd23a", ["worm"]),
    ("#7fd0ff", ["feather:#3aa7ff"]),
    ("#ff7a6e", ["star"]),
    ("#c79bff", ["bead:#4fcb2f", "worm"]),
    ("#ff9ec0", ["heart"]),
    ("#ffd23a", ["feather:#ff5147", "bead:#ffffff"]),
    ("#ffffff", ["bead:#ff5147", "star", "feather:#b45cf0"]),
]


def hook_part(design):
    metal, baits = HOOKS[design - 1]
    ink = PALETTE["ink"]
    pieces = []
    for bait in baits:
        kind, _, colour = bait.partition(":")
        if kind == "worm":
            pieces.append(WORM.format(ink=ink))
        elif kind == "bead":
            pieces.append(BEAD.format(c=colour, ink=ink))
        elif kind == "feather":
            pieces.append(FEATHER.format(c=colour, ink=ink))
        else:
            pieces.append(shape(kind, 12, 60, "#ffd23a" if kind == "star" else "#ff5d7a", 0.75, 2))
    lx, ly = hook_line_end()
    return Part("hook/hook.svgf", line_x=f"{lx:.1f}", line_y=f"{ly:.1f}", metal=metal, bait="".join(pieces))


def lines_and_hooks(table):
    w, h = HOOK_SIZE
    for n in range(1, len(HOOKS) + 1):
        table[f"p2_hook_{n}.png"] = canvas(w, h, hook_part(n))
        table[f"p1b_hook_{n}.png"] = canvas(w * 3, h * 3, hook_part(n), view=f"0 0 {w} {h}")
    sw, sh = STRING_SIZE
    table["p2_string_1.png"] = canvas(sw, sh, f'<path d="M {STRING_LINE_X},-2 V {sh + 2}" stroke="#35303f" '
                                      f'stroke-width="2.6"/>')
    # The cast's invisible pacing marker: a faint dot, never shown.
    table["p2_hook.png"] = canvas(12, 12, '<circle cx="6" cy="6" r="4" fill="#35303f" opacity="0.5"/>')


# ---------------------------------------------------------------- fish

# The fish school puts a bubble emitter at each fish's mouth; the emitter
# points give the size: width = flipped x + unflipped x, height = 2 x mouth y.
# name: (width, height, faces right, back, body, belly, fin, pattern)
FISH = {
    "p12_fish_1.png": (126, 80, False, "#ff7a1a", "#ff9a2e", "#ffe0a8", "#ff5a1a", "clown"),
    "p12_fish_2.png": (86, 100, False, "#ffb21f", "#ffd23a", "#fff1a8", "#ff9a2e", "spots"),
    "p12_fish_3.png": (166, 120, True, "#2f7fe0", "#3aa7ff", "#bfe8ff", "#ffd23a", "tang"),
    "p12_fish_4.png": (181, 100, False, "#d9308a", "#ff5fa8", "#ffd0e6", "#b45cf0", "lines"),
    "p12_fish_5.png": (246, 160, False, "#2e9e5a", "#4fcb6f", "#e6ffd6", "#2f8f4e", "spots"),
    "p12_fish_6.png": (111, 70, False, "#8a4fe0", "#b45cf0", "#eed8ff", "#ff8fab", "lines"),
    "p12_fish_7.png": (121, 70, False, "#e0302f", "#ff5147", "#ffd6cc", "#ffd23a", "plain"),
    "p12_fish_8.png": (106, 80, False, "#16a39c", "#1fcfc4", "#d6fff9", "#ff9a2e", "clown"),
    "p12_fish_9.png": (136, 80, True, "#e88a00", "#ffc21f", "#fff3c4", "#ff5147", "lines"),
    "p12_fish_10.png": (146, 120, True, "#5a62e0", "#7f8cff", "#e0e4ff", "#ff8fab", "spots"),
    "h_fish_1.png": (130, 82, False, "#ff7a1a", "#ff9a2e", "#ffe0a8", "#ff5a1a", "clown"),
    "h_fish_2.png": (112, 72, False, "#2f7fe0", "#3aa7ff", "#bfe8ff", "#ffd23a", "tang"),
}
FISH_BODY = ("M 6,62 C 10,22 58,10 100,12 C 140,14 158,40 162,60 C 158,80 140,106 100,108 "
             "C 58,110 10,100 6,62 Z")


def fish_pattern(kind, belly):
    if kind == "clown":
        return "".join(f'<path d="M {x},0 q 10,60 0,120 h 18 q 10,-60 0,-120 Z" fill="#ffffff" '
                       f'stroke="{PALETTE["ink"]}" stroke-width="4" vector-effect="non-scaling-stroke"/>'
                       for x in (52, 112))
    if kind == "spots":
        return "".join(f'<ellipse cx="{x}" cy="{y}" rx="7" ry="6" fill="{belly}" opacity="0.8"/>'
                       for x, y in ((70, 30), (96, 24), (122, 34), (84, 50), (112, 54), (140, 48)))
    if kind == "lines":
        return "".join(f'<path d="M 20,{y} Q 90,{y - 8} 170,{y}" fill="none" stroke="{belly}" '
                       f'stroke-width="6" opacity="0.8" vector-effect="non-scaling-stroke"/>'
                       for y in (40, 58))
    if kind == "tang":
        return (f'<path d="M 40,20 Q 100,30 150,70 Q 100,46 40,40 Z" fill="{PALETTE["ink"]}" '
                f'opacity="0.85"/>')
    return ""


def fish_picture(w, h, right, back, body, belly, fin, pattern):
    sx, sy = w / 200, h / 120
    r = min(w, h) * 0.13 + 3
    ex, ey = 0.2 * w + 2, 0.4 * h
    return canvas(w, h, Part(
        "fish/fish.svgf", back=back, body=body, belly=belly, fin=fin, body_path=FISH_BODY,
        facing=f"translate({w} 0) scale(-1 1)" if right else "", sx=f"{sx:.4f}", sy=f"{sy:.4f}",
        tail_top=14, tail_bottom=106, dorsal="M 62,18 Q 90,-4 134,22 Z",
        pattern=fish_pattern(pattern, belly), mouth_y=64,
        eye_x=f"{ex:.1f}", eye_y=f"{ey:.1f}", eye_r=f"{r:.1f}", pupil_x=f"{ex - r * 0.25:.1f}",
        pupil_r=f"{r * 0.55:.1f}", glint_x=f"{ex - r * 0.45:.1f}", glint_y=f"{ey - r * 0.35:.1f}",
        glint_r=f"{r * 0.22:.1f}", cheek_x=f"{ex + r * 0.4:.1f}", cheek_y=f"{ey + r * 1.5:.1f}",
        cheek_r=f"{r * 0.6:.1f}", cheek_ry=f"{r * 0.35:.1f}"))


def fishes(table):
    for name, spec in FISH.items():
        table[name] = fish_picture(*spec)


# ---------------------------------------------------------------- the catalogue

def _build():
    table = {}
    buttons(table)
    cat_parts(table)
    boats(table)
    rods(table)
    lines_and_hooks(table)
    fishes(table)
    return table


_TABLE = None


def _table():
    global _TABLE
    if _TABLE is None:
        _TABLE = _build()
    return _TABLE


def names():
    return sorted(_table())


def picture(name):
    return _table()[name]
