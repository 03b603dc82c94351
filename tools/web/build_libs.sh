#!/usr/bin/env bash
# Builds the C libraries the web build links (SDL2, SDL2_image, freetype,
# SDL2_ttf, SDL2_mixer, tinyxml2) for WebAssembly from Debian's own source
# packages, and GoogleTest for the unit tests, once each, into OUT/prefix. The machine's apt configuration is left as
# it is: the deb-src list and apt's lists and cache are private to OUT.
# Usage: build_libs.sh OUT
set -euo pipefail
out="$(mkdir -p "$1" && cd "$1" && pwd)"
prefix="$out/prefix"

say() { printf '[web-libs] %s\n' "$*" >&2; }
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

# Source package, then the upstream folder its tarball unpacks to.
packages=(libsdl2 libsdl2-image freetype libsdl2-ttf libsdl2-mixer tinyxml2)

# The machine's Debian sources for its own release, as deb-src entries.
write_source_list() {
  local codename
  codename="$(. /etc/os-release && echo "$VERSION_CODENAME")"
  python3 - "$codename" "$out/apt/sources.list" <<'PY'
import glob, re, sys
codename, target = sys.argv[1], sys.argv[2]
ours = {codename, codename + "-updates", codename + "-security"}
lines = []
for path in glob.glob("/etc/apt/sources.list") + sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
    for line in open(path):
        m = re.match(r"\s*deb\s+(\[[^\]]*\]\s+)?(\S+)\s+(\S+)\s+(.*)", line)
        if m and m.group(3) in ours:
            lines.append(f"deb-src {m.group(1) or ''}{m.group(2)} {m.group(3)} {m.group(4).strip()}")
for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
    for stanza in open(path).read().split("\n\n"):
        fields = dict(re.findall(r"^(\S+):\s*(.*)$", stanza, re.M))
        if "deb" not in fields.get("Types", "").split():
            continue
        opts = f"[signed-by={fields['Signed-By']}] " if "Signed-By" in fields else ""
        for uri in fields.get("URIs", "").split():
            for suite in fields.get("Suites", "").split():
                if suite in ours:
                    lines.append(f"deb-src {opts}{uri} {suite} {fields.get('Components', 'main')}")
if not lines:
    sys.exit("no Debian sources for this release were found in /etc/apt")
open(target, "w").write("\n".join(lines) + "\n")
PY
}

fetch_sources() {
  mkdir -p "$out/apt/lists/partial" "$out/apt/cache/archives/partial" "$out/apt/parts" "$out/src"
  write_source_list
  local apt=(-o "Dir::Etc::SourceList=$out/apt/sources.list" -o "Dir::Etc::SourceParts=$out/apt/parts"
             -o "Dir::State::Lists=$out/apt/lists" -o "Dir::Cache=$out/apt/cache" -o Debug::NoLocking=1
             -o APT::Sandbox::User=root)
  say "fetching Debian source packages: ${packages[*]}"
  apt-get "${apt[@]}" update -qq
  (cd "$out/src" && apt-get "${apt[@]}" source --download-only -qq "${packages[@]}")
}

# unpack PACKAGE: the upstream tarball of PACKAGE into src/PACKAGE; prints the folder.
unpack() {
  local tarball dir="$out/src/$1"
  tarball="$(ls "$out/src/$1"_*.orig.tar.* | head -n1)"
  rm -rf "$dir" && mkdir -p "$dir"
  tar -xf "$tarball" -C "$dir" --strip-components=1
  echo "$dir"
}

# FreeType with what the game's two fonts need: TrueType outlines, hinted
# (by their own bytecode, or by the auto-hinter where a font has none) and
# drawn smooth, in place of every other font format, compressed font file,
# font variation, bitmap and colour glyph it reads.
trim_freetype() {
  cat >"$1/include/freetype/config/ftmodule.h" <<'MODULES'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
FT_USE_MODULE( FT_Renderer_Class, ft_raster1_renderer_class )
MODULES
  local option
  for option in FT_CONFIG_OPTION_USE_ZLIB FT_CONFIG_OPTION_SVG TT_CONFIG_OPTION_EMBEDDED_BITMAPS \
                TT_CONFIG_OPTION_COLOR_LAYERS TT_CONFIG_OPTION_GX_VAR_SUPPORT TT_CONFIG_OPTION_BDF; do
    sed -i "s|^#define $option\b.*|/* $option left out */|" "$1/include/freetype/config/ftoption.h"
  done
}

# cmake_build PACKAGE [cmake options...]: once for the same options and trim;
# a stamp in the prefix holding them marks it built (others build it again).
cmake_build() {
  local name="$1"; shift
  local stamp="$prefix/.built-$name" wanted
  wanted="$* $(declare -f "trim_$name" || true)"
  [[ -f "$stamp" && "$(cat "$stamp")" == "$wanted" ]] && return 0
  local src
  if [[ "$name" == googletest ]]; then
    src="$out/src/googletest" && rm -rf "$src" && cp -r /usr/src/googletest "$src"
  else
    src="$(unpack "$name")"
  fi
  if declare -F "trim_$name" >/dev/null; then "trim_$name" "$src"; fi
  # A fresh build folder: a cache of earlier options would outlive them.
  rm -rf "$out/build/$name"
  say "building $name"
  emcmake cmake -S "$src" -B "$out/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$out/build-$name.log" 2>&1 || { cat "$out/build-$name.log" >&2; return 1; }
  cmake --build "$out/build/$name" -j "$jobs" >>"$out/build-$name.log" 2>&1 &&
    cmake --install "$out/build/$name" >>"$out/build-$name.log" 2>&1 || { tail -n 40 "$out/build-$name.log" >&2; return 1; }
  printf '%s' "$wanted" >"$stamp"
}

export NODE_PATH=/usr/share/nodejs
ls "$out/src"/tinyxml2_*.orig.tar.* >/dev/null 2>&1 || fetch_sources
# SDL without what a page never uses: game controllers and their rumble,
# sensors, battery state, the system's locale, YUV pictures and run-length
# encoded surfaces.
cmake_build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON \
  -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_LOCALE=OFF \
  "-DCMAKE_C_FLAGS=-DSDL_HAVE_YUV=0 -DSDL_HAVE_RLE=0"
cmake_build tinyxml2 -Dtinyxml2_BUILD_TESTING=OFF
cmake_build freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BROTLI=ON
# The game's pictures are PNG and JPEG files only.
cmake_build libsdl2-image -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
  -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
  -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_JPG_SAVE=OFF
cmake_build libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
cmake_build libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_OGG=OFF \
  -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_CMD=OFF
# The SDL2_* libraries write pkg-config files only for shared builds: the
# same files for these static ones, for the game's build to find them by.
write_pc() {
  local name="$1" requires="$2"
  cat >"$prefix/lib/pkgconfig/$name.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: $name
Description: $name for WebAssembly
Version: 0
Requires: $requires
Libs: -L\${libdir} -l$name
Cflags: -I\${includedir}/SDL2
PC
}
write_pc SDL2_image sdl2
write_pc SDL2_ttf "sdl2 freetype2"
write_pc SDL2_mixer sdl2

# The unit tests' framework, from the sources Debian's libgtest-dev installs.
cmake_build googletest -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON -Dgtest_disable_pthreads=ON
