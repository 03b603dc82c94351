#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/, clang, ASan and UBSan) in build-fuzz and
# runs them all side by side for SECONDS each (default 60). Each target starts
# by running every file of its seed corpus (fuzz/corpus/<target>) and its
# regression corpus (fuzz/regressions/<target>: the crashes found so far), then
# fuzzes with its dictionary. New inputs go to build-fuzz/corpus/<target>,
# crashes to build-fuzz/crashes/<target>/. Prints one line per target and
# exits non-zero when any target crashed, timed out or ran out of memory.
#   usage: tools/fuzz.sh [SECONDS]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
seconds="${1:-60}"
[[ "$seconds" =~ ^[0-9]+$ ]] || { echo "usage: tools/fuzz.sh [SECONDS]" >&2; exit 2; }
targets=(store particles sim_script bridge reward layout)
dir=build-fuzz

# The compilers are chosen when the folder is made; the options apply on every run.
if [[ ! -f "$dir/build.ninja" ]]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DWB_FUZZ=ON >&2
else
  cmake -S . -B "$dir" -DWB_FUZZ=ON >&2
fi
cmake --build "$dir" --target fuzz_targets >&2

run_target() {
  local t="$1" work="$dir/corpus/$1" crashes="$dir/crashes/$1/"
  mkdir -p "$work" "$crashes"
  local args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
              -artifact_prefix="$crashes" "$work" "fuzz/corpus/$t")
  [[ -f "fuzz/$t.dict" ]] && args=(-dict="fuzz/$t.dict" "${args[@]}")
  # Saves are read up to 1 MB: the store's inputs go to 256 kB, enough for a
  # value nested 100 000 deep (its seed corpus holds one).
  [[ "$t" == store ]] && args=(-max_len=262144 "${args[@]}")
  [[ -d "fuzz/regressions/$t" ]] && args+=("fuzz/regressions/$t")
  "$dir/${t}_fuzz" "${args[@]}" >"$dir/$t.log" 2>&1
}

pids=()
for t in "${targets[@]}"; do
  run_target "$t" &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  status=0
  wait "${pids[$i]}" || status=$?
  stat() { sed -n "s/^stat::$1: *//p" "$dir/$t.log" | tail -1; }
  if ((status == 0)); then
    result=ok
    grep -q "SKIPPED" "$dir/$t.log" && result="ok, every input skipped ($(sed -n 's/.*SKIPPED: //p' "$dir/$t.log" | head -1))"
  else
    failed=1
    artifact=$(sed -n 's/.*Test unit written to //p' "$dir/$t.log" | tail -1)
    result="FAILED (status $status${artifact:+, input $artifact}; log $dir/$t.log)"
  fi
  printf '%-11s %10s runs %8s exec/s  peak rss %5s MB  %s\n' \
    "$t" "$(stat number_of_executed_units)" "$(stat average_exec_per_sec)" "$(stat peak_rss_mb)" "$result"
done
exit "$failed"
