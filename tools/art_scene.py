"""A tiny stand-in for the engine's scene graph, for previewing the art.

Nodes are placed as the game places them (position in the parent's own space
from its bottom-left corner, anchor as fractions of the picture, clockwise
rotation in degrees, scale, horizontal flip, z-order with ties in the order of
adding, negative z drawn behind the parent). A scene is written out as one SVG
that references the generated PNGs and is rasterised by rsvg-convert."""
import base64
import pathlib
import struct
import subprocess

DESIGN_W, DESIGN_H = 1096, 640


def picture_layout(data):
    """(full width, full height, x, y) of a PNG trimmed of its clear margins by
    the asset pipeline, from its layout chunk: the picture as the game places
    it, and where the stored pixels sit in it; None for a picture stored whole."""
    pos = 8
    while pos + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        if kind in (b"IDAT", b"IEND"):
            return None
        if kind == b"wbLA":
            return struct.unpack(">IIII", data[pos + 8:pos + 24])
        pos += 12 + length
    return None


def image_frame(path):
    """((full width, full height), (x, y, stored width, stored height)) of a
    PNG or JPEG file, read from its header."""
    data = pathlib.Path(path).read_bytes()
    if data[:8] == b"\x89PNG\r\n\x1a\n":
        w, h = struct.unpack(">II", data[16:24])
        layout = picture_layout(data)
        if layout:
            return (layout[0], layout[1]), (layout[2], layout[3], w, h)
        return (w, h), (0, 0, w, h)
    if data[:2] == b"\xff\xd8":
        i = 2
        while i < len(data):
            marker, length = data[i + 1], struct.unpack(">H", data[i + 2:i + 4])[0]
            if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
                h, w = struct.unpack(">HH", data[i + 5:i + 9])
                return (w, h), (0, 0, w, h)
            i += 2 + length
    raise ValueError(f"{path}: not a PNG or JPEG file")


def image_size(path):
    """(width, height) of a picture as the game places it."""
    return image_frame(path)[0]


class Node:
    def __init__(self, image=None, pos=(0, 0), anchor=(0.5, 0.5), z=0, scale=1.0,
                 rotation=0.0, flip=False, opacity=1.0, visible=True, clip_right=None):
        self.image, self.pos, self.anchor, self.z = image, pos, anchor, z
        self.scale, self.rotation, self.flip = scale, rotation, flip
        self.opacity, self.visible = opacity, visible
        self.clip_right = clip_right  # a progress bar: show only this fraction, from the left
        self.children = []
        self.size = (0, 0)
        self.stored = (0, 0, 0, 0)  # where the file's pixels sit in the picture

    def add(self, child, z=None):
        if z is not None:
            child.z = z
        self.children.append(child)
        return child


class Scene:
    def __init__(self, assets):
        self.assets = pathlib.Path(assets)
        self.root = Node(anchor=(0, 0))
        self.missing = []
        self._uris = {}

    def sprite(self, image, **kw):
        """A node showing the picture; a missing picture is reported and left out."""
        node = Node(image, **kw)
        if (self.assets / image).exists():
            node.size, node.stored = image_frame(self.assets / image)
        else:
            self.missing.append(image)
            node.image = None
        return node

    def _data_uri(self, image):
        # Embedded, since rsvg only loads files that sit beside the SVG itself.
        if image not in self._uris:
            kind = "jpeg" if image.endswith(".jpg") else "png"
            data = base64.b64encode((self.assets / image).read_bytes()).decode("ascii")
            self._uris[image] = f"data:image/{kind};base64,{data}"
        return self._uris[image]

    def _svg(self, node, out):
        if not node.visible:
            return
        w, h = node.size
        sx = node.scale if isinstance(node.scale, (int, float)) else node.scale[0]
        sy = node.scale if isinstance(node.scale, (int, float)) else node.scale[1]
        out.append(f'<g transform="translate({node.pos[0]} {node.pos[1]}) rotate({-node.rotation}) '
                   f'scale({sx} {sy}) translate({-node.anchor[0] * w} {-node.anchor[1] * h})" '
                   f'opacity="{node.opacity}">')
        ordered = sorted(enumerate(node.children), key=lambda c: (c[1].z, c[0]))
        for _, child in ordered:
            if child.z < 0:
                self._svg(child, out)
        if node.image:
            href = self._data_uri(node.image)
            flip = f"translate({w} 0) scale(-1 1) " if node.flip else ""
            clip = ""
            if node.clip_right is not None:
                cid = f"clip{len(out)}"
                out.append(f'<clipPath id="{cid}"><rect x="0" y="0" width="{w * node.clip_right}" '
                           f'height="{h}"/></clipPath>')
                clip = f' clip-path="url(#{cid})"'
            x, y, sw, sh = node.stored
            out.append(f'<g{clip}><image transform="{flip}translate(0 {h}) scale(1 -1)" x="{x}" y="{y}" '
                       f'width="{sw}" height="{sh}" xlink:href="{href}"/></g>')
        for _, child in ordered:
            if child.z >= 0:
                self._svg(child, out)
        out.append("</g>")

    def render(self, path, rsvg="rsvg-convert", width=DESIGN_W, height=DESIGN_H, view=None):
        view = view or (0, 0, DESIGN_W, DESIGN_H)
        out = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
               f'width="{width}" height="{height}" viewBox="{" ".join(map(str, view))}">',
               f'<rect x="{view[0]}" y="{view[1]}" width="{view[2]}" height="{view[3]}" fill="#202020"/>',
               f'<g transform="translate(0 {DESIGN_H}) scale(1 -1)">']
        self._svg(self.root, out)
        out.append("</g></svg>")
        svg_path = pathlib.Path(path).with_suffix(".svg")
        svg_path.write_text("\n".join(out), encoding="utf-8")
        subprocess.run([rsvg, "-o", str(path), str(svg_path)], check=True)
