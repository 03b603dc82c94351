#!/usr/bin/env bash
# CI smoke of the fuzz targets: every seed and regression input once, then
# about 20 s of fuzzing per target; fails on any crash. Installs clang first.
set -euo pipefail
exec "$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/game" fuzz "${1:-20}"
