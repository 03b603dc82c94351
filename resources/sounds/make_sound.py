#!/usr/bin/env python3
"""Makes one sound of the game as an MP3 file from its recipe in sounds.txt.

Usage: make_sound.py RECIPES NAME OUT.mp3

Tones are synthesised with sox, spoken words with festival's HTS voice, the background
tune with sox from the notes in its tune file; every sound is normalised to
the peak level of its recipe and encoded with lame.
"""
import os
import re
import shlex
import subprocess
import sys
import tempfile
from pathlib import Path

RATE = 44100
# Steps before the final level are kept in floating point, so no step clips
# on its way to disk.
WORK_FORMAT = ["-e", "floating-point", "-b", 32]
# sox in its repeatable mode: the noise, pluck and dither generators start from
# a fixed seed, so every build of a sound is the same, byte for byte.
SOX = ["sox", "-R"]
NOTE_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
EIGHTHS_PER_BAR = 8


class RecipeError(Exception):
    pass


def strip_comment(line):
    """The line without its comment: '#' at the start or after a space (F#3 is a pitch)."""
    return re.sub(r"(^|\s)#.*", "", line).strip()


def run(cmd):
    done = subprocess.run([str(c) for c in cmd], capture_output=True, text=True)
    if done.returncode != 0:
        raise RecipeError(f"{cmd[0]} failed ({done.returncode}): {done.stderr.strip()}")
    # A clipped step is distorted for good, whatever the level it ends at.
    if "clipped" in done.stderr:
        raise RecipeError(f"{cmd[0]} clipped: {done.stderr.strip()}")


def read_recipe(path, name):
    """Returns (peak dB, kind, arguments) of the recipe for `name`."""
    for number, line in enumerate(Path(path).read_text().splitlines(), 1):
        words = shlex.split(strip_comment(line))
        if not words or words[0] != name:
            continue
        if len(words) < 4:
            raise RecipeError(f"{path}:{number}: expected NAME PEAK_DB KIND ARGUMENTS")
        try:
            peak = float(words[1])
        except ValueError:
            raise RecipeError(f"{path}:{number}: peak level '{words[1]}' is not a number") from None
        return peak, words[2], words[3:]
    raise RecipeError(f"{path}: no recipe for '{name}'")


def make_tones(args, out, tmp):
    run([*SOX, "-r", RATE, "-c", 1, "-n", *WORK_FORMAT, out, *args])


def make_speech(args, out, tmp):
    if len(args) < 3:
        raise RecipeError("speak needs VOICE PITCH WORDS...")
    voice, pitch, text = args[0], args[1], " ".join(args[2:])
    if not re.fullmatch(r"[a-z0-9_]+", voice):
        raise RecipeError(f"'{voice}' is not a festival voice name")
    if not re.fullmatch(r"[+-]?[0-9]+", pitch):
        raise RecipeError(f"pitch '{pitch}' is not a whole number of cents")
    words, raw = tmp / "words.txt", tmp / "speech.wav"
    words.write_text(text + "\n", encoding="utf-8")
    run(["text2wave", "-eval", f"(voice_{voice})", "-o", raw, words])
    # Trim the silence around the words, lift the voice by PITCH cents for a
    # bright, young sound, slow it a touch for small listeners, and keep a few
    # milliseconds of air at both ends.
    trim = ["silence", 1, "0.01", "0.3%"]
    run([*SOX, raw, "-r", RATE, "-c", 1, *WORK_FORMAT, out, *trim, "reverse", *trim, "reverse",
         "pitch", pitch, "tempo", "-s", "0.94", "treble", "+2", "pad", "0.02", "0.05"])


def note_frequency(note):
    """Frequency in Hz of a pitch like C5 or F#3."""
    letter, rest = note[0].upper(), note[1:]
    if letter not in NOTE_STEPS or not rest:
        raise RecipeError(f"'{note}' is not a pitch")
    step = NOTE_STEPS[letter]
    while rest and rest[0] in "#b":
        step += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    if not rest.lstrip("-").isdigit():
        raise RecipeError(f"'{note}' is not a pitch")
    midi = 12 * (int(rest) + 1) + step
    return 440.0 * 2 ** ((midi - 69) / 12)


def read_tune(path):
    """Returns (samples per eighth, voices, effects): voices maps a name to
    (wave, volume, [(notes, eighths)]) with notes [] for a rest; effects are
    the sox effects applied to the mix."""
    eighth = None
    effects = []
    voices = {}
    bars = {}
    for number, line in enumerate(Path(path).read_text().splitlines(), 1):
        line = strip_comment(line)
        if not line:
            continue
        where = f"{path}:{number}"
        head, _, body = line.partition(":")
        words = head.split()
        if words[0] == "tempo" and len(words) == 2:
            eighth = round(RATE * 60 / float(words[1]) / 2)
        elif words[0] == "effects" and not body:
            effects += words[1:]
        elif words[0] == "voice" and len(words) == 4:
            voices[words[1]] = (words[2], float(words[3]), [])
            bars[words[1]] = 0
        elif len(words) == 1 and words[0] in voices and body:
            for bar in body.split("|"):
                length = 0
                for token in bar.split():
                    pitch, _, count = token.partition("/")
                    if not count.isdigit() or int(count) == 0:
                        raise RecipeError(f"{where}: '{token}' needs a length in eighths")
                    notes = [] if pitch == "r" else [note_frequency(p) for p in pitch.split("+")]
                    voices[words[0]][2].append((notes, int(count)))
                    length += int(count)
                if length != EIGHTHS_PER_BAR:
                    raise RecipeError(f"{where}: a bar of {words[0]} holds {length} eighths, not {EIGHTHS_PER_BAR}")
                bars[words[0]] += 1
        else:
            raise RecipeError(f"{where}: cannot read '{line}'")
    if eighth is None or not voices:
        raise RecipeError(f"{path}: needs a tempo and at least one voice")
    if len(set(bars.values())) != 1:
        raise RecipeError(f"{path}: voices differ in length ({bars})")
    return eighth, voices, effects


def note_chain(wave, notes, samples):
    """sox effect chain for one note, chord or rest of `samples` samples. A note
    fades to silence a little before its end (longer than an MP3 decoder's
    delay), so the tune ends on silence whatever the decoder trims."""
    if not notes:
        return ["synth", f"{samples}s", "sine", 100, "vol", 0]
    gap = min(samples // 4, RATE * 3 // 100)
    sounding = samples - gap
    chain = ["synth", f"{sounding}s"]
    for freq in notes:
        chain += [wave, f"{freq:.3f}"]
    # Headroom first: the voices are summed later at their own volumes.
    chain += ["gain", -12]
    if len(notes) > 1:
        chain += ["remix", "-"]
    release = sounding * (6 if wave == "pluck" else 3) // 10
    return chain + ["fade", "q", "0.004", f"{sounding}s", f"{release}s", "pad", 0, f"{gap}s"]


def make_tune(args, out, tmp):
    if len(args) != 1:
        raise RecipeError("tune needs one tune file")
    path = Path(args[0])
    eighth, voices, effects = read_tune(path)
    mix = []
    for name, (wave, volume, notes) in voices.items():
        chains = []
        for chord, count in notes:
            chains += (chains and [":"]) + note_chain(wave, chord, count * eighth)
        voice_file = tmp / f"{name}.wav"
        run([*SOX, "-r", RATE, "-c", 1, "-n", *WORK_FORMAT, voice_file, *chains])
        mix += ["-v", volume, voice_file]
    run([*SOX, *(["-m"] if len(voices) > 1 else []), *mix, *WORK_FORMAT, out, *effects])


KINDS = {"sox": make_tones, "speak": make_speech, "tune": make_tune}


def make_sound(recipes, name, out):
    peak, kind, args = read_recipe(recipes, name)
    if kind not in KINDS:
        raise RecipeError(f"{name}: unknown kind '{kind}'")
    out = Path(out)
    with tempfile.TemporaryDirectory() as tmp_name:
        tmp = Path(tmp_name)
        raw = tmp / "raw.wav"
        # Tune files are named relative to the recipe file.
        if kind == "tune":
            args = [Path(recipes).parent / args[0]]
        KINDS[kind](args, raw, tmp)
        level = tmp / "level.wav"
        run([*SOX, raw, "-e", "signed-integer", "-b", 16, level, "gain", "-n", peak])
        partial = out.with_name(out.name + ".part")
        run(["lame", "--quiet", "-m", "m", "-b", 128, level, partial])
        os.replace(partial, out)


def main(argv):
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        make_sound(argv[1], argv[2], argv[3])
    except RecipeError as e:
        print(f"make_sound: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
