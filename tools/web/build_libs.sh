#!/usr/bin/env bash
# Builds the C libraries the web build links (SDL2, SDL2_image, freetype,
# SDL2_ttf, SDL2_mixer, tinyxml2) for WebAssembly from Debian's own source
# packages, once, into OUT/prefix. The machine's apt configuration is left as
# it is: the deb-src list and apt's lists and cache are private to OUT.
# Usage: build_libs.sh OUT
set -euo pipefail
out="$(mkdir -p "$1" && cd "$1" && pwd)"
prefix="$out/prefix"
stamp="$prefix/.complete"
[[ -f "$stamp" ]] && exit 0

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

# cmake_build PACKAGE [cmake options...]
cmake_build() {
  local name="$1"; shift
  local src
  src="$(unpack "$name")"
  say "building $name"
  emcmake cmake -S "$src" -B "$out/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$out/build-$name.log" 2>&1 || { cat "$out/build-$name.log" >&2; return 1; }
  cmake --build "$out/build/$name" -j "$jobs" >>"$out/build-$name.log" 2>&1 &&
    cmake --install "$out/build/$name" >>"$out/build-$name.log" 2>&1 || { tail -n 40 "$out/build-$name.log" >&2; return 1; }
}

export NODE_PATH=/usr/share/nodejs
[[ -d "$out/src" ]] && ls "$out/src"/tinyxml2_*.orig.tar.* >/dev/null 2>&1 || fetch_sources
cmake_build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON
cmake_build tinyxml2 -Dtinyxml2_BUILD_TESTING=OFF
cmake_build freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BROTLI=ON
cmake_build libsdl2-image -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
cmake_build libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
cmake_build libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_OGG=OFF \
  -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_CMD=OFF
touch "$stamp"
say "libraries ready in $prefix"
