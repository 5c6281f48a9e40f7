#!/usr/bin/env bash
# Compares the read of two builds side by side, in one run: the instructions of one measured read
# (callgrind, counted only inside the read itself) and the wall-clock medians of rounds that
# alternate between the two programs.
#
#   bench/read_bench/compare.sh REF_BUILD_DIR NEW_BUILD_DIR [BENCHMARK...]
#
# REF_BUILD_DIR and NEW_BUILD_DIR are build folders that hold bench/read_bench/read_bench
# (configured with -DVEMKO_BENCH=ON; build only that target:
# `cmake --build DIR --target read_bench`). Compare builds of one build type, e.g. a reference
# tree made with `git worktree add --detach ../ref REV` and built in Release beside this tree's
# Release build. BENCHMARK names are read_bench's (default: ReadSubRip/500000,
# ParseSubRip/500000 and ReadFrameBased/50000). ROUNDS (default 7) sets the number of wall-clock
# rounds; ROUNDS=0 leaves them out, CALLGRIND=0 leaves the instruction counts out.
#
# Prints one line per benchmark: the instructions of the reference read and of the new one (in
# millions) and their ratio, then the two wall-clock medians (ms) and their ratio. Needs valgrind
# and python3.
set -euo pipefail

if [ $# -lt 2 ]; then
  sed -n '2,18p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
fi
ref_bin=$1/bench/read_bench/read_bench
new_bin=$2/bench/read_bench/read_bench
shift 2
benchmarks=("$@")
[ ${#benchmarks[@]} -gt 0 ] || benchmarks=(ReadSubRip/500000 ParseSubRip/500000 ReadFrameBased/50000)
rounds=${ROUNDS:-7}
for bin in "$ref_bin" "$new_bin"; do
  [ -x "$bin" ] || { echo "no read_bench at $bin" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The function whose calls are counted: the read of a file into the editor, or the parse alone.
measured_function() {
  case $1 in
    Parse*) echo '*::ParseSubtitle(std*' ;;
    *) echo 'files::ReadIntoEditor(shell::Program&, std*' ;;
  esac
}

# Instructions of one measured read under callgrind (the benchmark runs a single iteration).
instructions() {
  local bin=$1 benchmark=$2 out=$work/callgrind.out
  valgrind --tool=callgrind --callgrind-out-file="$out" \
    --toggle-collect="$(measured_function "$benchmark")" \
    "$bin" --benchmark_filter="^BM_${benchmark}\$" --benchmark_min_time=0 >/dev/null 2>&1
  awk '/^(summary|totals):/ { print $2; exit }' "$out"
}

# Wall-clock time (ms) of each round of one program, one benchmark, as read_bench reports it.
wall_ms() {
  "$1" --benchmark_filter="^BM_${2}\$" --benchmark_format=json 2>/dev/null |
    python3 -c 'import json, sys
runs = json.load(sys.stdin)["benchmarks"]
print(runs[0]["real_time"] * {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[runs[0]["time_unit"]])'
}

median() {
  python3 -c 'import statistics, sys; print(statistics.median(float(v) for v in sys.argv[1:]))' "$@"
}

printf '%-24s %10s %10s %7s   %10s %10s %7s\n' benchmark ref_Minstr new_Minstr ratio \
  ref_ms new_ms ratio
for benchmark in "${benchmarks[@]}"; do
  ref_ir=- new_ir=- ir_ratio=-
  if [ "${CALLGRIND:-1}" != 0 ]; then
    ref_ir=$(instructions "$ref_bin" "$benchmark")
    new_ir=$(instructions "$new_bin" "$benchmark")
    ir_ratio=$(python3 -c "print('%.3f' % ($new_ir / $ref_ir))")
    ref_ir=$(python3 -c "print('%.1f' % ($ref_ir / 1e6))")
    new_ir=$(python3 -c "print('%.1f' % ($new_ir / 1e6))")
  fi
  ref_med=- new_med=- wall_ratio=-
  if [ "$rounds" -gt 0 ]; then
    ref_times=() new_times=()
    for ((round = 0; round < rounds; ++round)); do
      # The order alternates, so that neither program always runs first.
      if ((round % 2 == 0)); then
        ref_times+=("$(wall_ms "$ref_bin" "$benchmark")")
        new_times+=("$(wall_ms "$new_bin" "$benchmark")")
      else
        new_times+=("$(wall_ms "$new_bin" "$benchmark")")
        ref_times+=("$(wall_ms "$ref_bin" "$benchmark")")
      fi
    done
    ref_med=$(median "${ref_times[@]}")
    new_med=$(median "${new_times[@]}")
    wall_ratio=$(python3 -c "print('%.3f' % ($new_med / $ref_med))")
    ref_med=$(python3 -c "print('%.1f' % $ref_med)")
    new_med=$(python3 -c "print('%.1f' % $new_med)")
  fi
  printf '%-24s %10s %10s %7s   %10s %10s %7s\n' "$benchmark" "$ref_ir" "$new_ir" "$ir_ratio" \
    "$ref_med" "$new_med" "$wall_ratio"
done
