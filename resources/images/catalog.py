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


def canvas(width, height, *parts, view=None, shrink=None):
    """A plain SVG document holding the given parts. `shrink` = (factor, x, y)
    draws them smaller about that point of the view, to keep a drawing that
    reaches past the picture's edge inside it."""
    body = Group(*parts)
    if shrink:
        factor, x, y = shrink
        body = Group(f'<g transform="translate({x} {y}) scale({factor}) translate({-x} {-y})">', body, "</g>")
    return Picture(width, height, Part("canvas.svg", w=width, h=height,
                                       view=view or f"0 0 {width} {height}", body=body))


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
    # A soft oval highlight across the top of the face (clipped to the face).
    gx, gy = m + width / 2, m + height * 0.24
    grx, gry = width * 0.38, height * 0.15
    gloss = (f"M {gx - grx:.1f},{gy:.1f} A {grx:.1f},{gry:.1f} 0 0 1 {gx + grx:.1f},{gy:.1f} "
             f"A {grx:.1f},{gry:.1f} 0 0 1 {gx - grx:.1f},{gy:.1f} Z")
    dy = depth - 3 if pressed else 0
    s = icon_scale if icon_scale is not None else min(width, height) / 140
    return Picture(round(w), round(h), Part(
        "button.svg", w=round(w), h=round(h), m=m, base_y=m + depth, bw=width, bh=height, r=r,
        color=face, light=light, dark=shade(colour, 0.55), sw=sw, dy=dy, gloss=gloss,
        m_in=m + sw / 2, bw_in=width - sw, bh_in=height - sw, r_in=max(r - sw / 2, 0),
        cx=m + width / 2, cy=m + height / 2, s=s,
        icon=icon_part if icon_part is not None else Part(f"icons/{icon}.svgf")))


def placed(picture, width, height, x, y):
    """A picture drawn at (x, y) of a larger clear picture."""
    return canvas(width, height, Group(f'<g transform="translate({x} {y})">', picture.part, "</g>"))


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
    # Quit is a quiet door going out; staying is the big inviting green play.
    with_pressed(table, "e_btn_yes", "door", "#9a8fb5", 140)
    with_pressed(table, "e_btn_no", "play", "#4fcb2f", 140, icon_scale=1.25)
    with_pressed(table, "c_coin_buy", "check", "#4fcb2f", 78, depth=7)
    with_pressed(table, "c_btn_store_3", "cross", "#ff5147", 84)
    table["c_coin_cancel.png"] = button("cross", "#ff5147", 78, depth=7)
    table["c_btn_home.png"] = button("home", "#3aa7ff", 130)
    table["c_btn_replay.png"] = button("replay", "#ff9a2e", 130)
    # The back button of a platform without a back key: small, in a corner, over every scene.
    table["c_btn_back.png"] = button("back", "#3aa7ff", 50, icon_scale=0.5, depth=6)
    # The list arrows sit where the first and last cards end: a flatter button
    # drawn at the picture's far edge keeps them off the cards.
    for name, icon, edge in (("p3_btn_up.png", "up", "top"), ("p3_btn_down.png", "down", "bottom")):
        flat = button(icon, "#3aa7ff", 96, 48, radius=22, icon_scale=0.5, depth=8)
        table[name] = placed(flat, 119, 95, (119 - flat.width) / 2, 0 if edge == "top" else 95 - flat.height)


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
    "c_cat_arm_right.png": ("cat/arm_right.svgf", (88, 200), (1.0, 1.0), (110, 200)),
    "c_cat_leg_right.png": ("cat/leg.svgf", (88, 120), (0.7, 1.0), (80, 140)),
    "c_cat_leg_left.png": ("cat/leg.svgf", (168, 120), (0.7, 1.0), (80, 140)),
}
CAT_SPACE_TOP = 400  # cat-space Y = CAT_SPACE_TOP - body y
LEG_CURVES = {"c_cat_leg_right.png": (76, 72, 70), "c_cat_leg_left.png": (156, 158, 160)}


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
HULL_PATH = ("M 12,26 Q 32,52 62,56 L 368,56 Q 396,52 412,42 Q 408,112 362,158 "
             "Q 344,163 300,163 L 112,163 Q 72,163 52,138 Q 26,92 12,26 Z")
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
                       f'stroke-width="2.5"/>' for x in motif_places(32))
    if kind == "rainbow":
        return "".join(f'<rect x="0" y="{70 + 7.5 * i}" width="426" height="7.5" fill="{c}"/>'
                       for i, c in enumerate(("#ff5147", "#ffd23a", "#4fcb2f", "#3aa7ff")))
    return "".join(shape(kind, x, 85, colour, 1.05) for x in motif_places(40))


def motif_places(spacing, first=53, last=373):
    """Motif centres spread evenly about the boat's middle, only where a whole
    motif fits inside the hull's curve."""
    centre = (first + last) / 2
    count = int((last - first) / 2 // spacing)
    return [centre + k * spacing for k in range(-count, count + 1)]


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
PAW_ON_ROD = (573, 484)          # the cat's right paw in the level, game coordinates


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


def rod_part(design, weight=1.0):
    """Rod design n; `weight` thickens the blank for small pictures of it."""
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
                grip_y=f"{paw[1]:.1f}", blank=blank, shaft=shaft, wrap=wrap, wraps=f"{2.5 * weight} 19",
                blank_outline=11 * weight, blank_width=5 * weight, wrap_width=7 * weight, ring_width=3 * weight,
                rings=rings, grip=f"M {grip_start[0]:.1f},{grip_start[1]:.1f} L {grip_end[0]:.1f},{grip_end[1]:.1f}",
                grip_colour=grip, grip_dark=shade(grip, 0.8), reel=reel, reel_dark=shade(reel, 0.7),
                reel_x=f"{reel_x:.1f}", reel_y=f"{reel_y:.1f}", charm=charm_svg)


def showcase(w, h, id):
    """The soft glow and sparkles a chosen design is shown on, so it reads as
    held up for the player rather than floating over the scene."""
    sparkles = "".join(f'<path d="M {x},{y - r} Q {x},{y} {x + r},{y} Q {x},{y} {x},{y + r} Q {x},{y} {x - r},{y} '
                       f'Q {x},{y} {x},{y - r} Z" fill="#ffffff" opacity="0.9"/>'
                       for x, y, r in ((w * 0.12, h * 0.2, w * 0.03), (w * 0.88, h * 0.3, w * 0.025),
                                       (w * 0.8, h * 0.85, w * 0.035)))
    return (f'<defs><radialGradient id="glow{id}"><stop offset="0" stop-color="#ffffff" stop-opacity="0.75"/>'
            f'<stop offset="0.6" stop-color="#fff6c8" stop-opacity="0.35"/>'
            f'<stop offset="1" stop-color="#fff6c8" stop-opacity="0"/></radialGradient></defs>'
            f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w * 0.48}" ry="{h * 0.47}" fill="url(#glow{id})"/>' + sparkles)


def rods(table):
    w, h = ROD_SIZE
    for n in range(1, len(RODS) + 1):
        table[f"p2_stick_{n}.png"] = canvas(w, h, rod_part(n))
        table[f"p1a_stick_{n}.png"] = canvas(round(w * 1.6), round(h * 1.6), showcase(w, h, f"rod{n}"), rod_part(n),
                                             view=f"0 0 {w} {h}")


# ---------------------------------------------------------------- line and hooks

STRING_SIZE = (6, 36)      # a piece of line hanging from its top-left corner
STRING_LINE_X = 3          # where the line runs in the piece
HOOK_SIZE = (48, 72)
HOOK_ON_SEGMENT = (16, -7)  # the hook's centre in the segment's space


def hook_line_end():
    """Where the segment's line ends, in the hook picture's SVG coordinates."""
    dx = STRING_LINE_X - HOOK_ON_SEGMENT[0]
    dy = 0 - HOOK_ON_SEGMENT[1]
    return HOOK_SIZE[0] / 2 + dx, HOOK_SIZE[1] / 2 - dy


WORM = ('<path d="M 39,46 c 6,3 5,7 1,10 c -4,3 -3,6 1,8" fill="none" stroke="{ink}" stroke-width="7" stroke-linecap="round"/>'
        '<path d="M 39,46 c 6,3 5,7 1,10 c -4,3 -3,6 1,8" fill="none" stroke="#ff8fab" stroke-width="3.6" stroke-linecap="round"/>')
BEAD = '<circle cx="22" cy="47" r="5.2" fill="{c}" stroke="{ink}" stroke-width="2.5"/>'
FEATHER = ('<path d="M 20,41 Q 4,47 6,60 Q 14,51 22,45 Z" fill="{c}" stroke="{ink}" stroke-width="2.5" stroke-linejoin="round"/>'
           '<path d="M 25,40 Q 38,42 41,34 Q 31,34 23,40 Z" fill="#ffd23a" stroke="{ink}" stroke-width="2.5" stroke-linejoin="round"/>')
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
        table[f"p1b_hook_{n}.png"] = canvas(w * 3, h * 3, showcase(w, h, f"hook{n}"), hook_part(n),
                                            view=f"0 0 {w} {h}")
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


def fish_picture(w, h, right, back, body, belly, fin, pattern, id=""):
    sx, sy = w / 200, h / 120
    r = min(w, h) * 0.13 + 3
    ex, ey = 0.2 * w + 2, 0.4 * h
    # Drawn a little smaller than the picture so fins and tail stay inside it.
    return canvas(w, h, shrink=(0.95, w / 2, h / 2), *[Part(
        "fish/fish.svgf", id=id, back=back, body=body, belly=belly, fin=fin, body_path=FISH_BODY,
        facing=f"translate({w} 0) scale(-1 1)" if right else "", sx=f"{sx:.4f}", sy=f"{sy:.4f}",
        tail_top=14, tail_bottom=106, dorsal="M 62,18 Q 90,-4 134,22 Z",
        pattern=fish_pattern(pattern, belly), mouth_y=64,
        eye_x=f"{ex:.1f}", eye_y=f"{ey:.1f}", eye_r=f"{r:.1f}", pupil_x=f"{ex - r * 0.25:.1f}",
        pupil_r=f"{r * 0.55:.1f}", glint_x=f"{ex - r * 0.45:.1f}", glint_y=f"{ey - r * 0.35:.1f}",
        glint_r=f"{r * 0.22:.1f}", cheek_x=f"{ex + r * 0.4:.1f}", cheek_y=f"{ey + r * 1.5:.1f}",
        cheek_r=f"{r * 0.6:.1f}", cheek_ry=f"{r * 0.35:.1f}")])


def fishes(table):
    for name, shape in FISH.items():
        table[name] = fish_picture(*shape)


# ---------------------------------------------------------------- skies and water

import math


# The scrolling strips: the scenes keep two tiles of a strip a little more
# than 1092 (water, the back tile mirrored) or 1095 (backdrops) apart while
# they drift, so each strip picture is wider than that spacing, and what it
# draws near its ends continues across the join: mirrored about the join for
# the water, repeating with the spacing for the backdrops.
STRIP_WIDTH = 1100
WATER_SPACING = 1092.5
BACKDROP_SPACING = 1095.5


def wrapped(period, items):
    """Each (x, ...) item three times, a period apart, so a picture that tiles
    with an unflipped copy of itself that far away shows no seam."""
    return [(x + k * period, *rest) for x, *rest in items for k in (-1, 0, 1)]


def sun_rays():
    return "".join(f'<path d="M 0,-64 V -84" transform="rotate({a})"/>' for a in range(0, 360, 30))


def clouds(period, places):
    return "".join(f'<use xlink:href="#cloud" transform="translate({x} {y}) scale({sc})"/>'
                   for x, y, sc in wrapped(period, places))


def islands(period, horizon, places):
    d = []
    for x, half, height in wrapped(period, places):
        d.append(f"M {x - half},{horizon} C {x - half * 0.6},{horizon - height} "
                 f"{x + half * 0.5},{horizon - height * 1.1} {x + half},{horizon} Z")
    return " ".join(d) or "M 0,0"


def sun(x, y):
    return Part("scene/sun.svgf", sun_x=x, sun_y=y, rays=sun_rays())


def sky(width, height, horizon, sun_at, cloud_places, island_places, period=None):
    """A sky with its sun at `sun_at`, or none (None): a strip that scrolls
    must leave its sun out, or the sun comes round again a tile later and two
    show at once; its scene draws one of its own that stays put."""
    period = period or width
    return Part("scene/sky.svgf", w=width, horizon=horizon, below=height - horizon,
                sun=sun(*sun_at) if sun_at else "", clouds=clouds(period, cloud_places),
                islands=islands(period, horizon, island_places))


def wave_points(width, y, amp, wavelength, flip=False):
    """A wavy line across the picture, made of whole half-waves between the two
    mirror points of a water strip's joins, so it is mirror-symmetric about each
    join (flip turns crests into troughs)."""
    start = (width - WATER_SPACING) / 2
    first = max(1, round(2 * WATER_SPACING / wavelength))
    second = max(1, round(2 * WATER_SPACING / (wavelength * 0.43)))
    sign = -1 if flip else 1
    pts = []
    for x in range(-4, width + 8, 4):
        u = math.pi * (x - start) / WATER_SPACING
        yy = y + sign * (amp * math.cos(first * u) + amp * 0.35 * math.cos(second * u))
        pts.append(f"{x},{yy:.1f}")
    return pts


def seaweed(x, bottom, height, colour, lean=1):
    d = (f"M {x},{bottom} C {x - 14 * lean},{bottom - height * 0.3} {x + 16 * lean},{bottom - height * 0.6} "
         f"{x + 2 * lean},{bottom - height}")
    ink = PALETTE["ink"]
    return (f'<path d="{d}" fill="none" stroke="{ink}" stroke-width="17" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="10" stroke-linecap="round"/>')


def sea_floor(width, height, depth, weeds, shell_at=0.3, star_at=0.62):
    """Sand along the bottom with seaweed, a shell and a starfish (at those
    fractions of the width)."""
    ink = PALETTE["ink"]
    top = height - depth
    sand = " L ".join(wave_points(width, top, 5, 260, flip=True))
    parts = [seaweed(x, height - 6, h, c, lean) for x, h, c, lean in weeds]
    parts.append(f'<path d="M -4,{height + 4} L {sand} L {width + 8},{height + 4} Z" fill="{PALETTE["sand"]}" '
                 f'stroke="{PALETTE["sand_dark"]}" stroke-width="4"/>')
    for x in range(60, width, 170):
        parts.append(f'<ellipse cx="{x}" cy="{top + depth * 0.55:.0f}" rx="5" ry="3" fill="{PALETTE["sand_dark"]}"/>')
    parts.append(shape("star", width * star_at, top + depth * 0.45, "#ff7a6e", 1.3, 2.5))
    parts.append(f'<path d="M {width * shell_at:.0f},{top + 14} q 8,-14 16,0 z" fill="#ffb0c8" stroke="{ink}" stroke-width="2.5"/>')
    return "".join(parts)


def coral(x, bottom, colour, scale=1.0):
    """A branching coral standing on the sand at (x, bottom)."""
    ink = PALETTE["ink"]
    branches = ("M 0,0 C -2,-20 -18,-26 -20,-48 M -2,-16 C 8,-28 18,-30 20,-52 M -10,-30 C -22,-34 -28,-38 -32,-30 "
                "M 10,-32 C 2,-44 4,-56 2,-66")
    return (f'<g transform="translate({x} {bottom}) scale({scale})">'
            f'<path d="{branches}" fill="none" stroke="{ink}" stroke-width="15" stroke-linecap="round"/>'
            f'<path d="{branches}" fill="none" stroke="{colour}" stroke-width="8" stroke-linecap="round"/></g>')


def stones(places):
    """Round pebbles half sunk in the sand (x, bottom, radius)."""
    ink = PALETTE["ink"]
    return "".join(f'<path d="M {x - r},{y} a {r},{r * 0.8} 0 0 1 {2 * r},0 Z" fill="#9a90b8" stroke="{ink}" '
                   f'stroke-width="4" stroke-linejoin="round"/><path d="M {x - r * 0.5},{y - r * 0.45} q {r * 0.3},{-r * 0.25} '
                   f'{r * 0.6},{-r * 0.2}" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.7"/>'
                   for x, y, r in places)


def bubbles(places):
    return "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff" fill-opacity="0.35" stroke="#ffffff" '
                   f'stroke-width="2.5" opacity="0.8"/>' for x, y, r in places)


def water(width, height, surface, amp, wavelength, id, colours=("#7fe3ff", "#2fb5e8", "#0f6fbf"),
          alphas=(1, 1, 1), behind="", front="", crest_width=6, mid_at=0.18):
    top = wave_points(width, surface, amp, wavelength)
    body = f"M -4,{height + 4} L " + " L ".join(top) + f" L {width + 8},{height + 4} Z"
    crest = "M " + " L ".join(top)
    return Part("scene/water.svgf", id=id, top=colours[0], mid=colours[1], deep=colours[2],
                top_alpha=alphas[0], mid_alpha=alphas[1], deep_alpha=alphas[2], mid_at=mid_at, body=body, crest=crest,
                crest_width=crest_width, crest_shadow=crest_width, behind=behind, front=front)


def faded_ends(width, height, overlap, opacity, id, body):
    """`body` fading out over `overlap` units at both ends of the strip. Two
    layers of opacity a*m and a*n show as 1 - (1 - a*m)(1 - a*n); the ramp
    m(t) = (1 - (1 - a)^t) / a across the overlap makes that exactly `opacity`
    wherever the ramps of two tiles meet end to end, and close to it for the
    strip's other opacities."""
    steps = [k / 8 for k in range(9)]
    ramp = [(1 - (1 - opacity) ** t) / opacity for t in steps]
    stops = [(t * overlap / width, m) for t, m in zip(steps, ramp)]
    stops += [(1 - at, m) for at, m in reversed(stops)]
    stop_text = "\n".join(f'    <stop offset="{at:.6f}" stop-color="#ffffff" stop-opacity="{m:.4f}"/>'
                          for at, m in stops)
    return Part("scene/strip_ends.svgf", id=id, w=width, h=height, stops=stop_text, body=body)


SUN_SIZE = 244  # the sun's glow, 120 across each way, and a little room
HOME_CLOUDS = [(120, 90, 1.0), (420, 150, 0.7), (640, 70, 0.9), (1020, 130, 0.8)]
LEVEL_CLOUDS = [(90, 110, 0.8), (330, 60, 1.0), (610, 130, 0.7), (1040, 80, 0.9)]


def skies_and_water(table):
    # The title's and the levels' backdrops scroll as endless strips: their
    # sun is a picture of its own (c_sun.png) that each scene keeps still.
    table["h_bg.jpg"] = canvas(STRIP_WIDTH, 640, sky(STRIP_WIDTH, 640, 280, None, HOME_CLOUDS,
                                              [(200, 120, 34), (330, 70, 22), (760, 150, 40), (1060, 90, 26)],
                                              period=BACKDROP_SPACING))
    table["p2_bg.png"] = canvas(STRIP_WIDTH, 640, sky(STRIP_WIDTH, 640, 214, None, LEVEL_CLOUDS,
                                               [(150, 110, 30), (560, 80, 20), (980, 140, 36)],
                                               period=BACKDROP_SPACING))
    # The preparation scenes' sky: its sun placed as the splash's is.
    table["p1_bg.png"] = canvas(1096, 640, sky(1096, 640, 214, (850, 124), HOME_CLOUDS,
                                               [(240, 130, 32), (700, 90, 22)]))
    weeds_far = [(90, 120, "#3fbf5a", 1), (130, 80, "#5fd87a", -1), (520, 100, "#3fbf5a", 1),
                 (860, 130, "#2fa64e", -1), (900, 90, "#5fd87a", 1)]
    w = STRIP_WIDTH
    table["h_water_2.png"] = canvas(w, 640, water(w, 640, 292, 5, 150, "far",
                                                  front=sea_floor(w, 640, 46, weeds_far)))
    # The near water passes over the title's fish: a light, clear blue that
    # tints them without greying them. Being see-through, it would show
    # darker where its two tiles overlap, so its ends fade out over the
    # overlap, exactly for its deep water over the sand.
    table["h_water_1.png"] = canvas(w, 640, faded_ends(w, 640, w - WATER_SPACING, 0.4, "near", water(
        w, 640, 314, 8, 210, "near", colours=("#9aeaff", "#22b4f2", "#1577d6"), alphas=(0.85, 0.14, 0.4), mid_at=0.05,
        front=bubbles([(200, 420, 8), (215, 395, 5), (640, 500, 10), (660, 470, 6), (930, 380, 7)])
        # The weeds in front stop short of the bottom edge, which a tall
        # screen's margin stretches downwards into stripes.
        + seaweed(330, 626, 90, "#2fa64e", -1) + seaweed(760, 626, 70, "#3fbf5a", 1), crest_width=8)))
    weeds = [(80, 140, "#3fbf5a", 1), (120, 90, "#5fd87a", -1), (420, 110, "#2fa64e", 1),
             (700, 150, "#3fbf5a", -1), (740, 100, "#5fd87a", 1), (1000, 120, "#2fa64e", -1)]
    # The near water of the preparation scenes and the levels: sunlight
    # slanting down from the surface, and coral and stones on the sand, all
    # well clear of the strip's ends.
    rays = "".join(f'<path d="M {x},250 h {wd} l {-70 + wd},390 h {-wd - 40} Z" fill="#ffffff" opacity="0.07"/>'
                   for x, wd in ((180, 60), (430, 90), (660, 50), (860, 80)))
    table["p2_water_1.png"] = canvas(w, 640, water(w, 640, 245, 6, 170, "front", behind="",
                                                   front=rays + sea_floor(w, 640, 40, weeds)
                                                      + coral(250, 616, "#ff7aa8") + coral(905, 614, "#ff9a5c", 0.8)
                                                      + stones([(560, 620, 26), (590, 624, 16), (160, 624, 14)])
                                                      + bubbles([(300, 380, 7), (312, 356, 4), (880, 300, 6)])))
    table["c_sun.png"] = canvas(SUN_SIZE, SUN_SIZE, sun(SUN_SIZE / 2, SUN_SIZE / 2))
    table["p2_water_2.png"] = canvas(1096, 640, water(1096, 640, 222, 5, 130, "back",
                                                      colours=("#b8f0ff", "#5fd0f5", "#2fa0e0"), crest_width=4))


# ---------------------------------------------------------------- coins, bars, badges

def coin(cx, cy, scale=1.0):
    return Part("ui/coin.svgf", cx=cx, cy=cy, s=scale)


def label(text, x, y, size, colour="#ffffff", outline=None, stroke=None):
    return Part("ui/label.svgf", text=text, x=x, y=y, size=size, colour=colour,
                outline=outline or PALETTE["ink"], stroke=stroke if stroke is not None else size * 0.22)


PRICES = [50, 60, 80, 100]
BADGE_LEFT = 50  # where the price badge begins in its 104 x 50 picture
BAR_SIZE = (190, 26)
SCORE_BAR_AT = (70, 540)   # bottom-left corners, game coordinates
TIME_BAR_AT = (873, 538)

FISH_ICON = ('<path d="M -15,0 Q -6,-11 6,-5 L 15,-11 L 13,0 L 15,11 L 6,5 Q -6,11 -15,0 Z" fill="#ff9a2e" '
             'stroke="{ink}" stroke-width="3" stroke-linejoin="round"/><circle cx="-8" cy="-2" r="2.2" fill="{ink}"/>')
CLOCK_ICON = ('<circle r="16" fill="#ffffff" stroke="{ink}" stroke-width="3.5"/>'
              '<path d="M 0,-10 V 0 L 7,5" fill="none" stroke="{ink}" stroke-width="4" stroke-linecap="round"/>'
              '<path d="M -12,-17 l -5,-5 M 12,-17 l 5,-5" stroke="{ink}" stroke-width="5" stroke-linecap="round"/>')


def bar_frame(at, colour, icon, id):
    bw, bh = BAR_SIZE
    bx, by = at[0], 640 - at[1] - bh
    return Part("ui/frame.svgf", id=id, bx=bx + 2, by=by + 2, bw=bw - 4, bh=bh - 4, r_in=9,
                fx=bx - 9, fy=by - 9, fw=bw + 18, fh=bh + 18, r_out=20,
                fx2=bx - 5, fy2=by - 5, fw2=bw + 10, fh2=bh + 10, r_mid=16, colour=colour,
                icon_x=bx - 26, icon_y=by + bh / 2, icon=icon.format(ink=PALETTE["ink"]))


# The coin counter's picture is centred on its node; the scenes put the
# number's label 25 right of that centre and 2 lower, so the picture draws the
# coin to the left and a light pill under the number.
COUNTER_SIZE = (156, 64)
COUNTER_LABEL_AT = (25, -2)


def coin_counter():
    w, h = COUNTER_SIZE
    cx, cy = w / 2, h / 2
    lx, ly = cx + COUNTER_LABEL_AT[0], cy - COUNTER_LABEL_AT[1]
    ink = PALETTE["ink"]
    left, right, half = lx - 41, lx + 49, 20
    pill = (f'<rect x="{left}" y="{ly - half + 4}" width="{right - left}" height="{2 * half}" rx="{half}" '
            f'fill="{ink}" opacity="0.3"/>'
            f'<rect x="{left}" y="{ly - half}" width="{right - left}" height="{2 * half}" rx="{half}" '
            f'fill="#fff7d6" stroke="{ink}" stroke-width="4.5"/>'
            f'<path d="M {left + 22},{ly - half + 7} H {right - 16}" stroke="#ffffff" stroke-width="5" '
            f'stroke-linecap="round" opacity="0.9"/>')
    return canvas(w, h, pill, coin(cx - 34, cy - 1, 1.12))


def coins_and_bars(table):
    table["c_coin.png"] = canvas(46, 48, coin(23, 23, 0.95))
    table["c_coin_menu.png"] = coin_counter()
    # Price tags: the tag's node sits on the right half of its list card, so the
    # picture draws a compact badge in its upper right corner, over the card's
    # right edge; the card draws its design clear of that corner.
    ink = PALETTE["ink"]
    for m, price in enumerate(PRICES, start=1):
        table[f"c_coin_{m}.png"] = canvas(104, 50, (
            f'<rect x="{BADGE_LEFT}" y="7" width="{100 - BADGE_LEFT}" height="28" rx="14" fill="{ink}" opacity="0.35"/>'
            f'<rect x="{BADGE_LEFT}" y="4" width="{100 - BADGE_LEFT}" height="28" rx="14" fill="#fff7d6" '
            f'stroke="{ink}" stroke-width="4"/>'),
            # Three figures take a smaller coin, so they keep clear of it and
            # of the badge's end at a size that still reads.
            coin(BADGE_LEFT + 11, 18, 0.5) if price < 100 else coin(BADGE_LEFT + 9, 18, 0.4),
            label(str(price), 86 if price < 100 else 83, 26 if price < 100 else 25, 19 if price < 100 else 15,
                  colour="#e8691a", outline="#ffffff", stroke=4))
    for m in range(1, 7):
        table[f"c_note_{m}.png"] = canvas(56, 58, (
            f'<circle cx="28" cy="31" r="24" fill="#b51f2f"/><circle cx="28" cy="28" r="24" fill="#ff3b4a" '
            f'stroke="#ffffff" stroke-width="4"/>'), label(str(m), 28, 42, 34, stroke=6))
    bw, bh = BAR_SIZE
    table["c_bar.png"] = canvas(bw, bh, (
        '<defs><linearGradient id="bar" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#d6ff6a"/>'
        '<stop offset="0.5" stop-color="#7ee02f"/><stop offset="1" stop-color="#3fae1f"/></linearGradient></defs>'
        f'<rect x="0" y="0" width="{bw + 20}" height="{bh}" rx="11" fill="url(#bar)"/>'
        f'<rect x="6" y="4" width="{bw}" height="6" rx="3" fill="#ffffff" opacity="0.55"/>'))
    table["c_bag_back.png"] = canvas(1096, 640, bar_frame(SCORE_BAR_AT, "#ffb62e", FISH_ICON, "score"))
    table["c_clock_bar.png"] = canvas(1096, 640, bar_frame(TIME_BAR_AT, "#5fb8ff", CLOCK_ICON, "time"))
    # The small float that rests beside the rod tip.
    table["circle.png"] = canvas(40, 40, (
        f'<circle cx="20" cy="20" r="16" fill="#ffffff" stroke="{PALETTE["ink"]}" stroke-width="4"/>'
        f'<path d="M 4,20 A 16,16 0 0 1 36,20 Z" fill="#ff4d4d" stroke="{PALETTE["ink"]}" stroke-width="4" stroke-linejoin="round"/>'
        '<circle cx="13" cy="13" r="3.5" fill="#ffffff" opacity="0.9"/>'))


# ---------------------------------------------------------------- design lists

def card(width, height, art, art_transform, fill="#fff7e6", inner="#d9f4ff"):
    return canvas(width + 8, height + 12, Part("ui/card.svgf", cw=width, ch=height, iw=width - 16,
                                               ih=height - 16, fill=fill, inner=inner, art=art,
                                               art_transform=art_transform))


def rod_icon(design, x, y, scale, weight=2.2):
    return f'<g transform="translate({x} {y}) scale({scale})">{rod_part(design, weight).text()}</g>'


def hook_icon(design, x, y, scale):
    return f'<g transform="translate({x} {y}) scale({scale})">{hook_part(design).text()}</g>'


def boat_icon(design, x, y, scale):
    return (f'<g transform="translate({x} {y}) scale({scale})">{boat_part(design, "i").text()}'
            f'{trim_part(design, "i").text()}</g>')


def design_lists(table):
    for n in range(1, len(BOATS) + 1):
        table[f"p1_btn_1_{n}.png"] = card(146, 84, boat_icon(n, 14, 28, 0.24), "")
    for n in range(1, len(RODS) + 1):
        table[f"p2_btn_1_{n}.png"] = card(146, 128, rod_icon(n, 10, 34, 0.46), "rotate(14 77 68)")
    for n in range(1, len(HOOKS) + 1):
        table[f"p1b_btn_1_{n}.png"] = card(146, 128, hook_icon(n, 14, -12, 1.75), "")
    # The tabs that open each list.
    table["p1_btn_1.png"] = button(None, "#ff9a2e", 96, icon_part=boat_icon(1, -40, -22, 0.19), icon_scale=1)
    table["p2_btn_1.png"] = button(None, "#ff9a2e", 124, icon_part=Group('<g transform="rotate(6)">', rod_icon(3, -64, -37, 0.46, 1.6), "</g>"), icon_scale=1)
    table["p1b_btn_1.png"] = button(None, "#ff9a2e", 124, icon_part=hook_icon(4, -40, -66, 1.6), icon_scale=1)
    # The same tabs showing each design: the scenes lay the chosen one over the tab.
    for n in range(1, len(BOATS) + 1):
        table[f"p1_btn_icon_{n}.png"] = button(None, "#ff9a2e", 96, icon_part=boat_icon(n, -40, -22, 0.19), icon_scale=1)
    for n in range(1, len(RODS) + 1):
        table[f"p2_btn_icon_{n}.png"] = button(None, "#ff9a2e", 124, icon_part=Group(
            '<g transform="rotate(6)">', rod_icon(n, -64, -37, 0.46, 1.6), "</g>"), icon_scale=1)
    for n in range(1, len(HOOKS) + 1):
        table[f"p1b_btn_icon_{n}.png"] = button(None, "#ff9a2e", 124, icon_part=hook_icon(n, -40, -66, 1.6), icon_scale=1)


# ---------------------------------------------------------------- title, home, map

CAT_ORDER = ["cat/ear.svgf", "cat/tail.svgf", "cat/arm_right.svgf", "leg_right", "leg_left",
             "cat/body.svgf", "cat/head.svgf", "cat/eyes_green.svgf", "cat/eyes_pupils.svgf",
             "cat/eye_open.svgf", "cat/mouth.svgf", "cat/nose.svgf", "cat/eyebrows.svgf", "cat/arm_left.svgf"]
CAT_FACE = ["cat/ear.svgf", "cat/head.svgf", "cat/eyes_green.svgf", "cat/eyes_pupils.svgf",
            "cat/eye_open.svgf", "cat/mouth.svgf", "cat/nose.svgf", "cat/eyebrows.svgf"]


def cat_drawing(transform, templates=CAT_ORDER):
    """The whole cat (or only its face) drawn from the puppet's own parts."""
    fur = Part("cat/fur.svgf")
    parts = []
    for t in templates:
        if t.startswith("leg_"):
            x, x2, x3 = LEG_CURVES[f"c_cat_{t}.png"]
            parts.append(Part("cat/leg.svgf", x=x, x2=x2, x3=x3))
        else:
            parts.append(Part(t, fur_defs=fur))
    return Group(f'<g transform="{transform}">', *parts, "</g>")


def title(x, y, size):
    return Part("scene/title.svgf", x=x, x2=x + size * 0.6, y1=y, y2=y + size * 0.92, size=size,
                outer=size * 0.3, inner=size * 0.16)


STAR_POINTS = [(898, 380), (748, 460), (598, 520), (428, 470), (293, 380), (213, 270), (68, 250)]
MAP_STARTS = [(1028, 300), (998, 420)]
STAR_COLOURS = ["#ffd23a", "#ff9a2e", "#ff5d7a", "#b45cf0", "#3aa7ff", "#1fbfb8", "#4fcb2f"]


def route(points):
    """A smooth path through the points (game coordinates), as SVG path data."""
    pts = [(x, 640 - y) for x, y in points]
    d = [f"M {pts[0][0]},{pts[0][1]}"]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        d.append(f"Q {mx + (y1 - y0) * 0.18:.0f},{my - (x1 - x0) * 0.18:.0f} {x1},{y1}")
    return " ".join(d)


def island(x, y, rx, ry, palm=True):
    ink = PALETTE["ink"]
    out = [f'<ellipse cx="{x}" cy="{y + 6}" rx="{rx + 14}" ry="{ry + 10}" fill="#bff3ff" opacity="0.7"/>',
           f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{PALETTE["sand"]}" stroke="{ink}" stroke-width="5"/>',
           f'<ellipse cx="{x - rx * 0.2}" cy="{y - ry * 0.25}" rx="{rx * 0.6}" ry="{ry * 0.5}" fill="#5fcf6a"/>']
    if palm:
        out.append(f'<path d="M {x + 4},{y - 4} Q {x + 10},{y - 40} {x - 2},{y - 62}" fill="none" stroke="{ink}" '
                   f'stroke-width="11" stroke-linecap="round"/><path d="M {x + 4},{y - 4} Q {x + 10},{y - 40} {x - 2},{y - 62}" '
                   f'fill="none" stroke="#c98a4a" stroke-width="6" stroke-linecap="round"/>')
        for dx, dy in ((-30, 8), (28, 10), (-20, -16), (22, -14)):
            out.append(f'<path d="M {x - 2},{y - 62} q {dx * 0.5},{dy - 14} {dx},{dy}" fill="none" stroke="{ink}" '
                       f'stroke-width="12" stroke-linecap="round"/><path d="M {x - 2},{y - 62} q {dx * 0.5},{dy - 14} {dx},{dy}" '
                       f'fill="none" stroke="#3fbf5a" stroke-width="7" stroke-linecap="round"/>')
    return "".join(out)


# The hand hint: a glove pointing up, turned HAND_TILT degrees clockwise, its
# fingertip at HAND_TIP of a HAND_SIZE picture centred on the boat (the map
# places both at one point; the boat is 150 x 120). The level's first-time
# hint uses the same picture, anchored at the fingertip and turned to point down.
HAND_SIZE = (220, 440)
HAND_TIP = (100, 274)
HAND_TILT = 16


def star_trails(k):
    """The dotted sea route that star k draws: on to the next star, and for
    star 1 back to where the boat waits on either page. The two pages share
    their stars but not their sea (page two is the first one mirrored), so the
    route is drawn with the stars rather than on the sea."""
    legs = [[STAR_POINTS[k - 1], STAR_POINTS[k]]] if k < len(STAR_POINTS) else []
    if k == 1:
        legs += [[start, STAR_POINTS[0]] for start in MAP_STARTS]
    return [route(leg) for leg in legs]


def map_star(k, colour):
    """Star k, centred on its picture, over the route it draws; the picture is
    as large as the route needs (the stars after it cover the route's ends)."""
    ink = PALETTE["ink"]
    sx, sy = STAR_POINTS[k - 1]
    # The route's far ends, measured from the star; the margin holds the
    # curves' bulge and the line's width.
    ends = STAR_POINTS[k - 1:k + 1] + (MAP_STARTS if k == 1 else [])
    reach = max(abs(x - sx) for x, _ in ends)
    reach_y = max(abs(y - sy) for _, y in ends)
    w, h = 2 * (reach + 50), 2 * (reach_y + 50)
    # The picture's centre is the star: game point (sx, sy) lands on (w/2, h/2).
    view = f"{sx - w / 2} {640 - sy - h / 2} {w} {h}"
    trails = "".join(f'<path d="{d}" fill="none" stroke="{ink}" stroke-width="14" stroke-linecap="round" opacity="0.25"/>'
                     f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="9" stroke-dasharray="4 20" '
                     f'stroke-linecap="round"/>' for d in star_trails(k))
    cx, cy = sx, 640 - sy
    star = (f'<path d="{SHAPES["star"]}" transform="translate({cx} {cy + 4}) scale(3.6)" fill="{ink}" opacity="0.3"/>'
            f'<path d="{SHAPES["star"]}" transform="translate({cx} {cy}) scale(3.6)" fill="{colour}" stroke="{ink}" '
            f'stroke-width="1.4" stroke-linejoin="round"/>')
    return canvas(w, h, trails, star, label(str(k), cx, cy + 14, 30, stroke=6), view=view)


def map_pictures(table):
    ink = PALETTE["ink"]
    sea = ('<defs><radialGradient id="mapsea" cx="0.5" cy="0.45" r="0.75"><stop offset="0" stop-color="#6fe0ff"/>'
           '<stop offset="1" stop-color="#1f8fd8"/></radialGradient></defs>'
           '<rect width="1096" height="640" fill="url(#mapsea)"/>')
    ripples = "".join(f'<path d="M {x},{y} q 12,-8 24,0 t 24,0" fill="none" stroke="#ffffff" stroke-width="4" '
                      f'stroke-linecap="round" opacity="0.55"/>'
                      for x, y in ((140, 470), (330, 580), (520, 420), (690, 600), (860, 560), (980, 160),
                                   (760, 330), (420, 300), (150, 180), (600, 250)))
    # The islands lie clear of the stars on both pages (the second page shows
    # them mirrored), so no palm grows through a star.
    islands_svg = (island(610, 370, 110, 50) + island(180, 120, 90, 40) + island(930, 560, 80, 34)
                   + island(330, 560, 60, 26, palm=False) + island(980, 250, 30, 14, palm=False)
                   + island(70, 540, 55, 24))
    # The compass stands far enough in from the edge that a wide screen's
    # margin, which continues the sea mirrored, shows no second one.
    compass = (f'<g transform="translate(870 70)"><circle r="44" fill="#fff4de" stroke="{ink}" stroke-width="5"/>'
               f'<path d="M 0,-38 L 9,0 L 0,38 L -9,0 Z" fill="#ff5147" stroke="{ink}" stroke-width="3"/>'
               f'<path d="M -38,0 L 0,-9 L 38,0 L 0,9 Z" fill="#3aa7ff" stroke="{ink}" stroke-width="3"/></g>')
    chest = (f'<g transform="translate(600 345)"><rect x="-26" y="-16" width="52" height="34" rx="6" fill="#c9772e" '
             f'stroke="{ink}" stroke-width="4"/><path d="M -26,-6 H 26" stroke="{PALETTE["gold"]}" stroke-width="6"/>'
             f'<rect x="-6" y="-10" width="12" height="12" rx="3" fill="{PALETTE["gold"]}" stroke="{ink}" stroke-width="3"/></g>')
    table["s1_bg.png"] = canvas(1096, 640, sea, ripples, islands_svg, chest, compass)
    for k, colour in enumerate(STAR_COLOURS, start=1):
        table[f"s1_star_{k}.png"] = map_star(k, colour)
    # The cat sits in the boat: its chin tucks behind the hull.
    table["s1_boat.png"] = canvas(150, 120, cat_drawing("translate(56 16) scale(0.22)", CAT_FACE),
                                  boat_icon(1, 7, 56, 0.32),
                                  f'<path d="M 28,60 V 14" stroke="{ink}" stroke-width="5"/>'
                                  f'<path d="M 30,14 L 58,24 L 30,34 Z" fill="#ff5147" stroke="{ink}" stroke-width="4" stroke-linejoin="round"/>')
    glove = (f'<g stroke="{ink}" stroke-width="5" stroke-linejoin="round" fill="#ffffff">'
             f'<path d="M 36,80 V 28 Q 36,16 48,16 Q 60,16 60,28 V 58 Q 74,52 80,62 Q 88,60 90,72 Q 100,72 98,90 '
             f'L 94,112 Q 90,130 70,132 H 52 Q 36,130 30,116 L 20,96 Q 14,84 24,80 Q 30,78 36,86 Z"/>'
             f'<path d="M 60,58 V 76 M 80,62 V 80" fill="none"/>'
             f'<rect x="30" y="128" width="66" height="18" rx="7" fill="#3aa7ff"/></g>')
    # The map's hand stands at the boat's own place, so its picture is centred
    # on the boat: the hand comes from below, tilted, its fingertip on the
    # hull, clear of the boat and the cat; little lines show the tap.
    tx, ty = HAND_TIP
    # The tap lines sit beside the fingertip and a little behind it, so the
    # fingertip stays the hand's foremost point.
    taps = "".join(f'<path d="M {tx + 20 * math.sin(math.radians(a))},{ty - 20 * math.cos(math.radians(a))} '
                   f'L {tx + 32 * math.sin(math.radians(a))},{ty - 32 * math.cos(math.radians(a))}" '
                   f'stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>'
                   for a in (HAND_TILT + side * spread for side in (-1, 1) for spread in (98, 132)))
    table["c_hand.png"] = canvas(*HAND_SIZE, f'<g transform="translate({tx} {ty}) rotate({HAND_TILT}) translate(-48 -16)">'
                                             f'{glove}</g>', taps)


def home_pictures(table):
    ink = PALETTE["ink"]
    # The name stands on a soft cloud of its own, so the fishing line that
    # swings from the rod tip behind it passes behind the cloud, never through
    # the letters.
    cloud = "".join(f'<circle cx="{x}" cy="{y + 4}" r="{r - 8}"/>' for x, y, r in (
        (70, 86, 58), (150, 64, 60), (236, 60, 58), (318, 78, 56), (360, 122, 44), (300, 162, 52), (214, 170, 50),
        (120, 150, 56), (64, 128, 48)))
    plate = (f'<g fill="{ink}" opacity="0.18" transform="translate(0 8)">{cloud}</g>'
             f'<g fill="#ffffff" stroke="#bfe6ff" stroke-width="10">{cloud}</g><g fill="#ffffff">{cloud}</g>')
    table["h_name.png"] = canvas(420, 230, plate, title(196, 100, 96),
                                 f'<g transform="translate(330 178)">{shape("fish", 0, 0, "#ffd23a", 2.6, 1.6)}</g>')
    table["h_wire.png"] = canvas(70, 400, (
        # The line leaves the rod tip at the top-left corner and hangs slightly
        # inward, so the float and the hook on it stay inside the picture.
        f'<path d="M 3,-4 L 22,350" stroke="#35303f" stroke-width="2.6"/>'
        f'<g transform="translate(17 258)"><ellipse rx="11" ry="14" fill="#ffffff" stroke="{ink}" stroke-width="3.5"/>'
        f'<path d="M -11,0 A 11,14 0 0 1 11,0 Z" fill="#ff4d4d" stroke="{ink}" stroke-width="3.5" stroke-linejoin="round"/>'
        f'<path d="M 0,-14 V -21" stroke="{ink}" stroke-width="3.5" stroke-linecap="round"/></g>'),
        hook_icon(2, 10, 314, 1.2))
    # The title boat: boat design 1 with the cat fishing; the rod tip holds the swinging line.
    rod = ("M 350,150 Q 150,40 7,15")
    table["h_boat.png"] = canvas(660, 430,
                                 cat_drawing("translate(346.8 -4) scale(0.4)"),
                                 boat_icon(1, 159.6, 108, 0.8),
                                 f'<path d="{rod}" fill="none" stroke="{ink}" stroke-width="11" stroke-linecap="round"/>'
                                 f'<path d="{rod}" fill="none" stroke="#a0662e" stroke-width="5" stroke-linecap="round"/>'
                                 f'<path d="M 336,140 L 392,172" stroke="{ink}" stroke-width="20" stroke-linecap="round"/>'
                                 f'<path d="M 336,140 L 392,172" stroke="#e0aa6e" stroke-width="12" stroke-linecap="round"/>'
                                 f'<circle cx="346" cy="160" r="12" fill="#c9ced6" stroke="{ink}" stroke-width="5"/>'
                                 f'<ellipse cx="352" cy="140" rx="16" ry="13" fill="{PALETTE["cream"]}" stroke="{ink}" stroke-width="5"/>')
    # Its sun far enough in from the side that the margin of a wide screen,
    # which continues the picture mirrored, shows no second one, and its glow
    # clear of the top, which a tall screen's margin stretches upwards.
    sky_part = sky(1096, 640, 330, (860, 124), HOME_CLOUDS, [(160, 120, 30), (700, 90, 24)])
    sea = water(1096, 640, 500, 7, 200, "splash", front=sea_floor(1096, 640, 44, [(90, 120, "#3fbf5a", 1),
                                                                                  (980, 140, "#2fa64e", -1)]))
    table["Splash.png"] = canvas(1096, 640, sky_part,
                                 # The red boat rides high enough for its hull to show, as everywhere else.
                                 cat_drawing("translate(420 204) scale(0.8)", CAT_FACE),
                                 boat_icon(1, 366, 352, 0.86), sea, title(508, 130, 120),
                                 fish_at(170, 560, "p12_fish_1.png"), fish_at(880, 540, "p12_fish_3.png"),
                                 fish_at(760, 600, "p12_fish_6.png"))


def fish_at(x, y, name):
    w, h, *rest = FISH[name]
    pic = fish_picture(w, h, *rest, id=name.split(".")[0])
    return f'<g transform="translate({x - w / 2} {y - h / 2})">{pic.part.values["body"].text()}</g>'


# ---------------------------------------------------------------- popups and dialogs

def panel(x, y, w, h, colour, id, r=40):
    return Part("scene/panel.svgf", id=id, x=x, y=y, y_shadow=y + 10, w=w, h=h, r=r, colour=colour,
                light=shade(colour, 1.5), x_in=x + 16, y_in=y + 16, w_in=w - 32, h_in=h - 32, r_in=r - 12)


SHADE = '<rect width="1096" height="640" fill="#1d1530" opacity="0.35"/>'


def ribbon(cx, y, w, colour):
    ink = PALETTE["ink"]
    return (f'<path d="M {cx - w / 2 - 30},{y + 10} l 40,0 l 0,44 l -40,0 l 14,-22 Z" fill="{shade(colour, 0.7)}" stroke="{ink}" stroke-width="5" stroke-linejoin="round"/>'
            f'<path d="M {cx + w / 2 + 30},{y + 10} l -40,0 l 0,44 l 40,0 l -14,-22 Z" fill="{shade(colour, 0.7)}" stroke="{ink}" stroke-width="5" stroke-linejoin="round"/>'
            f'<rect x="{cx - w / 2}" y="{y}" width="{w}" height="50" rx="10" fill="{colour}" stroke="{ink}" stroke-width="5"/>')


def big_star(x, y, scale, colour="#ffd23a"):
    return (f'<path d="{SHAPES["star"]}" transform="translate({x} {y}) scale({scale})" fill="{colour}" '
            f'stroke="{PALETTE["ink"]}" stroke-width="{6 / scale:.2f}" stroke-linejoin="round"/>')


def sparkles(places):
    """Four-pointed white sparkles (x, y, radius)."""
    return "".join(f'<path d="M {x},{y - r} Q {x},{y} {x + r},{y} Q {x},{y} {x},{y + r} Q {x},{y} {x - r},{y} '
                   f'Q {x},{y} {x},{y - r} Z" fill="#ffffff" stroke="{PALETTE["ink"]}" stroke-width="2"/>'
                   for x, y, r in places)


def trophy(x, y):
    ink, gold, dark = PALETTE["ink"], PALETTE["gold"], PALETTE["gold_dark"]
    return (f'<g transform="translate({x} {y}) scale(0.85)">'
            f'<path d="M -26,-24 Q -46,-24 -42,-6 Q -38,8 -18,10 M 26,-24 Q 46,-24 42,-6 Q 38,8 18,10" fill="none" '
            f'stroke="{ink}" stroke-width="12" stroke-linecap="round"/>'
            f'<path d="M -26,-24 Q -46,-24 -42,-6 Q -38,8 -18,10 M 26,-24 Q 46,-24 42,-6 Q 38,8 18,10" fill="none" '
            f'stroke="{gold}" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M -30,-32 H 30 Q 30,14 0,20 Q -30,14 -30,-32 Z" fill="{gold}" stroke="{ink}" stroke-width="6" stroke-linejoin="round"/>'
            f'<path d="M -18,-24 Q -18,4 -4,10" fill="none" stroke="#fff6b0" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="M -8,20 H 8 V 32 H -8 Z" fill="{dark}" stroke="{ink}" stroke-width="5"/>'
            f'<rect x="-22" y="32" width="44" height="12" rx="4" fill="{dark}" stroke="{ink}" stroke-width="5"/>'
            f'{shape("star", 0, -8, "#ffffff", 0.9, 2)}</g>')


def banner_fish(x, y, flip):
    facing = "scale(-1 1)" if flip else ""
    return (f'<g transform="translate({x} {y}) {facing}">{shape("fish", 0, 0, "#ff9a2e", 1.8, 1.6)}'
            f'<circle cx="-10" cy="-1" r="2.2" fill="{PALETTE["ink"]}"/></g>')


def sleepy_fish(x, y):
    ink = PALETTE["ink"]
    return (f'<g transform="translate({x} {y})">{shape("fish", 0, 0, "#9fc8ff", 3.0, 1.2)}'
            f'<path d="M -22,-3 q 5,5 10,0" fill="none" stroke="{ink}" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="M -26,8 q 4,-2 8,0" fill="none" stroke="{ink}" stroke-width="2.5" stroke-linecap="round"/></g>')


def alarm_clock(x, y):
    ink = PALETTE["ink"]
    return (f'<g transform="translate({x} {y})">'
            f'<path d="M -44,-52 a 22,22 0 0 1 30,-8 Z M 44,-52 a 22,22 0 0 0 -30,-8 Z" fill="#ff5147" stroke="{ink}" stroke-width="5" stroke-linejoin="round"/>'
            f'<path d="M -30,50 l -12,16 M 30,50 l 12,16" stroke="{ink}" stroke-width="9" stroke-linecap="round"/>'
            f'<circle r="62" fill="#ff5147" stroke="{ink}" stroke-width="7"/><circle r="48" fill="#ffffff" stroke="{ink}" stroke-width="4"/>'
            f'<path d="M 0,-34 V 0 H 28" fill="none" stroke="{ink}" stroke-width="8" stroke-linecap="round"/>'
            f'<circle cx="-16" cy="18" r="4" fill="{ink}"/><circle cx="16" cy="18" r="4" fill="{ink}"/>'
            f'<path d="M -10,34 Q 0,27 10,34" fill="none" stroke="{ink}" stroke-width="4" stroke-linecap="round"/></g>')


def popups(table):
    ink = PALETTE["ink"]
    # Result popups: full screen, the two buttons at (468, 280) and (628, 280) of the picture.
    # The banners say the outcome without words: a trophy with sparkles and
    # caught fish for a win, a sleepy fish for time running out.
    table["p12_complete.png"] = canvas(1096, 640, panel(318, 110, 460, 370, "#ffb62e", "win"),
                                       ribbon(548, 86, 300, "#4fcb2f"), banner_fish(456, 111, False),
                                       banner_fish(640, 111, True), sparkles([(500, 96, 9), (598, 128, 8), (604, 90, 6)]),
                                       trophy(548, 94),
                                       # The stars' empty places; a win pops a star into each, one by one.
                                       big_star(440, 215, 4.6, "#e59a0b"), big_star(548, 195, 6.2, "#e59a0b"),
                                       big_star(656, 215, 4.6, "#e59a0b"))
    table["p12_score.png"] = canvas(1096, 640, panel(318, 110, 460, 370, "#7fb8ff", "lose"),
                                    ribbon(548, 86, 300, "#ff5147"), sleepy_fish(530, 112),
                                    label("z", 604, 112, 24, stroke=6), label("z", 624, 98, 30, stroke=7),
                                    alarm_clock(548, 222))
    # Coin store: price text at (198, 196), buy at (118, 70), cancel at (248, 70)
    # of the picture. The panel frames them wholly on screen: a locked design
    # card opening, its price on a coin pill, and the two buttons on its foot.
    # The card's middle is left for the design being bought (drawn by a node
    # of the store); a small padlock badge on its corner says it is locked.
    locked_card = (f'<g transform="translate(198 352)">'
                   f'<rect x="-64" y="-52" width="128" height="104" rx="18" fill="{ink}" opacity="0.3" transform="translate(0 6)"/>'
                   f'<rect x="-64" y="-52" width="128" height="104" rx="18" fill="#fff7e6" stroke="{ink}" stroke-width="6"/>'
                   f'<rect x="-54" y="-42" width="108" height="84" rx="12" fill="#d9f4ff"/>'
                   f'<g transform="translate(52 -40) scale(0.62)"><path d="M -20,0 V -16 a 20,20 0 0 1 40,0 V -10" fill="none" stroke="{ink}" stroke-width="14" stroke-linecap="round"/>'
                   f'<path d="M -20,0 V -16 a 20,20 0 0 1 40,0 V -10" fill="none" stroke="#c9ced6" stroke-width="7" stroke-linecap="round"/>'
                   f'<rect x="-30" y="-4" width="60" height="44" rx="11" fill="{PALETTE["gold"]}" stroke="{ink}" stroke-width="6"/>'
                   f'<circle cy="12" r="6" fill="{ink}"/><path d="M 0,14 V 26" stroke="{ink}" stroke-width="6" stroke-linecap="round"/></g>'
                   + "".join(f'<path d="M {x},{y - 9} Q {x},{y} {x + 9},{y} Q {x},{y} {x},{y + 9} Q {x},{y} {x - 9},{y} '
                             f'Q {x},{y} {x},{y - 9} Z" fill="#ffffff" stroke="{ink}" stroke-width="2"/>'
                             for x, y in ((-78, -40), (-80, 30), (76, 40)))
                   + '</g>')
    price_pill = (f'<rect x="96" y="418" width="204" height="56" rx="28" fill="{ink}" opacity="0.3" transform="translate(0 5)"/>'
                  f'<rect x="96" y="418" width="204" height="56" rx="28" fill="#3b2b4f" stroke="#ffffff" stroke-width="4"/>')
    # The panel reaches down past the buy and cancel buttons' feet.
    table["c_coin_bg.png"] = canvas(1096, 640, SHADE, panel(46, 262, 304, 362, "#b45cf0", "coin", r=34),
                                    locked_card, price_pill, coin(128, 446, 1.1))
    # Mini store: video item at (548, 440), close at (838, 580) of the picture.
    # The panel frames them as the coin store does: the close button on its
    # top-right corner, the video button at its head, and under it what the
    # video gives, a hundred coins on a coin pill like the store's price.
    reward_pill = (f'<rect x="388" y="352" width="320" height="76" rx="38" fill="{ink}" opacity="0.3" transform="translate(0 5)"/>'
                   f'<rect x="388" y="352" width="320" height="76" rx="38" fill="#3b2b4f" stroke="#ffffff" stroke-width="4"/>'
                   + "".join(coin(x, y, 1.25).text() for x, y in ((438, 396), (466, 396), (452, 374)))
                   + label("+100", 586, 410, 50, colour=PALETTE["gold"], stroke=10).text()
                   + sparkles([(372, 350, 9), (724, 362, 8), (714, 436, 6)]))
    arrow = (f'<path d="M 548,312 v 18 m -14,-8 l 14,14 l 14,-14" fill="none" stroke="#ffffff" stroke-width="7" '
             f'stroke-linecap="round" stroke-linejoin="round"/>')
    # The panel's top stays under the coin counter above it (its foot at SVG
    # y 82); a round bump of the panel rises at its corner, centred under the
    # close button at (838, 60) so it rings the button evenly.
    corner = f'<circle cx="838" cy="62" r="56" fill="#3aa7ff" stroke="{ink}" stroke-width="8"/>'
    table["c_store_bg.png"] = canvas(1096, 640, SHADE, corner, panel(258, 92, 580, 392, "#3aa7ff", "store", r=34),
                                     arrow, reward_pill)
    # The video button shows the card's own television: an orange set with
    # the play sign on its sea, and a coin beside it.
    tv = (f'<g><rect x="-104" y="-58" width="160" height="116" rx="22" fill="#ff9a2e" stroke="{ink}" stroke-width="6"/>'
          f'<rect x="-90" y="-44" width="132" height="80" rx="12" fill="#7fe3ff" stroke="{ink}" stroke-width="5"/>'
          f'<path d="M -90,20 Q -60,10 -24,20 T 42,18 V 36 H -90 Z" fill="{PALETTE["sand"]}"/>'
          f'<path d="M -40,-28 L 0,-4 L -40,20 Z" fill="#ffffff" stroke="{ink}" stroke-width="6" stroke-linejoin="round"/>'
          f'<path d="M -72,58 l -8,14 M 38,58 l 8,14" stroke="{ink}" stroke-width="7" stroke-linecap="round"/></g>')
    video = Group(tv, coin(104, -4, 1.7))
    table["c_btn_store_1.png"] = button(None, "#4fcb2f", 330, 190, radius=40, icon_part=video, icon_scale=1.0)
    table["c_btn_store_1_p.png"] = button(None, "#4fcb2f", 330, 190, radius=40, icon_part=video, icon_scale=1.0,
                                          pressed=True)
    # Exit dialog: the panel is drawn at (550, 320), so picture x = screen x - 2.
    # Quit and stay sit at SVG y 125, the game icons at 280 and 440: the panel
    # frames them evenly, with the cat between the two buttons asking.
    cat_asks = cat_drawing("translate(458 60) scale(0.36)", CAT_FACE)
    question = label("?", 574, 110, 52, colour="#ffffff", stroke=12)
    # The panel stands centred on the screen, 20 from the top and the bottom;
    # under the game icons a row of little fish swims along its foot.
    foot = "".join(f'<g transform="translate({x} 566)">{shape("fish", 0, 0, colour, 2.8, 1.4)}</g>'
                   for x, colour in ((430, "#ff9a2e"), (518, "#3aa7ff"), (606, "#ff5d7a")))
    table["e_overlay.png"] = canvas(1096, 640, panel(236, 20, 564, 590, "#ffb62e", "exit"), cat_asks, question, foot)
    table["e_overlay_black.png"] = canvas(1096, 640, '<rect width="1096" height="640" fill="#000000"/>')


# The house's other games, as little game icons: each a scene of its own with
# its toy in front and a play badge in the corner. Art is in icon space, the
# face running from -60 to 60.
PROMO_SCENES = [
    '<rect x="-60" y="-60" width="120" height="120" fill="#2f2a7a"/>'
    + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff" opacity="0.85"/>'
              for x, y, r in ((-40, -36, 2.5), (-22, 18, 2), (34, -30, 3), (40, 12, 2), (-44, 34, 2))),
    '<rect x="-60" y="-60" width="120" height="120" fill="#8fe0ff"/>'
    '<rect x="-60" y="18" width="120" height="42" fill="#6b6f80"/>'
    '<path d="M -50,38 H -30 M -10,38 H 10 M 30,38 H 50" stroke="#ffffff" stroke-width="4"/>',
    '<rect x="-60" y="-60" width="120" height="120" fill="#aeeaff"/>'
    '<path d="M -52,30 q 8,-14 22,-6 q 12,-10 22,4 Z M 20,-30 q 8,-12 20,-5 q 10,-6 16,4 Z" fill="#ffffff"/>',
    '<rect x="-60" y="-60" width="120" height="120" fill="#9fe3ff"/>'
    '<path d="M -60,20 Q 0,6 60,20 V 60 H -60 Z" fill="#5fcf6a"/>',
]
PROMO_TOYS = [
    '<g transform="rotate(30) translate(0 -4)"><path d="M 0,-40 C 22,-20 22,14 14,30 H -14 C -22,14 -22,-20 0,-40 Z" fill="#ffffff" stroke="{ink}" stroke-width="5"/>'
    '<circle cy="-6" r="9" fill="#7fe3ff" stroke="{ink}" stroke-width="4"/>'
    '<path d="M -14,18 L -28,36 L -12,30 Z M 14,18 L 28,36 L 12,30 Z" fill="#ffd23a" stroke="{ink}" stroke-width="4" stroke-linejoin="round"/>'
    '<path d="M -8,32 L 0,50 L 8,32 Z" fill="#ff9a2e" stroke="{ink}" stroke-width="3"/></g>',
    '<g transform="translate(0 4)"><path d="M -44,10 V -4 Q -40,-12 -28,-12 L -16,-30 H 16 L 28,-12 Q 44,-10 44,0 V 10 Z" fill="#ff5147" stroke="{ink}" stroke-width="5" stroke-linejoin="round"/>'
    '<path d="M -12,-25 H 12 L 20,-13 H -18 Z" fill="#bff3ff" stroke="{ink}" stroke-width="3"/>'
    '<circle cx="-24" cy="12" r="11" fill="#3b2b4f" stroke="#ffffff" stroke-width="3"/><circle cx="24" cy="12" r="11" fill="#3b2b4f" stroke="#ffffff" stroke-width="3"/></g>',
    '<ellipse cy="-12" rx="26" ry="31" fill="#ff5d7a" stroke="{ink}" stroke-width="5"/>'
    '<path d="M -5,19 L 5,19 L 0,13 Z" fill="#ff5d7a" stroke="{ink}" stroke-width="3"/>'
    '<path d="M 0,20 Q 8,32 -2,48" fill="none" stroke="{ink}" stroke-width="3"/>'
    '<ellipse cx="-9" cy="-24" rx="6" ry="9" fill="#ffffff" opacity="0.7"/>',
    '<g transform="translate(0 -6)"><circle r="32" fill="#ff9a2e" stroke="{ink}" stroke-width="5"/>'
    '<path d="M 0,-32 V 32 M -32,0 H 32" stroke="{ink}" stroke-width="4"/>'
    '<path d="M -22,-23 Q 0,0 -22,23 M 22,-23 Q 0,0 22,23" fill="none" stroke="{ink}" stroke-width="4"/></g>',
]
PLAY_BADGE = ('<circle cx="36" cy="36" r="17" fill="#ffffff" stroke="{ink}" stroke-width="4"/>'
              '<path d="M 30,27 L 45,36 L 30,45 Z" fill="#4fcb2f" stroke="{ink}" stroke-width="3" stroke-linejoin="round"/>')
PROMOS = [("#7a5cf0", PROMO_SCENES[0] + PROMO_TOYS[0]), ("#3aa7ff", PROMO_SCENES[1] + PROMO_TOYS[1]),
          ("#4fcb2f", PROMO_SCENES[2] + PROMO_TOYS[2]), ("#ff9a2e", PROMO_SCENES[3] + PROMO_TOYS[3])]


def promos(table):
    for k, (colour, art) in enumerate(PROMOS, start=1):
        table[f"sh_moreGames{k}.png"] = button(None, colour, 120, radius=30, icon_scale=1.0,
                                               icon_part=(art + PLAY_BADGE).format(ink=PALETTE["ink"]))


# ---------------------------------------------------------------- the rewarded video

# The desktop's rewarded "video" is a television (SVG coordinates, from the
# top-left): the sea shows on its screen, where the fish, the coin and the
# progress ring play; the set and the room around it are drawn over them, so
# whatever swims past the screen's edge is hidden by its frame.
VIDEO_SCREEN = (190, 124, 716, 396)  # x, y, width, height of the opening
VIDEO_RING_STEPS = 12                 # the ring fills in this many steps, from the top, clockwise
VIDEO_RING_SIZE = 124
# The plate the desktop cards' titles sit on, at the top of the screen.
CARD_TITLE_PLATE = (
    f'<rect x="336" y="36" width="424" height="84" rx="42" fill="{PALETTE["ink"]}" opacity="0.35" transform="translate(0 6)"/>'
    f'<rect x="336" y="36" width="424" height="84" rx="42" fill="#b45cf0" stroke="{PALETTE["ink"]}" stroke-width="7"/>'
    f'<rect x="350" y="48" width="396" height="30" rx="15" fill="#ffffff" opacity="0.18"/>')


def video_pictures(table):
    ink = PALETTE["ink"]
    x, y, w, h = VIDEO_SCREEN
    room = ('<defs><radialGradient id="room" cx="0.5" cy="0.35" r="0.8"><stop offset="0" stop-color="#2a5d9c"/>'
            '<stop offset="1" stop-color="#142c57"/></radialGradient>'
            f'<mask id="opening"><rect width="1096" height="640" fill="#ffffff"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="24" fill="#000000"/></mask></defs>'
            '<g mask="url(#opening)"><rect width="1096" height="640" fill="url(#room)"/>'
            + "".join(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#ffffff" opacity="0.08"/>'
                      for cx, cy, r in ((70, 120, 30), (1030, 250, 40), (90, 470, 22), (1010, 520, 26),
                                        (40, 300, 12), (1060, 400, 14)))
            + "".join(f'<g opacity="0.7">{shape("star", sx, sy, "#ffe48a", sc, 2)}</g>'
                      for sx, sy, sc in ((60, 210, 0.8), (1040, 160, 0.7), (1056, 470, 0.6), (110, 560, 0.7)))
            # The set: a round orange television on little feet, its screen
            # edged in ink, speaker slots and two knobs under it.
            + f'<path d="M 240,572 l -14,34 h 44 l -8,-34 Z M 856,572 l 14,34 h -44 l 8,-34 Z" fill="{shade("#ff9a2e", 0.7)}" '
              f'stroke="{ink}" stroke-width="6" stroke-linejoin="round"/>'
            f'<rect x="150" y="68" width="796" height="512" rx="48" fill="{ink}" opacity="0.35"/>'
            f'<rect x="150" y="58" width="796" height="512" rx="48" fill="#ff9a2e" stroke="{ink}" stroke-width="8"/>'
            f'<rect x="164" y="72" width="768" height="484" rx="38" fill="none" stroke="#ffc46e" stroke-width="6" opacity="0.9"/>'
            f'<rect x="{x - 10}" y="{y - 10}" width="{w + 20}" height="{h + 20}" rx="32" fill="{ink}"/>'
            + "".join(f'<rect x="{sx}" y="532" width="36" height="10" rx="5" fill="{shade("#ff9a2e", 0.7)}"/>'
                      for sx in (206, 252, 298))
            + "".join(f'<circle cx="{kx}" cy="538" r="14" fill="#ffd23a" stroke="{ink}" stroke-width="5"/>'
                      f'<path d="M {kx},{538 - 9} V 538" stroke="{ink}" stroke-width="4" stroke-linecap="round"/>'
                      for kx in (840, 884))
            + '</g>'
            # The glass: a soft shine over the top-left of the screen.
            + f'<path d="M {x + 24},{y + 14} H {x + 260} Q {x + 120},{y + 60} {x + 14},{y + 150} V {y + 30} Q {x + 14},{y + 14} {x + 24},{y + 14} Z" '
              f'fill="#ffffff" opacity="0.16"/>'
            # The name plate across the top of the set, under the card's title.
            + CARD_TITLE_PLATE)
    table["v_tv.png"] = canvas(1096, 640, room)
    # What the screen shows: a sunny sea with light rays, bubbles, seaweed and
    # a chest of coins on the sand. Drawn a little past the opening on every
    # side, so the frame's rounded corners cover its edge.
    sx, sy, sw, sh = x - 12, y - 12, w + 24, h + 24
    rays = "".join(f'<path d="M {rx},{sy} l 70,0 l {-60 + 40 * k},{sh} l -130,0 Z" fill="#ffffff" opacity="0.1"/>'
                   for k, rx in enumerate((300, 520, 760)))
    weeds = [(x + 40, 130, "#3fbf5a", 1), (x + 76, 90, "#5fd87a", -1), (x + 640, 150, "#2fa64e", -1),
             (x + 680, 100, "#5fd87a", 1)]
    floor = sea_floor(sw, sh, 48, [(wx - sx, h_, c, lean) for wx, h_, c, lean in weeds])
    chest = (f'<g transform="translate({x + 170} {y + h - 48})">'
             f'<path d="M -40,-26 Q 0,-54 40,-26 Z" fill="#c9772e" stroke="{ink}" stroke-width="5" stroke-linejoin="round"/>'
             + "".join(coin(cx, cy, 0.7).text() for cx, cy in ((-24, -30), (-6, -38), (14, -34), (28, -26)))
             + f'<rect x="-40" y="-26" width="80" height="46" rx="8" fill="#c9772e" stroke="{ink}" stroke-width="5"/>'
               f'<path d="M -40,-10 H 40" stroke="{PALETTE["gold"]}" stroke-width="7"/>'
               f'<rect x="-8" y="-16" width="16" height="16" rx="4" fill="{PALETTE["gold"]}" stroke="{ink}" stroke-width="4"/></g>')
    screen = ('<defs><linearGradient id="tvsea" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#9aeaff"/>'
              '<stop offset="0.55" stop-color="#3cc0f0"/><stop offset="1" stop-color="#1a84d4"/></linearGradient></defs>'
              f'<rect x="{sx}" y="{sy}" width="{sw}" height="{sh}" fill="url(#tvsea)"/>{rays}'
              + bubbles([(x + 120, y + 90, 9), (x + 136, y + 60, 5), (x + 470, y + 120, 7), (x + 600, y + 230, 10),
                         (x + 616, y + 200, 5), (x + 330, y + 300, 6)])
              + f'<g transform="translate({sx} {sy})">{floor}</g>{chest}')
    table["v_screen.png"] = canvas(1096, 640, screen)
    # The progress ring: a dark disc for the seconds left, in a track that
    # the steps fill; each step is drawn at the top and turned into place.
    c = VIDEO_RING_SIZE / 2
    table["v_ring.png"] = canvas(VIDEO_RING_SIZE, VIDEO_RING_SIZE, (
        f'<circle cx="{c}" cy="{c + 3}" r="54" fill="{ink}" opacity="0.35"/>'
        f'<circle cx="{c}" cy="{c}" r="54" fill="#ffffff" stroke="{ink}" stroke-width="6"/>'
        f'<circle cx="{c}" cy="{c}" r="43" fill="none" stroke="#c9e6f5" stroke-width="14"/>'
        f'<circle cx="{c}" cy="{c}" r="34" fill="{ink}"/>'))
    half = math.radians(360 / VIDEO_RING_STEPS / 2 - 2.5)
    ax, ay = 43 * math.sin(half), 43 * math.cos(half)
    table["v_ring_step.png"] = canvas(VIDEO_RING_SIZE, VIDEO_RING_SIZE, (
        f'<path d="M {c - ax:.2f},{c - ay:.2f} A 43,43 0 0 1 {c + ax:.2f},{c - ay:.2f}" fill="none" '
        f'stroke="{PALETTE["gold"]}" stroke-width="14" stroke-linecap="butt"/>'))


def house_ad_pictures(table):
    """The desktop's house interstitial: a poster of the game's own bay. The
    boat bobs on the sea at (548, 360) from the top, the title sits on a plate
    at the top and the line on a band at the foot, each drawn dark enough for
    the card's white text; the fish swim in the water either side. The sun and
    the band's ends keep 150 in from the sides, out of the mirrored margin a
    wide screen shows."""
    ink = PALETTE["ink"]
    backdrop = sky(1096, 640, 330, (850, 200), [(130, 240, 0.7), (990, 296, 0.45)], [(170, 110, 28), (820, 140, 34)])
    # The shell and the starfish lie beyond the band's ends, not half under it.
    sea = water(1096, 640, 372, 6, 180, "ad", front=sea_floor(1096, 640, 30, [(120, 90, "#3fbf5a", 1),
                                                                              (990, 110, "#2fa64e", -1)],
                                                              shell_at=0.05, star_at=0.93))
    band = f'<rect x="150" y="556" width="796" height="64" rx="32" fill="{ink}" opacity="0.85"/>'
    table["ad_house.png"] = canvas(1096, 640, backdrop, sea, CARD_TITLE_PLATE, band)


# ---------------------------------------------------------------- the grown-up gate

# Where the gate's parts sit, in game coordinates: the four shown numbers in a
# row at the top of the panel, the number keys 1 to 9 below in three rows of
# three (as on a phone), the close button at the panel's top right.
GATE_TYPED_Y = 412  # the row that shows the digits typed, from the bottom
GATE_KEY = 104
KEY_COLOURS = ["#8a8f9e", "#ff5147", "#ff9a2e", "#ffbd1f", "#4fcb2f", "#1fbfb8", "#3aa7ff", "#5a62e0", "#b45cf0",
               "#ff5fa8"]


def gate_pictures(table):
    # No sun: beside the panel, a wide screen's mirrored margin would show two.
    backdrop = sky(1096, 640, 330, None, HOME_CLOUDS, [(160, 120, 30), (700, 90, 24)])
    sea = water(1096, 640, 430, 6, 180, "gate")
    # A dark plate for the grown-ups' instruction along the panel's head, left
    # of the close button; a white card with a soft edge for the number in
    # words, and a dark strip behind the digits typed.
    ink = PALETTE["ink"]
    head = f'<rect x="258" y="28" width="536" height="70" rx="26" fill="{ink}"/>'
    words = (f'<rect x="262" y="104" width="572" height="86" rx="22" fill="{ink}" opacity="0.3" transform="translate(0 4)"/>'
             f'<rect x="262" y="104" width="572" height="86" rx="22" fill="#ffffff" stroke="{ink}" stroke-width="4"/>')
    typed_y = 640 - GATE_TYPED_Y
    strip = (f'<rect x="348" y="{typed_y - 32}" width="400" height="64" rx="26" fill="{PALETTE["ink"]}" '
             f'opacity="0.9"/>')
    table["g_bg.png"] = canvas(1096, 640, backdrop, sea, SHADE, panel(238, 20, 620, 600, "#3aa7ff", "gate"), head,
                               words, strip)
    for n in range(10):
        table[f"g_key_{n}.png"] = button(None, KEY_COLOURS[n], GATE_KEY, radius=30, icon_scale=1.0,
                                         icon_part=label(str(n), 0, 22, 66, stroke=12))
    table["g_key_ok.png"] = button("check", "#4fcb2f", GATE_KEY, radius=30, icon_scale=0.9)


# ---------------------------------------------------------------- the progress note

NOTE_SIZE = (640, 96)
NOTE_TEXT = "Progress will not be kept this time"


def unkept_sign(cx, cy, r):
    """A save disc in a blue round, crossed out by a small red badge: saving is off."""
    ink = PALETTE["ink"]
    s = r / 30
    body = (f'<g transform="translate({cx} {cy}) scale({s:.3f})">'
            f'<circle r="28" fill="#3aa7ff" stroke="{ink}" stroke-width="5"/>'
            f'<path d="M -14,-15 H 9 L 15,-9 V 15 H -14 Z" fill="#ffffff" stroke="{ink}" stroke-width="3.5" '
            f'stroke-linejoin="round"/>'
            f'<rect x="-8" y="-15" width="13" height="9" fill="{ink}"/>'
            f'<rect x="-9" y="3" width="18" height="12" rx="2" fill="#c9f1ff" stroke="{ink}" stroke-width="2.5"/>'
            f'<g transform="translate(17 17)"><circle r="11" fill="#ff5147" stroke="{ink}" stroke-width="3.5"/>'
            f'<path d="M -4.5,-4.5 L 4.5,4.5 M 4.5,-4.5 L -4.5,4.5" stroke="#ffffff" stroke-width="3.5" '
            f'stroke-linecap="round"/></g></g>')
    return body


def note_pictures(table):
    """The note that tells a grown-up progress is not being kept, and the small sign it leaves."""
    ink = PALETTE["ink"]
    w, h = NOTE_SIZE
    plate = (f'<rect x="6" y="12" width="{w - 12}" height="{h - 18}" rx="{(h - 18) / 2}" fill="{ink}" opacity="0.25"/>'
             f'<rect x="6" y="4" width="{w - 12}" height="{h - 18}" rx="{(h - 18) / 2}" fill="#fff9ec" '
             f'stroke="{ink}" stroke-width="6"/>')
    text = (f'<text x="{(w + 84) / 2}" y="{h / 2 + 5}" font-family="{PALETTE["font"]}" font-size="32" '
            f'text-anchor="middle" fill="{ink}">{NOTE_TEXT}</text>')
    table["n_note.png"] = canvas(w, h, plate, unkept_sign(50, (h - 14) / 2, 31), text)
    table["n_sign.png"] = canvas(72, 72, unkept_sign(33, 33, 30))


# ---------------------------------------------------------------- feedback effects

# The catch's and the outcome's own pictures, drawn by nodes beside the scenes'
# own: the splash and ring where the hook lands, the float on the line, the
# "+2" that flies to the coin counter, the tracks under the empty bars, the
# stars that pop in on a win, the confetti, and the cat's sad face on a loss.
WIN_STAR = (140, 140)
BURST_SIZE = 760
CONFETTI_SIZE = (18, 11)
SAD_FACE = "c_cat_sad.png"


def effect_pictures(table):
    ink = PALETTE["ink"]
    table["p2_ring.png"] = canvas(132, 48, '<ellipse cx="66" cy="24" rx="60" ry="19" fill="none" '
                                           'stroke="#ffffff" stroke-width="6" opacity="0.9"/>')
    drops = "".join(f'<path d="M 0,-13 Q 8,0 0,6 Q -8,0 0,-13 Z" transform="translate({x} {y}) rotate({a}) scale({k})" '
                    f'fill="#e8fbff" stroke="#2fb5e8" stroke-width="2.5"/>'
                    for x, y, a, k in ((20, 52, -50, 0.9), (34, 34, -25, 1.1), (50, 22, 0, 1.3), (66, 34, 25, 1.1),
                                       (80, 52, 50, 0.9)))
    table["p2_splash.png"] = canvas(100, 68, drops)
    table["p2_float.png"] = canvas(30, 56, '<g transform="translate(0 4)">', (
        f'<path d="M 15,2 V 12" stroke="{ink}" stroke-width="3" stroke-linecap="round"/>'
        f'<path d="M 15,10 C 27,10 27,28 15,28 C 3,28 3,10 15,10 Z" fill="#ff5147" stroke="{ink}" stroke-width="3.5"/>'
        f'<path d="M 4.5,22 C 6,40 24,40 25.5,22 C 24,30 6,30 4.5,22 Z" fill="#ffffff" stroke="{ink}" stroke-width="3.5" '
        f'stroke-linejoin="round"/><path d="M 15,36 V 47" stroke="{ink}" stroke-width="3" stroke-linecap="round"/>'),
        "</g>")
    table["p2_plus_two.png"] = canvas(96, 64, label("+2", 48, 50, 46, colour=PALETTE["gold"], stroke=10))
    bw, bh = BAR_SIZE
    # The track is drawn 2 wider on each side than the bar's opening, under it.
    table["c_bar_track.png"] = canvas(bw + 4, bh + 4, f'<rect x="1" y="1" width="{bw + 2}" height="{bh + 2}" rx="12" '
                                                      f'fill="#2c5d8a"/><rect x="6" y="{bh - 7}" width="{bw - 8}" '
                                                      f'height="5" rx="2.5" fill="#ffffff" opacity="0.18"/>')
    # The shade a result popup comes in over, and the burst of light that
    # turns behind a won one: soft rays of the sun's yellow, fading outwards.
    table["p12_shade.png"] = canvas(1096, 640, '<rect width="1096" height="640" fill="#1d1530" opacity="0.4"/>')
    r = BURST_SIZE / 2
    rays = "".join(f'<path d="M 0,0 L {r * math.sin(math.radians(a - 7)):.1f},{-r * math.cos(math.radians(a - 7)):.1f} '
                   f'A {r},{r} 0 0 1 {r * math.sin(math.radians(a + 7)):.1f},{-r * math.cos(math.radians(a + 7)):.1f} Z"/>'
                   for a in range(0, 360, 30))
    table["p12_burst.png"] = canvas(BURST_SIZE, BURST_SIZE, (
        f'<defs><radialGradient id="burst" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="{r}">'
        '<stop offset="0.2" stop-color="#fff3a0" stop-opacity="0.95"/>'
        '<stop offset="1" stop-color="#ffd23a" stop-opacity="0"/></radialGradient></defs>'
        f'<g transform="translate({r} {r})" fill="url(#burst)">{rays}<circle r="{r * 0.45:.0f}"/></g>'))
    w, h = WIN_STAR
    table["p12_star.png"] = canvas(w, h, big_star(w / 2, h / 2 + 4, 6.2))
    cw, ch = CONFETTI_SIZE
    table["p12_confetti.png"] = canvas(cw, ch, f'<rect x="1" y="1" width="{cw - 2}" height="{ch - 2}" rx="3" fill="#ffffff"/>')
    # The sad face covers the smile with the muzzle, keeps the nose and draws a
    # frown and drooping whiskers; above, heavy lids and raised inner brows over
    # the cheerful ones, which show over a popup's banner. In the window of the
    # mouth's picture.
    fur = PALETTE["fur"]
    face = (f'<ellipse cx="136" cy="222" rx="30" ry="25" fill="{PALETTE["cream"]}"/>'
            f'<ellipse cx="180" cy="222" rx="30" ry="25" fill="{PALETTE["cream"]}"/>'
            f'<ellipse cx="158" cy="238" rx="22" ry="18" fill="{PALETTE["cream"]}"/>')
    frown = (f'<g fill="none" stroke="{ink}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round">'
             f'<path d="M 158,209 V 222"/><path d="M 138,240 Q 158,222 178,240"/></g>'
             f'<g fill="none" stroke="{ink}" stroke-width="3.5" stroke-linecap="round" opacity="0.85">'
             f'<path d="M 112,218 Q 80,222 54,236"/><path d="M 112,228 Q 84,236 60,250"/>'
             f'<path d="M 204,218 Q 236,222 262,236"/><path d="M 204,228 Q 232,236 256,250"/></g>')
    lids = "".join(f'<path d="M {x - 38},118 H {x + 38} V 150 Q {x},140 {x - 38},150 Z" fill="{fur}"/>'
                   f'<path d="M {x - 33},149 Q {x},139 {x + 33},149" fill="none" stroke="{ink}" stroke-width="6" '
                   f'stroke-linecap="round"/>' for x in (108, 208))
    brows = (f'<g fill="none" stroke="{fur}" stroke-width="14" stroke-linecap="round">'
             f'<path d="M 86,116 Q 106,104 128,112"/><path d="M 188,112 Q 210,104 230,116"/></g>'
             f'<g fill="none" stroke="{ink}" stroke-width="6" stroke-linecap="round">'
             f'<path d="M 84,112 Q 106,110 128,96"/><path d="M 188,96 Q 210,110 232,112"/></g>')
    # The map's marks on its stars: done, the one to sail to, locked, and the
    # numbers of page two's stars (levels 8 and 9) over the page-one numbers.
    table["s1_done.png"] = canvas(36, 36, f'<circle cx="18" cy="18" r="14" fill="#4fcb2f" stroke="{ink}" stroke-width="3.5"/>'
                                          f'<path d="M 11,18 L 16,23 L 25,13" fill="none" stroke="#ffffff" stroke-width="4" '
                                          f'stroke-linecap="round" stroke-linejoin="round"/>')
    table["s1_locked.png"] = canvas(40, 44, f'<circle cx="20" cy="24" r="17" fill="#8b93a8" stroke="{ink}" stroke-width="3.5"/>'
                                            f'<path d="M 14,22 V 17 a 6,6 0 0 1 12,0 V 22" fill="none" stroke="#ffffff" stroke-width="3.5"/>'
                                            f'<rect x="11" y="21" width="18" height="13" rx="3" fill="#ffffff"/>')
    table["s1_current.png"] = canvas(120, 120, '<circle cx="60" cy="60" r="50" fill="none" stroke="#ffffff" stroke-width="8" '
                                               'opacity="0.9"/><circle cx="60" cy="60" r="56" fill="none" stroke="#ffe27a" '
                                               'stroke-width="4" opacity="0.7"/>')
    for number, colour in ((8, STAR_COLOURS[0]), (9, STAR_COLOURS[1])):
        table[f"s1_number_{number}.png"] = canvas(40, 40, f'<circle cx="20" cy="20" r="17" fill="{colour}"/>',
                                                  label(str(number), 20, 31, 30, stroke=6))
    window = " ".join(fmt(float(v)) for v in cat_window((158, 220), (0.5, 0.5), CAT_FACE_SIZE))
    table[SAD_FACE] = canvas(CAT_FACE_SIZE[0], CAT_FACE_SIZE[1], Group(face, Part("cat/nose.svgf"), frown, lids, brows),
                             view=window)
    table["c_cat_tear.png"] = canvas(30, 44, '<path d="M 15,5 Q 28,26 15,40 Q 2,26 15,5 Z" fill="#8fdcff" '
                                            f'stroke="{ink}" stroke-width="3.5"/>'
                                            '<ellipse cx="11" cy="28" rx="3" ry="5" fill="#ffffff" opacity="0.8"/>')


# ---------------------------------------------------------------- the catalogue

def _build():
    table = {}
    buttons(table)
    cat_parts(table)
    boats(table)
    rods(table)
    lines_and_hooks(table)
    fishes(table)
    skies_and_water(table)
    coins_and_bars(table)
    design_lists(table)
    map_pictures(table)
    home_pictures(table)
    popups(table)
    promos(table)
    video_pictures(table)
    house_ad_pictures(table)
    gate_pictures(table)
    note_pictures(table)
    effect_pictures(table)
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
