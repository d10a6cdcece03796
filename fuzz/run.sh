#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan + UBSan) and runs one target, or all of
# them side by side, for the given number of seconds.
#
#   fuzz/run.sh <book|compile|run|all> <seconds>
#
# FUZZ_JOBS=n   processes per target (libFuzzer fork mode), default 1
# FUZZ_BUILD=d  build folder, default build-fuzz
# Corpora grow in <build>/fuzz/corpus/<target>, crashes land in <build>/fuzz/artefactos/<target>,
# the output of each run in <build>/fuzz/logs/<target>.log.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -ne 2 ] || ! [[ "$2" =~ ^[0-9]+$ ]]; then
  echo "usage: fuzz/run.sh <book|compile|run|all> <seconds>" >&2
  exit 2
fi
target="$1"
seconds="$2"
jobs="${FUZZ_JOBS:-1}"
build="${FUZZ_BUILD:-build-fuzz}"

./tools/setup.sh
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DTARVO_FUZZ=ON >/dev/null

# The targets this checkout builds (the engine ones need the compiler and the machine).
available=()
for t in book compile run; do
  [ -f "$build/fuzz/$t.args" ] && available+=("$t")
done
if [ "$target" = all ]; then
  targets=("${available[@]}")
elif [[ " ${available[*]} " == *" $target "* ]]; then
  targets=("$target")
else
  echo "run.sh: unknown or unavailable target '$target' (available: ${available[*]})" >&2
  exit 2
fi

build_targets=()
for t in "${targets[@]}"; do build_targets+=(--target "fuzz_$t"); done
cmake --build "$build" -j"$(nproc)" "${build_targets[@]}" >/dev/null

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# Cycles of lists and tables are not leaks the targets should stop at (see the file).
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$(realpath "$(dirname "$0")")/ciclos.supp}"
# Absolute: the targets move into the folders of the books they read.
work="$(realpath "$build")/fuzz"
mkdir -p "$work/logs" "$work/tmp"
# Fork mode keeps its jobs' corpora and logs here.
export TMPDIR="$work/tmp"

run_one() {
  local t="$1"
  local args=()
  mapfile -t args < "$work/$t.args"
  mkdir -p "$work/corpus/$t" "$work/artefactos/$t"
  local fork=()
  [ "$jobs" -gt 1 ] && fork=(-fork="$jobs")
  "$work/fuzz_$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/artefactos/$t/" "${fork[@]}" "$work/corpus/$t" "${args[@]}" \
    > "$work/logs/$t.log" 2>&1
}

declare -A pids
for t in "${targets[@]}"; do
  echo "fuzz: $t for ${seconds}s (log: $work/logs/$t.log)" >&2
  run_one "$t" &
  pids[$t]=$!
done

status=0
for t in "${targets[@]}"; do
  if wait "${pids[$t]}"; then
    result="ok"
  else
    result="FAILED (artifacts in $work/artefactos/$t)"
    status=1
  fi
  last="$(grep -E '^#[0-9]+' "$work/logs/$t.log" | tail -n 1 || true)"
  echo "fuzz: $t: $result; last: ${last:-none}" >&2
done
exit $status
