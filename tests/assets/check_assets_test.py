"""Tests of check_assets.py on small fixture trees: each check must point at
the faults it is there for and pass what is right."""
import subprocess
import tempfile
import textwrap
import unittest
from pathlib import Path

import check_assets

MANIFEST = """\
# fixture
[images]
h_bg.jpg
p12_fish_1.png
p12_fish_10.png
c_btn_next_p.png
[sounds]
m_random_1.mp3
[particles]
p_fish.plist
p_bubble.png
"""

PNG = b"\x89PNG\r\n\x1a\n" + b"\0" * 16


class Fixture(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = Path(self.tmp.name)
        self.manifest = self.root / "manifest.txt"
        self.manifest.write_text(MANIFEST)
        self.assets = self.root / "assets"
        self.assets.mkdir()

    def tearDown(self):
        self.tmp.cleanup()

    def write(self, relative, content):
        path = self.root / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        if isinstance(content, bytes):
            path.write_bytes(content)
        else:
            path.write_text(textwrap.dedent(content))
        return path


class CodeNames(Fixture):
    def problems_in(self, code):
        self.write("scenes/levels/level.cpp", code)
        return check_assets.check_code(self.manifest, self.root)

    def test_names_the_manifest_holds_pass(self):
        code = """
            auto bg = Sprite::make("h_bg.jpg");
            auto fish = "p12_fish_" + std::to_string(i + 1) + ".png";
            auto pressed = base + "_p.png";
            auto voice = std::string("m_random_") + std::to_string(r + 1) + ".mp3";
            auto formatted = std::format("p12_fish_{}.png", n);
            auto printed = format("p12_fish_%d.png", n);
            store.setInt("coin", 2);  // "commented_out.png" is no code
            /* "old_name.png" */ char quote = '"'; auto escaped = "say \\"hi\\"";
            """
        self.assertEqual(self.problems_in(code), [])

    def test_each_kind_of_unknown_name_is_reported(self):
        cases = [
            ('auto s = Sprite::make("h_bq.jpg");', '"h_bq.jpg" is not in the manifest'),
            ('auto f = "p12_fsh_" + std::to_string(n) + ".png";', 'prefix "p12_fsh_" begins no asset name'),
            ('auto f = name + "_q.png";', 'ending "_q.png" ends no asset name'),
            ('auto f = std::format("p13_fish_{}.png", n);', 'pattern "p13_fish_{}.png" matches no asset'),
        ]
        for code, expected in cases:
            with self.subTest(code=code):
                self.assertEqual(self.problems_in(code), [f"scenes/levels/level.cpp: {expected}"])

    def test_only_game_code_folders_are_read(self):
        self.write("engine/sprite.cpp", 'auto s = "engine_only.png";')
        self.write("toolkit/cat.h", 'auto s = "c_cat_missing.png";')
        self.assertEqual(check_assets.check_code(self.manifest, self.root),
                         ['toolkit/cat.h: "c_cat_missing.png" is not in the manifest'])


class Built(Fixture):
    def test_missing_and_empty_files_are_named(self):
        self.write("assets/h_bg.jpg", b"jpg")
        self.write("assets/p12_fish_1.png", b"")
        problems = check_assets.check_built(self.manifest, self.assets, ["images"])
        self.assertEqual(problems[1:], ["  p12_fish_1.png", "  p12_fish_10.png", "  c_btn_next_p.png"])
        self.assertIn("3 of 4 assets", problems[0])

    def test_a_section_is_checked_on_its_own(self):
        self.write("assets/m_random_1.mp3", b"x")
        self.assertEqual(check_assets.check_built(self.manifest, self.assets, ["sounds"]), [])
        self.assertEqual(check_assets.check_built(self.manifest, self.assets, ["music"]),
                         [f"no section [music] in {self.manifest}"])


GOOD_PLIST = """\
<plist version="1.0"><dict>
  <key>textureFileName</key><string>p_bubble.png</string>
  <key>maxParticles</key><integer>10</integer>
  <key>emissionRate</key><real>3</real>
  <key>blendAdditive</key><false/>
  {extra}
</dict></plist>
"""


class Particles(Fixture):
    def problems_with(self, extra="", texture=PNG):
        self.write("assets/p_fish.plist", GOOD_PLIST.format(extra=extra))
        if texture is not None:
            self.write("assets/p_bubble.png", texture)
        return check_assets.check_particles(self.manifest, self.assets)

    def test_a_good_definition_passes(self):
        self.assertEqual(self.problems_with('<key>startColorRed</key><real>0.5</real>'), [])

    def test_faults_are_reported(self):
        cases = [
            ("<key>startColourRed</key><real>0.5</real>", PNG,
             "key 'startColourRed' with a real value is not one the engine reads"),
            ("<key>speed</key><real>fast</real>", PNG, "key 'speed': 'fast' is not a number"),
            ("<key>emissionRate</key><real>0</real>", PNG, "emits nothing"),
            ("", None, "texture p_bubble.png is not a PNG file"),
            ("", b"GIF89a", "texture p_bubble.png is not a PNG file"),
        ]
        for extra, texture, expected in cases:
            with self.subTest(expected=expected):
                (self.assets / "p_bubble.png").unlink(missing_ok=True)
                problems = self.problems_with(extra, texture)
                self.assertTrue(any(expected in p for p in problems), problems)


class Sounds(Fixture):
    def make_mp3(self, name, *synth):
        wav = self.root / "tone.wav"
        subprocess.run(["sox", "-r", "44100", "-c", "1", "-n", str(wav), *synth], check=True)
        subprocess.run(["lame", "--quiet", str(wav), str(self.assets / name)], check=True)

    def test_level_length_and_format_faults_are_reported(self):
        cases = [
            (["synth", "0.3", "sine", "440", "gain", "-3"], None),
            (["synth", "0.3", "sine", "440", "vol", "0"], "peak -inf dBFS"),
            (["synth", "0.3", "square", "440"], "peak 0.0 dBFS"),
            (["synth", "4", "sine", "440", "gain", "-3"], "lasts 4.0"),
        ]
        for synth, expected in cases:
            with self.subTest(synth=synth):
                self.make_mp3("m_random_1.mp3", *synth)
                problems = check_assets.check_sounds(self.manifest, self.assets)
                if expected is None:
                    self.assertEqual(problems, [])
                else:
                    self.assertTrue(any(expected in p for p in problems), problems)

    def test_a_file_that_is_no_mp3_is_reported(self):
        self.write("assets/m_random_1.mp3", b"RIFF....WAVE")
        self.assertEqual(check_assets.check_sounds(self.manifest, self.assets),
                         ["m_random_1.mp3: not an MP3 file"])


if __name__ == "__main__":
    unittest.main()
