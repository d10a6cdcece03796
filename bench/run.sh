#!/usr/bin/env bash
# Times the bench programs in the engine (console host zsrun, Release build), Lua 5.4 and CPython 3.
# Usage: bench/run.sh [runs]   (default 5 runs of every program in every language)
set -uo pipefail
cd "$(dirname "$0")/.."
runs="${1:-5}"
if ! [[ "$runs" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: bench/run.sh [runs]   (runs: a positive whole number, default 5)" >&2
  exit 2
fi
bench/setup.sh || { echo "bench: could not install Lua 5.4 / Python 3" >&2; exit 1; }

build=build-bench-release
log="$build/bench-build.log"
mkdir -p "$build"
zsrun_args=()
echo "bench: building zsrun and leerlibro (Release) in $build ..." >&2
if cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >"$log" 2>&1 &&
   cmake --build "$build" --target zsrun leerlibro -j"$(nproc)" >>"$log" 2>&1 &&
   [ -x "$build/tests/zsrun" ]; then
  zsrun_args=(--zsrun "$build/tests/zsrun" --leerlibro "$build/tests/leerlibro")
else
  echo "bench: ENGINE NOT TIMED: the console host zsrun does not build yet (log: $log)." >&2
  echo "bench: timing the Lua and Python columns only." >&2
fi
exec /usr/bin/python3 bench/bench.py --runs "$runs" "${zsrun_args[@]}"
