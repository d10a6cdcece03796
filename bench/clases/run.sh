#!/usr/bin/env bash
# The script classes' benchmark: builds the runtime in Release, then times loops over the
# classes against Python under Xvfb (bench_clases.py).
# Usage: bench/clases/run.sh [runs]   (default 5 rounds, interleaved)
set -euo pipefail
cd "$(dirname "$0")/../.."
runs="${1:-5}"
if ! [[ "$runs" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: bench/clases/run.sh [runs]   (runs: a positive whole number, default 5)" >&2
  exit 2
fi
./tools/setup.sh
build=build-bench-release
log="$build/bench-clases-build.log"
mkdir -p "$build"
echo "bench: building the runtime (Release) in $build ..." >&2
if ! { cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >"$log" 2>&1 &&
       cmake --build "$build" --target runtime -j"$(nproc)" >>"$log" 2>&1; }; then
  echo "bench: the build failed (log: $log)" >&2
  exit 1
fi
export NO_AT_BRIDGE=1
exec xvfb-run -a -s "-screen 0 1024x768x24" /usr/bin/python3 bench/clases/bench_clases.py --runs "$runs" --bin "$build"
