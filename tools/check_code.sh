#!/usr/bin/env bash
# The code checks CI enforces: every C and C++ file we keep is as clang-format
# (.clang-format) lays it out, and clang-tidy (.clang-tidy) finds nothing in
# any file the build compiles. The tidy run uses a compile database of its own
# (build-tidy/, configured only, each test file on its own and with no
# precompiled header, so each file is checked as it stands) and every core.
# Prints what is off and exits 1 when anything is.
set -euo pipefail
cd "$(dirname "$0")/.."

failed=0
mapfile -t sources < <(git ls-files '*.cpp' '*.h' '*.c')
if ! clang-format --dry-run --Werror "${sources[@]}"; then
    echo "check_code: the files above are off .clang-format (clang-format -i FILE mends them)" >&2
    failed=1
fi

cmake -S . -B build-tidy -G Ninja -DWB_TEST_UNITY=OFF -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
report=build-tidy/clang-tidy.txt
run-clang-tidy -p build-tidy -quiet -j "$(nproc)" >"$report" 2>&1 || true
if grep -E "(warning|error):" "$report"; then
    echo "check_code: clang-tidy findings above (all of them in $report)" >&2
    failed=1
fi
exit "$failed"
