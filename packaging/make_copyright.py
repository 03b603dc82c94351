#!/usr/bin/env python3
"""Writes the package's copyright file (Debian's machine-readable format).

The game's own code and art come first; then, for every font the game ships
(resources/fonts/fonts.txt: asset name, installed file, Debian package), the
font's copyright and licence as its Debian package states them in
/usr/share/doc/PACKAGE/copyright, licence text included.

usage: make_copyright.py FONTS_TABLE ASSET_DIR_IN_PACKAGE OUT
"""
import pathlib
import sys

HEADER = """Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: whiskerbay
Upstream-Contact: Whisker Bay developers

Files: *
Copyright: 2026 The Whisker Bay developers
License: all-rights-reserved
 The game's code, pictures and sounds are the work of the Whisker Bay
 developers, made with the game's own tools. No licence to copy, change or
 pass them on has been chosen yet; until one is, all rights are reserved.
"""


def paragraphs(text):
    """The copyright file's paragraphs as lists of lines (blank lines split them)."""
    out, current = [], []
    for line in text.splitlines():
        if line.strip():
            current.append(line)
        elif current:
            out.append(current)
            current = []
    if current:
        out.append(current)
    return out


def field(paragraph, name):
    """A field's lines (the first line's value and its continuation lines)."""
    for i, line in enumerate(paragraph):
        if line.lower().startswith(name.lower() + ":"):
            lines = [line[len(name) + 1:].strip()]
            for more in paragraph[i + 1:]:
                if not more.startswith((" ", "\t")):
                    break
                lines.append(more)
            return lines
    return None


def font_sections(table, asset_dir):
    by_package = {}
    for row in pathlib.Path(table).read_text(encoding="utf-8").splitlines():
        if not row.strip() or row.lstrip().startswith("#"):
            continue
        name, _source, package = row.split()[:3]
        by_package.setdefault(package, []).append(name)
    sections, licences = [], {}
    for package, names in sorted(by_package.items()):
        upstream = paragraphs(pathlib.Path(f"/usr/share/doc/{package}/copyright").read_text(encoding="utf-8"))
        files = next(p for p in upstream if field(p, "Files") == ["*"])
        licence_lines = field(files, "License")
        licence = licence_lines[0]
        if len(licence_lines) > 1:  # the licence text given in the paragraph itself
            licences[licence] = "\n".join([f"License: {licence}", *licence_lines[1:]])
        files_list = " ".join(f"{asset_dir}/{n}" for n in sorted(names))
        copyright_lines = field(files, "Copyright")
        sections.append("\n".join([f"Files: {files_list}", f"Copyright: {copyright_lines[0]}", *copyright_lines[1:],
                                   f"License: {licence}",
                                   f"Comment: the font of the Debian package {package}, shipped under the game's own"
                                   " name for it"]))
        for p in upstream:
            # A stand-alone licence paragraph: "License: NAME" then its text.
            if p[0].lower().startswith("license:") and field(p, "License")[0] == licence and len(p) > 1:
                licences[licence] = "\n".join(p)
    return sections, licences


def main():
    table, asset_dir, out = sys.argv[1:4]
    sections, licences = font_sections(table, asset_dir)
    text = HEADER + "\n" + "\n\n".join(sections) + "\n"
    for body in licences.values():
        text += "\n" + body + "\n"
    pathlib.Path(out).write_text(text, encoding="utf-8")


if __name__ == "__main__":
    sys.exit(main())
