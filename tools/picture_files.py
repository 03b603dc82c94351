"""Reading the game's picture files: their size as the game places them, and
where the stored pixels sit when the asset pipeline trimmed clear margins."""
import pathlib
import struct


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
