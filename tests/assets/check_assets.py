#!/usr/bin/env python3
"""Checks the game's assets against resources/manifest.txt.

  check_assets.py built     MANIFEST DIR [SECTION...]  every listed file was built into DIR
  check_assets.py code      MANIFEST ROOT              every asset name in the game's code is listed
  check_assets.py sounds    MANIFEST DIR               every sound decodes, within its length and level
  check_assets.py particles MANIFEST DIR               every particle definition reads and has its texture
  check_assets.py fonts     MANIFEST DIR               every font is a TrueType or OpenType file

Each check prints what is wrong, one problem a line, and exits 1 if anything is.
"""
import math
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

ASSET_EXTENSIONS = (".png", ".jpg", ".mp3", ".plist", ".ttf", ".otf")
CODE_DIRS = ("shell", "bridge", "toolkit", "scenes")
CODE_SUFFIXES = (".cpp", ".h", ".hpp")


def read_manifest(path):
    """Returns {section: [names]} in file order."""
    sections, current = {}, None
    for number, raw in enumerate(Path(path).read_text().splitlines(), 1):
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        if line.startswith("[") and line.endswith("]"):
            current = sections.setdefault(line[1:-1], [])
        elif current is None:
            raise SystemExit(f"{path}:{number}: '{line}' comes before any [section]")
        else:
            current.append(line)
    return sections


def all_names(sections):
    return [name for names in sections.values() for name in names]


# --- built ------------------------------------------------------------------

def check_built(manifest, asset_dir, wanted_sections):
    sections = read_manifest(manifest)
    unknown = [s for s in wanted_sections if s not in sections]
    if unknown:
        return [f"no section [{s}] in {manifest}" for s in unknown]
    names = [n for s, ns in sections.items() if not wanted_sections or s in wanted_sections for n in ns]
    missing = [n for n in names if not (Path(asset_dir) / n).is_file() or (Path(asset_dir) / n).stat().st_size == 0]
    if missing:
        return [f"{len(missing)} of {len(names)} assets missing or empty in {asset_dir}:"] + [f"  {n}" for n in missing]
    return []


# --- code ---------------------------------------------------------------------

def string_literals(source):
    """Yields (text, before, after) for each string literal of C++ source, skipping
    comments and character literals; before/after are the nearest non-space
    characters around the literal ('' at the ends)."""
    i, n = 0, len(source)
    found = []
    while i < n:
        c = source[i]
        if source.startswith("//", i):
            i = source.find("\n", i)
            i = n if i < 0 else i
        elif source.startswith("/*", i):
            i = source.find("*/", i + 2)
            i = n if i < 0 else i + 2
        elif c == "'":
            i += 1
            while i < n and source[i] != "'":
                i += 2 if source[i] == "\\" else 1
            i += 1
        elif c == "R" and source.startswith('R"', i) and (i == 0 or not source[i - 1].isalnum()):
            open_paren = source.find("(", i + 2)
            delim = source[i + 2:open_paren]
            end = source.find(")" + delim + '"', open_paren)
            end = n if end < 0 else end
            found.append((source[open_paren + 1:end], i, end + len(delim) + 2))
            i = end + len(delim) + 2
        elif c == '"':
            j = i + 1
            while j < n and source[j] != '"':
                j += 2 if source[j] == "\\" else 1
            found.append((source[i + 1:j], i, j + 1))
            i = j + 1
        else:
            i += 1
    for text, start, end in found:
        before = source[:start].rstrip()[-1:]
        after = source[end:].lstrip()[:1]
        yield text, before, after


PLACEHOLDER = re.compile(r"%[-+ 0#]*\d*[diuxs]|\{[^{}]*\}")


def name_problem(text, before, after, names, prefixes):
    """Why a literal that names an asset matches nothing in the manifest, or None."""
    if PLACEHOLDER.search(text) and (text.endswith(ASSET_EXTENSIONS) or text.split("_", 1)[0] + "_" in prefixes):
        parts = re.split(f"({PLACEHOLDER.pattern})", text)
        pattern = "".join(".+" if PLACEHOLDER.fullmatch(part) else re.escape(part) for part in parts)
        if not any(re.fullmatch(pattern, name) for name in names):
            return f"pattern \"{text}\" matches no asset"
        return None
    if text.endswith(ASSET_EXTENSIONS):
        if before == "+" or not re.match(r"[A-Za-z0-9]", text):
            if not any(name.endswith(text) for name in names):
                return f"ending \"{text}\" ends no asset name"
        elif text not in names:
            return f"\"{text}\" is not in the manifest"
        return None
    if after == "+" and re.fullmatch(r"[A-Za-z0-9]+_[A-Za-z0-9_]*", text) and text.split("_", 1)[0] + "_" in prefixes:
        if not any(name.startswith(text) for name in names):
            return f"prefix \"{text}\" begins no asset name"
    return None


def check_code(manifest, root):
    names = set(all_names(read_manifest(manifest)))
    prefixes = {name.split("_", 1)[0] + "_" for name in names if "_" in name}
    problems = []
    for folder in CODE_DIRS:
        for path in sorted((Path(root) / folder).rglob("*")):
            if path.suffix not in CODE_SUFFIXES or not path.is_file():
                continue
            for text, before, after in string_literals(path.read_text(errors="replace")):
                why = name_problem(text, before, after, names, prefixes)
                if why:
                    problems.append(f"{path.relative_to(root)}: {why}")
    return problems


# --- sounds -----------------------------------------------------------------

# Seconds a sound may last: the music loops for at least 30 s, the sea sound
# plays every second, everything else is a short effect or word.
SOUND_LENGTHS = {"m_bg.mp3": (30.0, 600.0), "m_water.mp3": (0.1, 1.0)}
EFFECT_LENGTH = (0.03, 3.0)
# Peak levels (dBFS) a finished sound must lie between: loud enough to be
# heard, and with no sample at full scale (a clipped or overdriven file).
PEAK_RANGE = (-20.0, -0.1)


def is_mp3(head):
    """An MP3 file starts with an ID3 tag or an MPEG audio frame sync."""
    return head == b"ID3" or (len(head) >= 2 and head[0] == 0xFF and head[1] & 0xE0 == 0xE0)


def sound_stats(path):
    done = subprocess.run(["sox", str(path), "-n", "stat"], capture_output=True, text=True)
    if done.returncode != 0:
        return None, done.stderr.strip()
    stats = {}
    for line in done.stderr.splitlines():
        key, _, value = line.partition(":")
        try:
            stats[key.strip()] = float(value)
        except ValueError:
            pass
    return stats, None


def check_sounds(manifest, asset_dir):
    problems = []
    for name in read_manifest(manifest).get("sounds", []):
        path = Path(asset_dir) / name
        if not path.is_file():
            problems.append(f"{name}: missing")
            continue
        if not is_mp3(path.read_bytes()[:3]):
            problems.append(f"{name}: not an MP3 file")
            continue
        stats, error = sound_stats(path)
        if stats is None:
            problems.append(f"{name}: does not decode ({error})")
            continue
        length = stats.get("Length (seconds)", 0.0)
        low, high = SOUND_LENGTHS.get(name, EFFECT_LENGTH)
        if not low <= length <= high:
            problems.append(f"{name}: lasts {length:.2f} s, expected {low} to {high} s")
        peak = max(stats.get("Maximum amplitude", 0.0), -stats.get("Minimum amplitude", 0.0))
        peak_db = 20 * math.log10(peak) if peak > 0 else -math.inf
        if not PEAK_RANGE[0] <= peak_db <= PEAK_RANGE[1]:
            problems.append(f"{name}: peak {peak_db:.1f} dBFS, expected {PEAK_RANGE[0]} to {PEAK_RANGE[1]}")
    return problems


# --- particles --------------------------------------------------------------

# The keys the engine's particle reader knows, by the kind of value they take.
PARTICLE_KEYS = {
    "string": {"textureFileName"},
    "bool": {"blendAdditive"},
    "number": {"maxParticles", "emissionRate", "duration", "particleLifespan", "particleLifespanVariance",
               "speed", "speedVariance", "angle", "angleVariance", "gravityx", "gravityy",
               "sourcePositionVariancex", "sourcePositionVariancey", "startParticleSize",
               "startParticleSizeVariance", "finishParticleSize", "rotatePerSecond", "rotatePerSecondVariance",
               "surfaceHeight"}
    | {f"{part}{channel}" for part in ("startColor", "startColorVariance", "finishColor")
       for channel in ("Red", "Green", "Blue", "Alpha")},
}
VALUE_KIND = {"string": "string", "true": "bool", "false": "bool", "real": "number", "integer": "number"}


def read_particle_definition(path):
    """Returns ({key: value}, [problems]) of a particle definition."""
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        return {}, [f"not well-formed XML ({e})"]
    dictionary = root.find("dict") if root.tag == "plist" else None
    if dictionary is None:
        return {}, ["no <plist><dict> at the top"]
    values, problems = {}, []
    children = list(dictionary)
    for key, value in zip(children[::2], children[1::2]):
        kind = VALUE_KIND.get(value.tag)
        name = key.text or ""
        if key.tag != "key" or kind is None:
            problems.append(f"<{key.tag}> {name} <{value.tag}> is not a key with a value")
        elif name not in PARTICLE_KEYS[kind]:
            problems.append(f"key '{name}' with a {value.tag} value is not one the engine reads")
        elif kind == "number":
            try:
                values[name] = float(value.text)
            except (TypeError, ValueError):
                problems.append(f"key '{name}': '{value.text}' is not a number")
        else:
            values[name] = value.text if kind == "string" else value.tag == "true"
    if len(children) % 2:
        problems.append("a key without a value at the end")
    return values, problems


def check_particles(manifest, asset_dir):
    sections = read_manifest(manifest)
    names = set(all_names(sections))
    problems = []
    for name in sections.get("particles", []):
        if not name.endswith(".plist"):
            continue
        path = Path(asset_dir) / name
        if not path.is_file():
            problems.append(f"{name}: missing")
            continue
        values, found = read_particle_definition(path)
        problems += [f"{name}: {p}" for p in found]
        texture = values.get("textureFileName")
        if not texture:
            problems.append(f"{name}: names no texture")
            continue
        if texture not in names:
            problems.append(f"{name}: texture {texture} is not in the manifest")
        texture_path = Path(asset_dir) / texture
        if not texture_path.is_file() or texture_path.read_bytes()[:8] != b"\x89PNG\r\n\x1a\n":
            problems.append(f"{name}: texture {texture} is not a PNG file in {asset_dir}")
        if values.get("maxParticles", 0) < 1 or values.get("emissionRate", 0) <= 0:
            problems.append(f"{name}: emits nothing (maxParticles and emissionRate must be above 0)")
    return problems


# --- fonts --------------------------------------------------------------------

FONT_MAGIC = {".ttf": (b"\x00\x01\x00\x00", b"true"), ".otf": (b"OTTO", b"\x00\x01\x00\x00")}


def check_fonts(manifest, asset_dir):
    problems = []
    for name in read_manifest(manifest).get("fonts", []):
        path = Path(asset_dir) / name
        if not path.is_file():
            problems.append(f"{name}: missing")
        elif path.read_bytes()[:4] not in FONT_MAGIC.get(path.suffix, ()):
            problems.append(f"{name}: not a {path.suffix} font (TrueType or OpenType outlines)")
    return problems


def main(argv):
    checks = {
        "built": lambda a: check_built(a[0], a[1], a[2:]),
        "code": lambda a: check_code(a[0], a[1]),
        "sounds": lambda a: check_sounds(a[0], a[1]),
        "particles": lambda a: check_particles(a[0], a[1]),
        "fonts": lambda a: check_fonts(a[0], a[1]),
    }
    if len(argv) < 4 or argv[1] not in checks:
        print(__doc__, file=sys.stderr)
        return 2
    problems = checks[argv[1]](argv[2:])
    for problem in problems:
        print(problem)
    print(f"{argv[1]}: {'FAILED' if problems else 'ok'}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
